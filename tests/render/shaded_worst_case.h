// The heaviest shaded render: 798 planes, each covering the whole drawing area, each with 100
// grid lines in both directions. Shared by the benchmark and the test that the fast fill
// leaves the same pixels and store as the plain one.
#pragma once

#include "model_store/store.h"
#include "view/projection.h"
#include "view/segment_loop.h"
#include "view/view_transform.h"

namespace velmor::test {

// Eye at (100, 0, 0) relative to the focal point at the origin; 200 squares of half-size 90
// facing it at depths x = 0 .. -9.95 (every one wider and taller on the screen than the
// drawing area), their corners projected as a hidden drawing pass leaves them; planes 1 ..
// `planes` take the squares in turn, lit by face 1..6 in turn, with colours 2..201.
inline void build_full_planes(Store& s, int planes, float grid_count = 100) {
  s.perspective_point_x = 100;
  s.perspective_point_y = 0;
  s.perspective_point_z = 0;
  s.focal_point_x = s.focal_point_y = s.focal_point_z = 0;
  s.perspective_relative_flag = 1;
  s.magnification = 10;
  compute_picture_plane(s);
  s.point_view_x[reference_point] = 0;
  s.point_view_y[reference_point] = 0;
  s.point_view_z[reference_point] = 1;
  s.project_point_index = reference_point;
  project_point(s);
  s.reference_point_projected = 1;

  constexpr float half = 90;
  const float corners[4][2] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
  for (int square = 0; square < 200; ++square) {
    for (int c = 0; c < 4; ++c) {
      const float i = static_cast<float>(4 * square + c + 1);
      s.point_world_x[i] = s.point_view_x[i] = -0.05f * static_cast<float>(square);
      s.point_world_y[i] = s.point_view_y[i] = corners[c][0];
      s.point_world_z[i] = s.point_view_z[i] = corners[c][1];
      s.project_point_index = i;
      project_point(s);
      map_to_screen(s, i);
    }
  }
  for (int plane = 1; plane <= planes; ++plane) {
    const int first = 4 * ((plane - 1) % 200) + 1;
    s.plane_corner_1[plane] = static_cast<float>(first);
    s.plane_corner_2[plane] = static_cast<float>(first + 1);
    s.plane_corner_3[plane] = static_cast<float>(first + 2);
    s.plane_corner_4[plane] = static_cast<float>(first + 3);
    s.plane_face_code[plane] = static_cast<float>((plane - 1) % 6 + 1);
    s.plane_colour[plane] = static_cast<float>((plane - 1) % 200 + 2);
    s.grid_count_a[plane] = grid_count;
    s.grid_count_b[plane] = grid_count;
  }
  s.shade_down_face = 3;
  s.shade_up_face = 4;
  s.depth_ramp_start = 250;
  s.group1_colour = 251;
}

}  // namespace velmor::test
