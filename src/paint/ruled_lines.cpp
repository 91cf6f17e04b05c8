// The Enhance "F": ruled lines between two model edges, drawn projected and clipped at the
// picture plane through the redraw's short cut for the scratch group.
#include "paint/ruled_lines.h"

#include "entry_functions.h"
#include "paint/prompts.h"
#include "program.h"
#include "view/model_walk.h"
#include "view/scratch_group.h"

namespace velmor {

namespace {

enum class EdgeEnd { from_point, to_point };

// The points at k/n of one edge, k = 0 .. n - 1, into scratch points first .. first + n - 1,
// each made the given end of scratch segment 801 + k.
bool place_edge(Store& s, float edge_from, float edge_to, float first, float n, EdgeEnd end,
                float& edge_point) {
  s.scratch_segment = first_scratch_point - 1.0f;
  s.division_step = -1.0f;
  const float last = first + n - 1.0f;
  for (edge_point = first; edge_point <= last; edge_point = edge_point + 1.0f) {
    if (!check_point_index(s, edge_point) || !check_point_index(s, edge_from) ||
        !check_point_index(s, edge_to)) {
      return false;
    }
    s.scratch_segment = s.scratch_segment + 1.0f;
    s.division_step = s.division_step + 1.0f;
    const float t = s.division_step / n;
    s.point_view_x[edge_point] =
        s.point_view_x[edge_from] + t * (s.point_view_x[edge_to] - s.point_view_x[edge_from]);
    s.point_view_y[edge_point] =
        s.point_view_y[edge_from] + t * (s.point_view_y[edge_to] - s.point_view_y[edge_from]);
    s.point_view_z[edge_point] =
        s.point_view_z[edge_from] + t * (s.point_view_z[edge_to] - s.point_view_z[edge_from]);
    if (end == EdgeEnd::from_point) {
      s.segment_from_point[s.scratch_segment] = edge_point;
    } else {
      s.segment_to_point[s.scratch_segment] = edge_point;
    }
  }
  return true;
}

}  // namespace

bool build_ruled_lines(Program& p, float a_from, float a_to, float b_from, float b_to, float n,
                       float colour) {
  Store& s = p.store;
  p.screen.set_draw_colour(colour);
  s.current_line_group = scratch_line_group;
  if (!check_point_index(s, a_to) || !check_point_index(s, b_to)) return false;
  draw_closing_line(p, a_to, b_to);
  set_scratch_range(s, n);
  if (!place_edge(s, a_from, a_to, first_scratch_point, n, EdgeEnd::from_point, s.edge_a_point)) {
    return false;
  }
  return place_edge(s, b_from, b_to, first_scratch_point + n, n, EdgeEnd::to_point, s.edge_b_point);
}

Entry ruled_lines_command(Program& p) {
  Store& s = p.store;
  s.current_line_group = scratch_line_group;
  s.edge_a_from = ask_number(p, 114, "   TOP' POINT ");
  s.edge_b_from = ask_number(p, 115, "BOTTOM' POINT ");
  s.edge_a_to = ask_number(p, 116, "  `TOP' POINT ");
  s.edge_b_to = ask_number(p, 117, "BOTTOM' POINT ");
  do {
    p.screen.move_text_cursor(119, 189);
    p.screen.print_item("LIMIT:100");
    p.screen.new_line();
    s.edge_divisions = ask_number(p, 119, "# SPACES ");
  } while (!fits_scratch_range(s.edge_divisions));
  s.pen_colour = ask_colour(p, 121, "COLOR (1-255) ", 1.0f, 255.0f, BlankAfter::each_answer);
  if (!build_ruled_lines(p, s.edge_a_from, s.edge_a_to, s.edge_b_from, s.edge_b_to,
                         s.edge_divisions, s.pen_colour)) {
    return Entry::enhance_entry;  // a point past the table: nothing of the group to draw
  }
  s.ruled_lines_pending = Flag::on;
  return Entry::redraw_entry;
}

}  // namespace velmor
