#include "view/redraw_hub.h"

#include "entry_functions.h"
#include "platform/panel.h"
#include "program.h"
#include "view/line_groups.h"

namespace velmor {

namespace {

void apply_palette(Program& p) {
  Store& s = p.store;
  for (s.record_counter = 1.0f; s.record_counter <= 255.0f;
       s.record_counter = s.record_counter + 1.0f) {
    p.screen.set_palette_entry(s.record_counter, s.palette_value[s.record_counter]);
  }
  p.screen.set_palette_entry(0.0, background_palette_value);
}

// Every second row from 60 to 98, then every row from 100 to 122.
void blank_text_panel(Screen& screen) {
  for (int row = 60; row <= 98; row += 2) blank_panel_row(screen, row);
  for (int row = 100; row <= 122; ++row) blank_panel_row(screen, row);
}

bool is_load_onto_picture(const Store& s) {
  return s.draw_mode == DrawMode::hidden || s.draw_mode == DrawMode::shown;
}

}  // namespace

// Palette and text panel refreshed, then the one-shot requests (editor exit, Enhance point,
// ruled lines), else the group ranges rebuilt and the view kept (after a load) or chosen.
Entry redraw_entry(Program& p) {
  Store& s = p.store;
  apply_palette(p);
  blank_text_panel(p.screen);
  if (s.editor_exit_flag == Flag::on) {
    s.editor_exit_flag = Flag::off;
    return Entry::main_menu_return;
  }
  if (!is_load_onto_picture(s)) {
    if (s.point_entry_pending == Flag::off && s.ruled_lines_pending == Flag::off) {
      p.screen.set_palette_entry(0.0, background_palette_value);
      p.screen.set_draw_colour(255.0);
      p.screen.clear_screen();
    }
    p.screen.set_palette_entry(0.0, background_palette_value);
  }
  if (s.point_entry_pending == Flag::on) return Entry::projection_step;
  if (s.ruled_lines_pending == Flag::on) return Entry::scratch_group_redraw;
  rebuild_group_ranges(s);
  if (is_load_onto_picture(s)) {
    s.perspective_point_x = s.saved_perspective_x;
    s.perspective_point_y = s.saved_perspective_y;
    s.perspective_point_z = s.saved_perspective_z;
    s.reference_point_projected = 0.0f;
    return Entry::view_transform;
  }
  return Entry::view_selection;
}

}  // namespace velmor
