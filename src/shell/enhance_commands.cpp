#include "shell/enhance_commands.h"

#include <string_view>

#include "entry_functions.h"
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

struct RenderKeyword {
  std::string_view keyword;
  float mode;
};

// One per renderer, tested before the other keywords: the render waits in render_mode while
// the model reloads hidden, and the Enhance entry starts it.
constexpr RenderKeyword render_keywords[] = {
#define VELMOR_RENDERER(name, mode, keyword) {keyword, RenderMode::name},
#include "renderers.def"
#undef VELMOR_RENDERER
};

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

// Tested after the render keywords; a keyword is one row at most.
constexpr Keyword enhance_keywords[] = {
    {"HP", plane_fill},      {"PP", plane_show},      {"CV", reload_shown},
    {"P", paint_quad},       {"F", ruled_lines},      {"A", point},
    {"L", shared_dispatch},  {"C", shared_dispatch},  {"K", shared_dispatch},
    {"K1", shared_dispatch}, {"K2", shared_dispatch}, {"J", shared_dispatch},
    {"J1", shared_dispatch}, {"J2", shared_dispatch}, {"SK", shared_dispatch},
    {"SJ", shared_dispatch}, {"GP", palette_load},    {"SC", shared_dispatch},
    {"SS", shared_dispatch}, {"QT", quit_note},       {"CLS", clear_view},
    {"FILL", fill_view},     {"H", hide_command},     {"S", show_command},
    {"G", reload_hidden},    {"MG", decoration_file}, {"MA", run_macro},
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
  for (const RenderKeyword& k : render_keywords) {
    if (is_keyword(p.store.command_string, k.keyword)) return request_render(p, k.mode);
  }
  for (const Keyword& k : enhance_keywords) {
    if (is_keyword(p.store.command_string, k.keyword)) return k.command(p);
  }
  return Entry::enhance_menu;
}

// The commands shared with the Main menu's "GP": "GP", "SC", "SS", "C", "K" .. "J2", "SK",
// "SJ" and "L" hand over to their command entries.
Entry enhance_dispatch(Program& p) {
  Store& s = p.store;
  for (const SharedKeyword& k : shared_keywords) {
    if (is_keyword(s.command_string, k.keyword)) return k.act(s, k.next);
  }
  // Only its own keywords lead here; anything else would have nowhere to go but the menu.
  return Entry::enhance_menu;
}

}  // namespace velmor
