// The Enhance hatching commands: "C" hatches a quadrilateral of four typed points, the K and J
// keywords one plane in one of its two directions, "SK" and "SJ" a range of planes in a
// stepped colour, "HP" one plane in one direction with its outline. They draw on the picture
// only, from the screen positions of the last drawing pass, and end at the Enhance entry.
#include <cmath>
#include <string>
#include <string_view>

#include "entry_functions.h"
#include "paint/colour_run.h"
#include "paint/edge_hatch.h"
#include "platform/keywords.h"
#include "platform/panel.h"
#include "program.h"
#include "render/hatch_fill.h"

namespace velmor {

namespace {

EdgePair stored_edges(const Store& s) {
  return {s.edge_a_from, s.edge_a_to, s.edge_b_from, s.edge_b_to};
}

enum class Direction { k_wise, j_wise };

// K-wise joins edge 1-2 with edge 3-4, J-wise edge 1-3 with edge 2-4.
void edges_of_plane(Store& s, float plane, Direction direction) {
  s.edge_a_from = s.plane_corner_1[plane];
  if (direction == Direction::k_wise) {
    s.edge_a_to = s.plane_corner_2[plane];
    s.edge_b_from = s.plane_corner_3[plane];
  } else {
    s.edge_a_to = s.plane_corner_3[plane];
    s.edge_b_from = s.plane_corner_2[plane];
  }
  s.edge_b_to = s.plane_corner_4[plane];
}

// The colour prompt of "C" and the K and J keywords, then the hatch in that colour.
void ask_colour_and_hatch(Program& p) {
  Store& s = p.store;
  do {
    s.pen_colour = ask_number(p, 117, "COLOR (1-255 ONLY) ");
  } while (s.pen_colour < 1.0f || s.pen_colour > 255.0f);
  p.screen.set_draw_colour(s.pen_colour);
  edge_hatch(p, stored_edges(s), s.fill_line_count);
}

struct PlaneKeyword {
  std::string_view keyword;
  float lines;
  Direction direction;
};

constexpr PlaneKeyword plane_keywords[] = {
    {"K", 300, Direction::k_wise}, {"K1", 1200, Direction::k_wise}, {"K2", 4800, Direction::k_wise},
    {"J", 300, Direction::j_wise}, {"J1", 1200, Direction::j_wise}, {"J2", 4800, Direction::j_wise},
};

}  // namespace

Entry quad_hatch_command(Program& p) {
  Store& s = p.store;
  s.edge_a_from = ask_number(p, 111, "   TOP' POINT ");
  s.edge_b_from = ask_number(p, 112, "BOTTOM' POINT ");
  s.edge_a_to = ask_number(p, 113, "  `TOP' POINT ");
  s.edge_b_to = ask_number(p, 114, "BOTTOM' POINT ");
  do {
    s.fill_line_count = ask_number(p, 115, "      # LINES ");
  } while (!line_count_fits(s.fill_line_count));  // not finite, or above the largest: asked again
  ask_colour_and_hatch(p);
  return Entry::enhance_entry;
}

Entry plane_hatch_command(Program& p) {
  Store& s = p.store;
  const PlaneKeyword* chosen = nullptr;
  for (const PlaneKeyword& k : plane_keywords) {
    if (is_keyword(s.command_string, k.keyword)) chosen = &k;
  }
  if (chosen == nullptr) return Entry::enhance_entry;
  blank_panel_row(p.screen, 111);
  s.hatch_plane = ask_number(p, 111, "Plane number ");
  s.fill_line_count = chosen->lines;
  edges_of_plane(s, s.hatch_plane, chosen->direction);
  ask_colour_and_hatch(p);
  return Entry::enhance_entry;
}

Entry range_hatch_command(Program& p) {
  Store& s = p.store;
  Direction direction;
  if (is_keyword(s.command_string, "SK")) {
    direction = Direction::k_wise;
  } else if (is_keyword(s.command_string, "SJ")) {
    direction = Direction::j_wise;
  } else {
    return Entry::enhance_entry;
  }
  // The menu sets the count on the way here already; set again so it never depends on the way
  // in.
  s.fill_line_count = 600;
  p.screen.set_draw_colour(255);
  s.plane_range_first = ask_number(p, 111, "Start plane ");
  s.plane_range_last = ask_number(p, 113, "  End plane ");
  s.plane_range_step = ask_number(p, 115, "  Increment ");
  s.pen_colour = ask_number(p, 117, "Start color ");
  s.colour_increment = ask_number(p, 119, "  Color inc ");
  ColourRun run(s.pen_colour, s.colour_increment);

  const float last = s.plane_range_last;
  const float step = s.plane_range_step;
  s.work_plane = s.plane_range_first;
  while (step >= 0.0f ? s.work_plane <= last : s.work_plane >= last) {
    edges_of_plane(s, s.work_plane, direction);
    run.step(p.screen);
    const EdgePair edges = stored_edges(s);
    if (run.fill_is_new({edges.a_from, edges.a_to, edges.b_from, edges.b_to})) {
      edge_hatch(p, edges, s.fill_line_count);
    }
    // A step of 0, or one too small to change the plane number, would hatch this plane for
    // ever: it is hatched once and the range ends.
    const float next = s.work_plane + step;
    if (next == s.work_plane) break;
    s.work_plane = next;
  }
  return Entry::enhance_entry;
}

Entry plane_fill_command(Program& p) {
  Store& s = p.store;
  s.fill_line_count = 500;
  s.plane_number = ask_number(p, 111, "Plane number ");
  blank_panel_row(p.screen, 111);
  p.screen.set_draw_colour(255);
  const float plane = s.plane_number;
  const float c1 = s.plane_corner_1[plane], c2 = s.plane_corner_2[plane];
  const float c3 = s.plane_corner_3[plane], c4 = s.plane_corner_4[plane];
  hatch_fill(p, c1, c2, c3, c4, s.fill_line_count, HatchDirections::first_only);
  p.screen.set_draw_colour(251);
  quad_outline(p, c1, c2, c3, c4);
  p.screen.set_draw_colour(255);
  return Entry::enhance_entry;
}

}  // namespace velmor
