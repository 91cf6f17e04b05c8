// A program on the shared test back end for the depth sort, the fill and the renderers, with
// helpers that place planes whose corners lie at chosen distances from the eye or at chosen
// screen positions.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "program.h"
#include "support/test_backend.h"

namespace velmor::render_test {

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    p.screen.new_image();
    p.screen.set_clip_rectangle(0, 0, 1360, 1020);
  }

  test::TestBackend backend;
  std::unique_ptr<Program> program = std::make_unique<Program>(backend);
  Program& p = *program;
  Store& s = p.store;
  int next_point = 1;

  // A point on the x axis at distance d from an eye at the origin (relative view).
  int point_at_distance(float d) {
    const int i = next_point++;
    s.point_view_x[i] = d;
    s.point_view_y[i] = 0;
    s.point_view_z[i] = 0;
    return i;
  }
  void set_corners(int slot, const std::array<int, 4>& c) {
    s.plane_corner_1[slot] = static_cast<float>(c[0]);
    s.plane_corner_2[slot] = static_cast<float>(c[1]);
    s.plane_corner_3[slot] = static_cast<float>(c[2]);
    s.plane_corner_4[slot] = static_cast<float>(c[3]);
  }
  // Plane `slot` with its corners 1..4 at distances d[0]..d[3] from the eye.
  void plane_at(int slot, const std::array<float, 4>& d) {
    set_corners(slot, {point_at_distance(d[0]), point_at_distance(d[1]), point_at_distance(d[2]),
                       point_at_distance(d[3])});
  }
  // A point with a stored screen position.
  int screen_point(float x, float y) {
    const int i = next_point++;
    s.point_screen_x[i] = x;
    s.point_screen_y[i] = y;
    return i;
  }
};

}  // namespace velmor::render_test
