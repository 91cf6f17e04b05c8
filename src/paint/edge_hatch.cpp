#include "paint/edge_hatch.h"

#include "program.h"

namespace velmor {

void edge_hatch(Program& p, const EdgePair& edges, float n) {
  if (!(n > 0.0f)) return;
  Store& s = p.store;
  // Read once: every line interpolates between the same four stored positions. A bad point
  // number raises its error 9 here, before any line is drawn.
  const float ax_from = s.point_screen_x[edges.a_from];
  const float ay_from = s.point_screen_y[edges.a_from];
  const float ax_to = s.point_screen_x[edges.a_to];
  const float ay_to = s.point_screen_y[edges.a_to];
  const float bx_from = s.point_screen_x[edges.b_from];
  const float by_from = s.point_screen_y[edges.b_from];
  const float bx_to = s.point_screen_x[edges.b_to];
  const float by_to = s.point_screen_y[edges.b_to];
  const double last = static_cast<double>(n);
  for (double k = 0.0; k <= last; k += 1.0) {
    s.division_step = static_cast<float>(k);
    const float t = s.division_step / n;
    s.hatch_x1 = (ax_to - ax_from) * t + ax_from;
    s.hatch_y1 = (ay_to - ay_from) * t + ay_from;
    s.hatch_x2 = (bx_to - bx_from) * t + bx_from;
    s.hatch_y2 = (by_to - by_from) * t + by_from;
    p.screen.draw_line(s.hatch_x1, s.hatch_y1, s.hatch_x2, s.hatch_y2);
  }
}

}  // namespace velmor
