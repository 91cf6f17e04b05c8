// The shaded renderers: every plane in its own colour stepped by its lit face, with its grid
// lines, farthest first (P1, P2, P3 by the nearest corner, the farthest corner or the mean of
// the four; SP1 as P1 with the colour steps applied once per editor visit), and the depth ramp
// that colours planes by their place in the painting order (CP1, and MP1's curve strips: MP1
// paints slots 1-598 as SP1 and then slots 601-798 with the ramp). Each ends at the macro
// runner while a macro waits for its render, else at the Enhance entry; SP1, CP1 and MP1, run
// as the view editor's passes (their pass flag set), come back to its redraw instead.
#include "entry_functions.h"
#include "program.h"
#include "render/depth_order.h"
#include "render/grid_lines.h"
#include "render/hatch_fill.h"
#include "render/render_end.h"
#include "render/shading.h"

namespace velmor {

namespace {

constexpr float shaded_line_count = 1800;
constexpr float ramp_line_count = 900;

// Until a plane is drawn the draw colour is group 1's.
void start_colour(Program& p) {
  p.screen.set_draw_colour(p.store.group1_colour);
}

// Each placed plane lit, filled and gridded, farthest first. False when a corner outside the
// point table stopped the render.
bool draw_lit_planes(Program& p, const DepthSort& sort, bool apply_steps) {
  Store& s = p.store;
  const DepthOrder order = sort_planes_by_depth(s, sort);
  if (!order.complete) return false;
  s.fill_line_count = shaded_line_count;
  for (int entry : order.entries) {
    s.draw_rank = static_cast<float>(entry);
    if (!light_and_fill_plane(p, apply_steps)) return false;
    draw_plane_grid(p, s.draw_order[entry]);
  }
  return true;
}

// The depth ramp: the farthest plane placed gets depth_ramp_start - 1, each nearer one an index
// less, never below 1; the colour is stored in the plane.
bool draw_depth_ramp(Program& p, const DepthSort& sort) {
  Store& s = p.store;
  const DepthOrder order = sort_planes_by_depth(s, sort);
  if (!order.complete) return false;
  s.fill_line_count = ramp_line_count;
  s.ramp_colour = s.depth_ramp_start;
  for (int entry : order.entries) {
    const float plane = s.draw_order[entry];
    s.ramp_colour = s.ramp_colour - 1.0f;
    store_plane_colour(p, plane, s.ramp_colour < 1.0f ? 1.0f : s.ramp_colour);
    p.screen.set_draw_colour(s.plane_colour[plane]);
    s.fill_corner_1 = s.plane_corner_1[plane];
    s.fill_corner_2 = s.plane_corner_2[plane];
    s.fill_corner_3 = s.plane_corner_3[plane];
    s.fill_corner_4 = s.plane_corner_4[plane];
    if (!hatch_fill(p, s.fill_corner_1, s.fill_corner_2, s.fill_corner_3, s.fill_corner_4,
                    s.fill_line_count)) {
      return false;
    }
  }
  return true;
}

Entry render_shaded(Program& p, const DepthSort& sort) {
  start_colour(p);
  draw_lit_planes(p, sort, true);
  return render_end(p.store);
}

}  // namespace

Entry render_p1(Program& p) {
  return render_shaded(p, depth_sorts::p1);
}

Entry render_p2(Program& p) {
  return render_shaded(p, depth_sorts::p2);
}

Entry render_p3(Program& p) {
  return render_shaded(p, depth_sorts::p3);
}

Entry render_sp1(Program& p) {
  Store& s = p.store;
  start_colour(p);
  draw_lit_planes(p, depth_sorts::sp1, s.sa_shading_applied != Flag::on);
  if (s.sa_pass_flag == Flag::on) return Entry::redraw_pass_return_sp1;
  return render_end(s);
}

Entry render_cp1(Program& p) {
  Store& s = p.store;
  start_colour(p);
  draw_depth_ramp(p, depth_sorts::cp1);
  if (s.ca_pass_flag == Flag::on) return Entry::redraw_pass_return_cp1;
  return render_end(s);
}

Entry render_mp1(Program& p) {
  Store& s = p.store;
  start_colour(p);
  if (draw_lit_planes(p, depth_sorts::mp1_boxes, s.mpa_shading_applied != Flag::on)) {
    draw_depth_ramp(p, depth_sorts::mp1_strips);
  }
  if (s.mpa_pass_flag == Flag::on) return Entry::redraw_pass_return_mp1;
  return render_end(s);
}

}  // namespace velmor
