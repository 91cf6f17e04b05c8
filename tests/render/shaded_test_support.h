// A program with a relative view looking at planes straight on, for calling the renderers'
// routines directly: planes placed in the store, corners projected to the screen as a hidden
// drawing pass leaves them, and pixels sampled at projected 3D positions.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "platform/rounding.h"
#include "view/view_test_support.h"

namespace velmor::test {

class ShadedTest : public ViewTest {
 protected:
  // Eye at (100, 0, 0) relative to a focal point at the origin: the picture plane lies at
  // x = 94 and a plane at x = 0 shows at 0.06 x 152 = 9.12 pixels per unit.
  void SetUp() override {
    set_relative_view({100, 0, 0});
    prepare_projection();
  }

  // A plane: corners as point numbers (file order 1, 2, 3, 4: edges 1-2 and 3-4 opposite).
  void set_plane(int plane, std::array<int, 4> corners, float colour = 10, float face = 6,
                 float rotation = 0) {
    s.plane_corner_1[plane] = static_cast<float>(corners[0]);
    s.plane_corner_2[plane] = static_cast<float>(corners[1]);
    s.plane_corner_3[plane] = static_cast<float>(corners[2]);
    s.plane_corner_4[plane] = static_cast<float>(corners[3]);
    s.plane_colour[plane] = colour;
    s.plane_face_code[plane] = face;
    s.plane_rotation[plane] = rotation;
  }
  // Screen position of model point i, as a drawing pass stores it.
  void project_to_screen(int i) {
    s.project_point_index = static_cast<float>(i);
    project_point(s);
    map_to_screen(s, static_cast<float>(i));
  }
  // The square plane at depth x, |y|, |z| <= h in points first..first+3, corners on the
  // screen: 1 (-h, -h), 2 (h, -h), 3 (-h, h), 4 (h, h) as (y, z).
  void square_plane(int plane, int first, float h, float colour = 10, float x = 0) {
    set_point(first, {x, -h, -h});
    set_point(first + 1, {x, h, -h});
    set_point(first + 2, {x, -h, h});
    set_point(first + 3, {x, h, h});
    for (int i = first; i < first + 4; ++i) project_to_screen(i);
    set_plane(plane, {first, first + 1, first + 2, first + 3}, colour);
  }
  // Where a relative position appears (projected as the spare point 700).
  ScreenPosition screen_of(Vec3 v) {
    set_point(700, v);
    project_to_screen(700);
    return {s.point_screen_x[700], s.point_screen_y[700]};
  }
  int pixel_at(ScreenPosition at) const {
    const auto x = round_to_int(at.x, 0, screen_width - 1);
    const auto y = round_to_int(at.y, 0, screen_height - 1);
    if (!x || !y) return -1;
    return program.screen.pixel(static_cast<int>(*x), static_cast<int>(*y));
  }
  int pixel_at(Vec3 v) { return pixel_at(screen_of(v)); }
};

}  // namespace velmor::test
