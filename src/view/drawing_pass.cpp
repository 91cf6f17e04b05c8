#include "view/drawing_pass.h"

#include <optional>

#include "entry_functions.h"
#include "model_store/line_groups.h"
#include "platform/rounding.h"
#include "program.h"
#include "view/drawing_area.h"

namespace velmor {

namespace {

enum class GroupStart { first_group, current_group, at_projection };

Entry pass_exit(Store& s) {
  if (s.reload_kind == ReloadKind::typed_view) {
    s.draw_mode = DrawMode::plain;
    return Entry::main_menu_return;
  }
  if (s.draw_mode == DrawMode::hidden || s.show_return_flag == Flag::on) {
    s.draw_mode = DrawMode::plain;
    s.show_return_flag = Flag::off;
    return Entry::enhance_entry;
  }
  if (s.draw_mode == DrawMode::shown) s.draw_mode = DrawMode::plain;
  return Entry::main_menu_return;
}

// Where the pass goes after one group's loop; nothing while the next group follows.
std::optional<Entry> after_group(Store& s, LoopEnd end) {
  if (end == LoopEnd::reference_projected) return Entry::drawing_pass;
  if (end == LoopEnd::point_entry) return Entry::enhance_entry;
  if (s.ruled_lines_pending == Flag::on) {
    s.ruled_lines_pending = Flag::off;
    return Entry::enhance_entry;
  }
  return std::nullopt;
}

// Groups 1 to 10 (or the rest after the current group), then the exit.
Entry run_groups(Program& p, GroupStart start) {
  Store& s = p.store;
  int first_group = 1;
  if (start != GroupStart::first_group) {
    const LoopEnd end =
        run_segment_loop(p, LoopRules::drawing_pass, start == GroupStart::at_projection);
    if (auto next = after_group(s, end)) return *next;
    // The groups after the current one; after the scratch group 11 none is left.
    first_group = static_cast<int>(
        round_to_int(static_cast<double>(s.current_line_group) + 1.0, 1, 11).value_or(11));
  }
  for (int k = first_group; k <= 10; ++k) {
    s.current_line_group = static_cast<float>(k);
    if (group_segment_count(s, k) == 0.0f) continue;
    p.screen.set_draw_colour(group_colour(s, k));
    if (auto next = after_group(s, run_segment_loop(p, LoopRules::drawing_pass))) return *next;
  }
  s.current_line_group = 11.0f;  // as a loop 1 to 10 leaves its variable
  return pass_exit(s);
}

}  // namespace

// After the view transform: project the reference point first unless it already is.
Entry reference_step(Program& p) {
  Store& s = p.store;
  if (s.reference_point_projected != 0.0f) return Entry::drawing_pass;
  s.project_point_index = reference_point;
  return Entry::projection_step;
}

// The pass proper: the drawing area, the groups and the exit (also entered by the screen shift).
Entry drawing_pass(Program& p) {
  Store& s = p.store;
  clip_to_drawing_area(p.screen);
  if (s.draw_mode == DrawMode::plain) fill_drawing_area(p.screen, s.view_fill_colour);
  return run_groups(p, GroupStart::first_group);
}

// Projects project_point_index and goes on as the segment loop does after a projection.
Entry projection_step(Program& p) {
  return run_groups(p, GroupStart::at_projection);
}

Entry continue_group_loop(Program& p) {
  return run_groups(p, GroupStart::current_group);
}

}  // namespace velmor
