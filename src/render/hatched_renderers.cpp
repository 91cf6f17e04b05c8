// H1, H2 and H3: every plane of slots 1-798 a hatch in palette index 255 with an outline in
// 251, farthest plane first, so that nearer planes cover farther ones. They differ only in the
// depth key: the nearest corner (H1), the farthest corner (H2), the mean of the four (H3).
// Each ends at the macro runner while a macro waits for its render, else at the Enhance entry.
#include "entry_functions.h"
#include "program.h"
#include "render/depth_order.h"
#include "render/hatch_fill.h"
#include "render/render_end.h"

namespace velmor {

namespace {

constexpr float hatch_colour = 255;
constexpr float outline_colour = 251;
constexpr float hatch_line_count = 1800;

// The corners of the plane placed at entry k, copied where the fill takes them from.
void take_fill_corners(Store& s, int k) {
  const double plane = s.draw_order[k];
  s.fill_corner_1 = s.plane_corner_1[plane];
  s.fill_corner_2 = s.plane_corner_2[plane];
  s.fill_corner_3 = s.plane_corner_3[plane];
  s.fill_corner_4 = s.plane_corner_4[plane];
}

Entry render_hatched(Program& p, const DepthSort& sort) {
  Store& s = p.store;
  const DepthOrder order = sort_planes_by_depth(s, sort);
  if (order.complete) {
    s.fill_line_count = hatch_line_count;
    for (int k : order.entries) {
      take_fill_corners(s, k);
      p.screen.set_draw_colour(hatch_colour);
      // A corner outside the point table (the error box answered Yes) ends the render.
      if (!hatch_fill(p, s.fill_corner_1, s.fill_corner_2, s.fill_corner_3, s.fill_corner_4,
                      s.fill_line_count)) {
        break;
      }
      p.screen.set_draw_colour(outline_colour);
      if (!quad_outline(p, s.fill_corner_1, s.fill_corner_2, s.fill_corner_3, s.fill_corner_4)) {
        break;
      }
    }
  }
  p.screen.set_draw_colour(hatch_colour);
  return render_end(s);
}

}  // namespace

Entry render_h1(Program& p) {
  return render_hatched(p, depth_sorts::h1);
}

Entry render_h2(Program& p) {
  return render_hatched(p, depth_sorts::h2);
}

Entry render_h3(Program& p) {
  return render_hatched(p, depth_sorts::h3);
}

}  // namespace velmor
