// The Enhance "A" (one typed point, drawn as one pixel) and "L" (a line between the stored
// screen positions of two model points). Neither changes the model's base coordinates.
#include <cmath>

#include "entry_functions.h"
#include "paint/prompts.h"
#include "program.h"
#include "view/model_walk.h"
#include "view/segment_loop.h"

namespace velmor {

namespace {

constexpr float highest_model_point = 800.0f;

// V.Q against Q.Q in single precision: true when the point lies on the focal point's side of
// the picture plane, where it can be projected.
bool in_front_of_picture_plane(Store& s, float point) {
  const float qx = s.picture_plane_centre_x, qy = s.picture_plane_centre_y,
              qz = s.picture_plane_centre_z;
  const float qq = (qx * qx + qy * qy) + qz * qz;
  const float vq =
      (s.point_view_x[point] * qx + qy * s.point_view_y[point]) + qz * s.point_view_z[point];
  return qq > vq;
}

void show_refusal(Screen& screen) {
  print_panel_row(screen, 119, "POINT WAS BEHIND IMAGE PLANE");
}

}  // namespace

Entry enhance_point_command(Program& p) {
  Store& s = p.store;
  for (;;) {
    s.first_point_number = ask_number(p, 111, "POINT # ");
    if (s.first_point_number > highest_model_point) {
      s.first_point_number = ask_number(p, 111, "max is #800  ");
    }
    const float point = s.first_point_number;
    const float x = ask_number(p, 113, "X ");
    if (!check_point_index(s, point)) return Entry::enhance_entry;
    s.point_view_x[point] = x;
    s.point_view_y[point] = ask_number(p, 115, "Y ");
    s.point_view_z[point] = ask_number(p, 117, "Z ");
    s.point_view_x[point] = s.point_view_x[point] - s.focal_point_x;
    s.point_view_y[point] = s.point_view_y[point] - s.focal_point_y;
    s.point_view_z[point] = s.point_view_z[point] - s.focal_point_z;
    if (in_front_of_picture_plane(s, point)) {
      s.project_point_index = point;
      s.point_entry_pending = Flag::on;
      return Entry::redraw_entry;
    }
    // Without a picture plane (its centre not a number) no point can ever pass: say so once,
    // until a key is pressed, and leave rather than ask for ever.
    const float qx = s.picture_plane_centre_x, qy = s.picture_plane_centre_y,
                qz = s.picture_plane_centre_z;
    if (std::isnan((qx * qx + qy * qy) + qz * qz)) {
      show_refusal(p.screen);
      p.keyboard.wait_key();
      blank_panel_row(p.screen, 119);
      return Entry::enhance_entry;
    }
    show_refusal(p.screen);
    blank_panel_row(p.screen, 119);
  }
}

// Entered from the Enhance entry once the redraw has projected the point alone.
Entry enhance_point_draw(Program& p) {
  Store& s = p.store;
  const ScreenPosition at = map_to_screen(s, s.project_point_index);
  s.pen_colour = ask_colour(p, 121, "COLOR (1-15 ONLY) ", 1.0f, 15.0f, BlankAfter::each_answer);
  p.screen.set_draw_colour(s.pen_colour);
  p.screen.draw_line(at.x, at.y, at.x, at.y);
  return Entry::enhance_menu;
}

Entry single_line_command(Program& p) {
  Store& s = p.store;
  s.first_point_number = ask_number(p, 111, " FIRST POINT ");
  s.second_point_number = ask_number(p, 113, "SECOND POINT ");
  s.pen_colour = ask_colour(p, 115, "COLOR (1-255 ONLY) ", 1.0f, 255.0f);
  p.screen.set_draw_colour(s.pen_colour);
  const float from = s.first_point_number, to = s.second_point_number;
  if (!check_point_index(s, from) || !check_point_index(s, to)) return Entry::enhance_entry;
  p.screen.draw_line(s.point_screen_x[from], s.point_screen_y[from], s.point_screen_x[to],
                     s.point_screen_y[to]);
  return Entry::enhance_entry;
}

}  // namespace velmor
