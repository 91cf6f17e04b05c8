// Quadrilateral painting: the corners put in outline order, then two passes of outline and
// flood fill, the first in a helper colour so that the inside holds no pixel of the paint
// colour when the second fill, bounded by that colour, runs.
#include "paint/quad_paint.h"

#include <cmath>
#include <utility>

#include "entry_functions.h"
#include "paint/prompts.h"
#include "platform/rounding.h"
#include "program.h"
#include "view/model_walk.h"

namespace velmor {

namespace {

// Screen length of the side from corner a to corner b: differences in single precision,
// squares, sum and root in extended precision, stored in single precision.
float side(Store& s, int a, int b) {
  const float pa = s.paint_corner_point[a], pb = s.paint_corner_point[b];
  const long double dx = s.point_screen_x[pb] - s.point_screen_x[pa];
  const long double dy = s.point_screen_y[pb] - s.point_screen_y[pa];
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

float perimeter(Store& s, int a, int b, int c, int d) {
  s.edge_length_1 = side(s, a, b);
  s.edge_length_2 = side(s, b, c);
  s.edge_length_3 = side(s, c, d);
  s.edge_length_4 = side(s, d, a);
  return ((s.edge_length_1 + s.edge_length_2) + s.edge_length_3) + s.edge_length_4;
}

void exchange_corners(Store& s, int a, int b) {
  const float held = s.paint_corner_point[a];
  s.paint_corner_point[a] = s.paint_corner_point[b];
  s.paint_corner_point[b] = held;
}

void outline_and_fill(Program& p, float colour) {
  Store& s = p.store;
  p.screen.set_draw_colour(colour);
  float x[5], y[5];
  for (int k = 1; k <= 4; ++k) {
    x[k] = s.point_screen_x[s.paint_corner_point[k]];
    y[k] = s.point_screen_y[s.paint_corner_point[k]];
  }
  for (int k = 1; k <= 4; ++k) {
    const int next = k % 4 + 1;
    p.screen.draw_line(x[k], y[k], x[next], y[next]);
  }
  s.paint_centre_x = (((x[1] + x[2]) + x[3]) + x[4]) / 4.0f;
  s.paint_centre_y = (((y[1] + y[2]) + y[3]) + y[4]) / 4.0f;
  p.screen.flood_fill(s.paint_centre_x, s.paint_centre_y, p.screen.draw_colour(),
                      p.screen.draw_colour());
}

}  // namespace

void min_perimeter_order(Store& s) {
  s.perimeter_1234 = perimeter(s, 1, 2, 3, 4);
  s.perimeter_1243 = perimeter(s, 1, 2, 4, 3);
  s.perimeter_1324 = perimeter(s, 1, 3, 2, 4);
  if (s.perimeter_1234 < s.perimeter_1243 && s.perimeter_1234 < s.perimeter_1324) return;
  if (s.perimeter_1243 < s.perimeter_1324) {
    exchange_corners(s, 3, 4);
  } else {
    exchange_corners(s, 2, 3);
  }
}

// 255 + 1 would be 256, and so would anything that rounds to it (a colour from 254.5 up):
// both take 254, a colour the screen has.
float helper_colour_for(float paint_colour) {
  const float helper = paint_colour + 1.0f;
  if (round_to_int(helper, 256, 256)) return 254.0f;
  return helper;
}

Entry paint_quad_command(Program& p) {
  Store& s = p.store;
  s.paint_corner_point[1] = ask_number(p, 111, "POINT 1");
  s.paint_corner_point[2] = ask_number(p, 113, "POINT 2");
  s.paint_corner_point[3] = ask_number(p, 115, "POINT 3");
  s.paint_corner_point[4] = ask_number(p, 117, "POINT 4");
  for (int k = 1; k <= 4; ++k) {
    if (!check_point_index(s, s.paint_corner_point[k])) return Entry::enhance_entry;
  }
  min_perimeter_order(s);
  s.paint_colour = ask_colour(p, 119, "COLOR (1-255 ONLY) ", 1.0f, 255.0f);
  s.helper_colour = helper_colour_for(s.paint_colour);
  s.helper_pass = 1.0f;
  outline_and_fill(p, s.helper_colour);
  s.helper_pass = 0.0f;
  outline_and_fill(p, s.paint_colour);
  return Entry::enhance_entry;
}

}  // namespace velmor
