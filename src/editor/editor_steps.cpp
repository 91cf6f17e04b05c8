/*
 * Shared steps of the view editor's modes, all writing in the panel: a prompt row at 120 that
 * waits for an axis letter or reads a number, status rows 123 to 125, and the choice of entry
 * after an edit or on leaving. editor_view_recomputed links the last two: the first change of a
 * visit sets it and goes through view_recompute, and leaving gives back the found working
 * coordinates only while it is still 0.
 */
#include "editor/editor_steps.h"

#include <initializer_list>

#include "platform/keywords.h"
#include "platform/line_input.h"
#include "platform/panel.h"
#include "program.h"
#include "view/model_walk.h"

namespace velmor {

namespace {

constexpr int prompt_row = 120;

void print_blanks(Screen& screen, int row, int column, int count) {
  screen.move_text_cursor(row, column);
  screen.print_string(std::string(static_cast<size_t>(count), ' '));
}

}  // namespace

std::optional<Axis> choose_axis(Program& p, std::string_view axis_line) {
  Store& s = p.store;
  // A shorter line over a longer one would leave the longer one's tail standing.
  blank_panel_row(p.screen, prompt_row);
  print_panel_row(p.screen, prompt_row, axis_line);
  for (;;) {
    // Keys other than the four keywords are ignored and the loop waits again; the key is stored
    // before it is tested.
    s.editor_axis_key = p.keyboard.wait_key();
    const std::string_view key = s.editor_axis_key;
    if (is_keyword(key, "X")) return Axis::x;
    if (is_keyword(key, "Y")) return Axis::y;
    if (is_keyword(key, "Z")) return Axis::z;
    if (is_keyword(key, "E")) return std::nullopt;
  }
}

float read_increment(Program& p) {
  Screen& screen = p.screen;
  blank_panel_row(screen, prompt_row);
  screen.move_text_cursor(prompt_row, panel_column);
  screen.print_item("Increment       ");
  screen.move_text_cursor(prompt_row, 192);
  screen.print_item("? ");
  const float step = line_input_number(p, AfterEnter::next_row);
  // Blanked again after the answer so the next prompt on row 120 starts on a clear row.
  blank_panel_row(screen, prompt_row);
  return step;
}

void print_editor_status(Program& p) {
  Store& s = p.store;
  Screen& screen = p.screen;
  // The rows are blanked first: a shorter number would leave the tail of the one before it
  // (" 1 " over " 1.5 " reading "1 5").
  for (int row = 123; row <= 125; ++row) blank_panel_row(screen, row);
  print_status_row(screen, 123, "P ",
                   {s.editor_perspective_x, s.editor_perspective_y, s.editor_perspective_z});
  print_status_row(screen, 124, "F ", {s.focal_point_x, s.focal_point_y, s.focal_point_z});
  print_status_row(screen, 125, "M ", {s.editor_magnification});
  // Columns 174 to 179 of the magnification stay visible.
  print_blanks(screen, 125, 180, 11);
}

Entry redraw_after_change(Store& s, Entry redraw_only) {
  // Zeroed on every change so that the next redraw projects the reference point again.
  s.reference_point_projected = 0.0f;
  if (s.editor_view_recomputed == 0.0f) {
    s.editor_view_recomputed = 1.0f;
    return Entry::view_recompute;
  }
  return redraw_only;
}

Entry leave_editor(Store& s) {
  if (s.editor_view_recomputed == 0.0f) {
    for_each_model_point(s, [&s](float i) {
      s.point_view_x[i] = s.editor_found_view_x[i];
      s.point_view_y[i] = s.editor_found_view_y[i];
      s.point_view_z[i] = s.editor_found_view_z[i];
    });
  }
  s.editor_exit_flag = Flag::on;
  return Entry::redraw_entry;
}

}  // namespace velmor
