/*
 * Works out which face's light a plane receives, steps its colour by one index, then fills it.
 * light_and_fill_plane reads its plane from draw_order at draw_rank, so the caller sets draw_rank
 * and fill_line_count first. light_plane runs compute_lit_face before the steps, since both steps
 * test the lit face it writes. Every colour change goes through store_plane_colour.
 */
#include "render/shading.h"

#include "platform/rounding.h"
#include "program.h"
#include "render/hatch_fill.h"

namespace velmor {

void compute_lit_face(Store& s, float plane) {
  const float face = s.plane_face_code[plane];
  if (face == 5.0f) s.plane_lit_face[plane] = 5.0f;
  if (face == 6.0f) s.plane_lit_face[plane] = 6.0f;
  const float rotation = s.plane_rotation[plane];
  for (int r = 0; r <= 3; ++r) {
    for (int f = 1; f <= 4; ++f) {
      // Only the pair equal to this rotation and face writes. For example, f = 1 and r = 2 give
      // (-2 % 4 + 4) % 4 + 1 = 3, because C++ % keeps the sign of -2.
      if (rotation != static_cast<float>(r) || face != static_cast<float>(f)) continue;
      const int lit = ((f - 1 - r) % 4 + 4) % 4 + 1;  // the remainder taken in 0..3
      s.plane_lit_face[plane] = static_cast<float>(lit);
    }
  }
}

bool is_drawable_colour(float colour) {
  return round_to_int(colour, 0, 255).has_value();
}

bool store_plane_colour(Program& p, float plane, float colour) {
  if (!is_drawable_colour(colour)) {
    p.raise_error(5);
    return false;
  }
  p.store.plane_colour[plane] = colour;
  return true;
}

void light_plane(Program& p, float plane, bool apply_steps) {
  Store& s = p.store;
  compute_lit_face(s, plane);
  // Colour 0 is raised to 1 before any step, so a down step from it gives 0, which
  // store_plane_colour still accepts.
  if (s.plane_colour[plane] == 0.0f) s.plane_colour[plane] = 1.0f;
  if (!apply_steps) return;
  if (s.plane_lit_face[plane] == s.shade_down_face) {
    store_plane_colour(p, plane, s.plane_colour[plane] - 1.0f);
  }
  if (s.plane_lit_face[plane] == s.shade_up_face) {
    store_plane_colour(p, plane, s.plane_colour[plane] + 1.0f);
  }
}

bool light_and_fill_plane(Program& p, bool apply_steps) {
  Store& s = p.store;
  const float plane = s.draw_order[s.draw_rank];
  light_plane(p, plane, apply_steps);
  p.screen.set_draw_colour(s.plane_colour[plane]);
  s.fill_corner_1 = s.plane_corner_1[plane];
  s.fill_corner_2 = s.plane_corner_2[plane];
  s.fill_corner_3 = s.plane_corner_3[plane];
  s.fill_corner_4 = s.plane_corner_4[plane];
  return hatch_fill(p, s.fill_corner_1, s.fill_corner_2, s.fill_corner_3, s.fill_corner_4,
                    s.fill_line_count);
}

bool shade_and_fill_plane(Program& p) {
  return light_and_fill_plane(p, true);
}

}  // namespace velmor
