/*
 * Holds the shared steps of a line group 11 build; each caller places the points itself. A build
 * is expected to check its count with fits_scratch_range, set the range, then draw through the
 * segment loop. The closing line reads the screen positions that map_to_screen stored for its two
 * ends.
 */
#include "view/scratch_group.h"

#include <cmath>

#include "platform/rounding.h"
#include "program.h"
#include "view/model_walk.h"
#include "view/segment_loop.h"

namespace velmor {

bool is_scratch_point(float point) {
  // Half-to-even rounding decides the edges: 1000.5 rounds to 1000 and counts, while 800.5 rounds
  // to 800 and does not.
  return round_to_int(point, 801, 1000).has_value();
}

bool fits_scratch_range(float n) {
  // isfinite keeps minus infinity out, which would otherwise pass the limit test.
  return std::isfinite(n) && n <= scratch_line_limit && std::floor(n) == n;
}

void draw_closing_line(Program& p, float a_to, float b_to, LineSink* sink) {
  Store& s = p.store;
  const float a_to_x = s.point_screen_x[a_to];
  const float a_to_y = s.point_screen_y[a_to];
  const float b_to_x = s.point_screen_x[b_to];
  const float b_to_y = s.point_screen_y[b_to];
  if (sink != nullptr) {
    sink->take_line(a_to_x, a_to_y, b_to_x, b_to_y, p.screen.draw_colour());
  } else {
    p.screen.draw_line(a_to_x, a_to_y, b_to_x, b_to_y);
  }
}

void set_scratch_range(Store& s, float n) {
  s.group_first_segment[scratch_line_group] = first_scratch_point;
  // With n = 3 the group is segments 801 to 803.
  s.group_last_segment[scratch_line_group] = 800.0f + n;
}

void copy_scratch_points(Store& s, float last_point) {
  // Because the index check sits in the loop condition, the first bad index raises error 9 and
  // stops the copy.
  for (float i = first_scratch_point; i <= last_point && check_point_index(s, i); i = i + 1.0f) {
    s.point_unclipped_x[i] = s.point_view_x[i];
    s.point_unclipped_y[i] = s.point_view_y[i];
    s.point_unclipped_z[i] = s.point_view_z[i];
  }
}

void draw_scratch_lines(Program& p, float n, LineSink* sink) {
  // 800 + 2n is edge B's last point, so n = 3 copies points 801 to 806.
  copy_scratch_points(p.store, 800.0f + 2.0f * n);
  draw_group_segments(p, sink);
}

}  // namespace velmor
