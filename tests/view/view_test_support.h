// A program on the shared test back end, for calling the view's entries directly, the panel
// recorded while it waited for keys, and the helpers to place a relative view, points and
// segments in its store.
#pragma once

#include <gtest/gtest.h>

#include "platform/screen.h"
#include "program.h"
#include "support/prompt_recorder.h"
#include "support/test_backend.h"
#include "view/projection.h"
#include "view/segment_loop.h"
#include "view/view_transform.h"

namespace velmor::test {

struct Vec3 {
  float x, y, z;
};

class ViewTest : public testing::Test {
 protected:
  // Answers are typed with type_while_waiting: one key arrives at each wait.
  TestBackend backend;
  prompt_record::PromptRecorder prompts{backend};
  Program program{backend};
  Store& s = program.store;

  // A view already made relative: eye P (relative to F), the focal point F, magnification
  // as stored (ten times the typed one).
  void set_relative_view(Vec3 eye, Vec3 focal = {0, 0, 0}, float magnification = 10.0f) {
    s.perspective_point_x = eye.x;
    s.perspective_point_y = eye.y;
    s.perspective_point_z = eye.z;
    s.focal_point_x = focal.x;
    s.focal_point_y = focal.y;
    s.focal_point_z = focal.z;
    s.perspective_relative_flag = 1.0f;
    s.magnification = magnification;
  }
  // A model point in world terms, working coordinates equal (as a loader leaves them).
  void set_point(int i, Vec3 world) {
    s.point_world_x[i] = world.x;
    s.point_world_y[i] = world.y;
    s.point_world_z[i] = world.z;
    s.point_view_x[i] = world.x;
    s.point_view_y[i] = world.y;
    s.point_view_z[i] = world.z;
  }
  void set_segment(int segment, int from, int to) {
    s.segment_from_point[segment] = static_cast<float>(from);
    s.segment_to_point[segment] = static_cast<float>(to);
  }
  // The picture plane of the current relative eye and the reference point projected, as a
  // pass leaves them.
  void prepare_projection() {
    compute_picture_plane(s);
    s.point_view_x[1001] = 0;
    s.point_view_y[1001] = 0;
    s.point_view_z[1001] = 1;
    s.project_point_index = reference_point;
    project_point(s);
    s.reference_point_projected = 1;
  }
  // How many pixels of the drawing area have this colour.
  int count_pixels(int colour) const {
    int n = 0;
    for (int y = 0; y <= 1020; ++y) {
      for (int x = 0; x <= 1360; ++x) n += program.screen.pixel(x, y) == colour;
    }
    return n;
  }
};

}  // namespace velmor::test
