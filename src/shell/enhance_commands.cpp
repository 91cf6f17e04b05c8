#include "shell/enhance_commands.h"

#include <string_view>

#include "platform/keywords.h"
#include "platform/panel.h"
#include "program.h"
#include "view/drawing_area.h"

namespace velmor {

namespace {

Entry request_render(Program& p, float mode) {
  p.store.render_mode = mode;
  p.store.reload_kind = ReloadKind::hidden;
  return Entry::enhance_load_command;
}

Entry request_p1(Program& p) {
  return request_render(p, RenderMode::p1);
}
Entry request_p2(Program& p) {
  return request_render(p, RenderMode::p2);
}
Entry request_p3(Program& p) {
  return request_render(p, RenderMode::p3);
}
Entry request_h1(Program& p) {
  return request_render(p, RenderMode::h1);
}
Entry request_h2(Program& p) {
  return request_render(p, RenderMode::h2);
}
Entry request_h3(Program& p) {
  return request_render(p, RenderMode::h3);
}
Entry request_sp1(Program& p) {
  return request_render(p, RenderMode::sp1);
}
Entry request_cp1(Program& p) {
  return request_render(p, RenderMode::cp1);
}
Entry request_mp1(Program& p) {
  return request_render(p, RenderMode::mp1);
}

Entry plane_fill(Program&) {
  return Entry::plane_fill_command;
}

Entry plane_show(Program&) {
  return Entry::plane_show_command;
}

// "CV" reloads drawn, and every pass ends at the Main menu until the next hidden reload.
Entry reload_shown(Program& p) {
  p.store.reload_kind = ReloadKind::typed_view;
  return Entry::enhance_load_command;
}

Entry paint_quad(Program& p) {
  p.store.paint_mode = 0;
  return Entry::paint_quad_command;
}

Entry ruled_lines(Program&) {
  return Entry::ruled_lines_command;
}

Entry point(Program&) {
  return Entry::enhance_point_command;
}

Entry shared_dispatch(Program&) {
  return Entry::enhance_dispatch;
}

Entry palette_load(Program& p) {
  p.store.palette_caller = 2;
  return Entry::enhance_dispatch;
}

Entry quit_note(Program&) {
  return Entry::enhance_quit;
}

Entry clear_view(Program& p) {
  fill_drawing_area(p.screen, p.store.background_colour);
  return Entry::enhance_menu;
}

Entry fill_view(Program& p) {
  fill_drawing_area(p.screen, p.store.view_fill_colour);
  return Entry::enhance_menu;
}

Entry hide_command(Program& p) {
  p.store.hide_show_string = "Hide";
  return Entry::enhance_menu;
}

Entry show_command(Program& p) {
  p.store.hide_show_string = "Show";
  return Entry::enhance_menu;
}

Entry reload_hidden(Program& p) {
  p.store.reload_kind = ReloadKind::hidden;
  return Entry::enhance_load_command;
}

Entry decoration_file(Program&) {
  return Entry::macro_g_applier;
}

Entry run_macro(Program& p) {
  p.store.macro_id = ask_text(p, 111, "macro #");
  blank_panel_row(p.screen, 111);
  return Entry::macro_runner;
}

struct Keyword {
  std::string_view keyword;
  Entry (*command)(Program&);
};

// Tested in this order; the first match acts.
constexpr Keyword enhance_keywords[] = {
    {"P1", request_p1},      {"P2", request_p2},
    {"P3", request_p3},      {"H1", request_h1},
    {"H2", request_h2},      {"H3", request_h3},
    {"SP1", request_sp1},    {"CP1", request_cp1},
    {"MP1", request_mp1},    {"HP", plane_fill},
    {"PP", plane_show},      {"CV", reload_shown},
    {"P", paint_quad},       {"F", ruled_lines},
    {"L", shared_dispatch},  {"A", point},
    {"C", shared_dispatch},  {"K", shared_dispatch},
    {"K1", shared_dispatch}, {"K2", shared_dispatch},
    {"J", shared_dispatch},  {"J1", shared_dispatch},
    {"J2", shared_dispatch}, {"SK", shared_dispatch},
    {"SJ", shared_dispatch}, {"GP", palette_load},
    {"SC", shared_dispatch}, {"SS", shared_dispatch},
    {"QT", quit_note},       {"CLS", clear_view},
    {"FILL", fill_view},     {"H", hide_command},
    {"S", show_command},     {"G", reload_hidden},
    {"MG", decoration_file}, {"MA", run_macro},
};

Entry keep_command(Store&, Entry next) {
  return next;
}

Entry empty_command(Store& s, Entry next) {
  s.command_string.clear();
  return next;
}

Entry range_hatch(Store& s, Entry next) {
  s.fill_line_count = 600;
  return next;
}

struct SharedKeyword {
  std::string_view keyword;
  Entry (*act)(Store&, Entry);
  Entry next;
};

// The commands that tell their variants apart by command_string keep it.
constexpr SharedKeyword shared_keywords[] = {
    {"GP", empty_command, Entry::palette_load_command},
    {"SC", empty_command, Entry::capture_save_command},
    {"SS", empty_command, Entry::capture_show_command},
    {"C", keep_command, Entry::quad_hatch_command},
    {"K", keep_command, Entry::plane_hatch_command},
    {"K1", keep_command, Entry::plane_hatch_command},
    {"K2", keep_command, Entry::plane_hatch_command},
    {"J", keep_command, Entry::plane_hatch_command},
    {"J1", keep_command, Entry::plane_hatch_command},
    {"J2", keep_command, Entry::plane_hatch_command},
    {"SK", range_hatch, Entry::range_hatch_command},
    {"SJ", range_hatch, Entry::range_hatch_command},
    {"L", empty_command, Entry::single_line_command},
};

}  // namespace

Entry enhance_keyword_dispatch(Program& p) {
  for (const Keyword& k : enhance_keywords) {
    if (is_keyword(p.store.command_string, k.keyword)) return k.command(p);
  }
  return Entry::enhance_menu;
}

Entry enhance_dispatch(Program& p) {
  Store& s = p.store;
  for (const SharedKeyword& k : shared_keywords) {
    if (is_keyword(s.command_string, k.keyword)) return k.act(s, k.next);
  }
  // Only its own keywords lead here; anything else would have nowhere to go but the menu.
  return Entry::enhance_menu;
}

}  // namespace velmor
