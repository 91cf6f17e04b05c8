#include "shell/main_commands.h"

#include <string_view>

#include "platform/keywords.h"
#include "platform/panel.h"
#include "program.h"
#include "view/drawing_area.h"

namespace velmor {

namespace {

// Both restart the view selection from world coordinates; "FC" also makes it ask for a stored
// view, while "CV" leaves that request as an earlier "FC" left it.
Entry from_stored_view(Program& p) {
  p.store.perspective_relative_flag = Flag::off;
  p.store.preset_view_mode = Flag::on;
  return Entry::coordinate_restore;
}

Entry change_view(Program& p) {
  p.store.perspective_relative_flag = Flag::off;
  return Entry::coordinate_restore;
}

Entry enhance(Program&) {
  return Entry::enhance_entry;
}

// The palette load goes through the Enhance menu's second keyword test, and back to this menu.
Entry palette_load(Program& p) {
  p.store.palette_caller = 1;
  return Entry::enhance_dispatch;
}

// "A", "SA", "CA" and "MPA" open the view editor, the last three with a renderer pass after
// each of its redraws.
Entry edit_view(Program& p) {
  set_pass_flags(p.store, Flag::off, Flag::off, Flag::off);
  return Entry::view_editor_entry;
}

Entry edit_view_sa(Program& p) {
  set_pass_flags(p.store, Flag::on, Flag::off, Flag::off);
  return Entry::view_editor_entry;
}

Entry edit_view_ca(Program& p) {
  set_pass_flags(p.store, Flag::off, Flag::on, Flag::off);
  return Entry::view_editor_entry;
}

Entry edit_view_mpa(Program& p) {
  set_pass_flags(p.store, Flag::off, Flag::off, Flag::on);
  return Entry::view_editor_entry;
}

Entry load(Program&) {
  return Entry::load_command;
}

struct MainKeyword {
  std::string_view keyword;
  Entry (*command)(Program&);
};

// Tested in this order; the first match acts.
constexpr MainKeyword main_keywords[] = {
    {"CLS", clear_view_command},
    {"FILL", fill_view_command},
    {"FC", from_stored_view},
    {"CV", change_view},
    {"SH", screen_shift_command},
    {"EN", enhance},
    {"QT", quit_command},
    {"GP", palette_load},
    {"A", edit_view},
    {"SA", edit_view_sa},
    {"CA", edit_view_ca},
    {"MPA", edit_view_mpa},
    {"G", load},
};

}  // namespace

Entry main_keyword_dispatch(Program& p) {
  for (const MainKeyword& k : main_keywords) {
    if (is_keyword(p.store.command_string, k.keyword)) return k.command(p);
  }
  return Entry::main_menu_redisplay;
}

Entry clear_view_command(Program& p) {
  fill_drawing_area(p.screen, p.store.background_colour);
  return Entry::main_menu_return;
}

Entry fill_view_command(Program& p) {
  fill_drawing_area(p.screen, p.store.view_fill_colour);
  return Entry::main_menu_return;
}

Entry screen_shift_command(Program& p) {
  Store& s = p.store;
  s.pan_step_vertical = ask_number(p, 111, "  VERTICAL");
  s.pan_step_horizontal = ask_number(p, 113, "HORIZONTAL");
  blank_panel_row(p.screen, 111);
  blank_panel_row(p.screen, 113);
  s.screen_pan_y = s.screen_pan_y + s.pan_step_vertical;
  s.screen_pan_x = s.screen_pan_x + s.pan_step_horizontal;
  p.screen.clear_screen();
  return Entry::drawing_pass;
}

Entry quit_command(Program& p) {
  p.end_program();
}

void set_pass_flags(Store& s, float sa, float ca, float mpa) {
  s.sa_pass_flag = sa;
  s.sa_shading_applied = Flag::off;
  s.ca_pass_flag = ca;
  s.mpa_pass_flag = mpa;
  s.mpa_shading_applied = Flag::off;
}

}  // namespace velmor
