// "PP": one plane of the loaded model shown on its own over the current picture, the way the
// shaded renderers paint theirs: lit by face, its stored colour stepped, hatch-filled in both
// directions and covered with its grid lines. The stepped colour stays in the model, so every
// show of the same plane steps it again.
#include "entry_functions.h"
#include "platform/panel.h"
#include "program.h"
#include "render/grid_lines.h"
#include "render/hatch_fill.h"
#include "render/shading.h"

namespace velmor {

namespace {

constexpr float show_line_count = 1800.0f;

// The show's own step on top of the face shading: tops and bottoms one index up, the other
// faces of the planes below 201 (the typed number itself compared) one index down; then the
// shade steps of the lit face. No colour 0 is made 1 first.
float stepped_colour(Store& s, float plane) {
  const float face = s.plane_face_code[plane];
  float colour = s.plane_colour[plane];
  if (face == 6.0f || face == 5.0f) {
    colour = colour + 1.0f;
  } else if (s.plane_number < 201.0f) {
    colour = colour - 1.0f;
  }
  if (s.plane_lit_face[plane] == s.shade_down_face) colour = colour - 1.0f;
  if (s.plane_lit_face[plane] == s.shade_up_face) colour = colour + 1.0f;
  return colour;
}

}  // namespace

Entry plane_show_command(Program& p) {
  Store& s = p.store;
  s.fill_line_count = show_line_count;
  s.plane_number = ask_number(p, 111, "Plane number ");
  blank_panel_row(p.screen, 111);

  const float plane = s.plane_number;
  compute_lit_face(s, plane);
  // Checked before it is stored: a refused colour leaves the plane's colour as it was.
  store_plane_colour(p, plane, stepped_colour(s, plane));
  p.screen.set_draw_colour(s.plane_colour[plane]);

  hatch_fill(p, s.plane_corner_1[plane], s.plane_corner_2[plane], s.plane_corner_3[plane],
             s.plane_corner_4[plane], s.fill_line_count);
  draw_plane_grid(p, plane);
  return Entry::enhance_entry;
}

}  // namespace velmor
