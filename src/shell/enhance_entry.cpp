// The hub of the Enhance menu: the renderers, the painting, hatching, capture and palette
// commands, the macro runner and the drawing pass end here. Pending work goes first (a macro
// in progress, a render request waiting for its reload, the point of the point command); only
// then is the menu shown. Beside it, the menu it shows and the "QT" note.
#include <optional>
#include <string>
#include <string_view>

#include "entry_functions.h"
#include "platform/keywords.h"
#include "platform/line_input.h"
#include "platform/panel.h"
#include "program.h"
#include "shell/enhance_commands.h"
#include "shell/error_paths.h"
#include "shell/type_dispatch.h"
#include "view/redraw_hub.h"

namespace velmor {

namespace {

// Every second row from 70 to 98, then every row from 100 to 122: the Main menu's status rows
// and the odd rows above 100 stay.
void blank_enhance_panel(Screen& screen) {
  for (int row = 70; row <= 98; row += 2) blank_panel_row(screen, row);
  for (int row = 100; row <= 122; ++row) blank_panel_row(screen, row);
}

bool macro_resumes(float state) {
  return state >= MacroState::redisplay_running && state <= MacroState::draw_section_e &&
         state == static_cast<float>(static_cast<int>(state));
}

struct RenderRequest {
  float mode;
  Entry renderer;
};

constexpr RenderRequest renderers[] = {
#define VELMOR_RENDERER(name, mode, keyword) {RenderMode::name, Entry::render_##name},
#include "renderers.def"
#undef VELMOR_RENDERER
};

std::optional<Entry> renderer_for(float mode) {
  for (const RenderRequest& r : renderers) {
    if (r.mode == mode) return r.renderer;
  }
  return std::nullopt;
}

void print_at(Screen& screen, int row, int column, std::string_view text) {
  screen.move_text_cursor(row, column);
  screen.print_item(text);
  screen.new_line();
}

}  // namespace

// Carries on pending work first (a macro in progress, a macro's reload, a render request, the
// point of the point command), then shows the menu.
Entry enhance_entry(Program& p) {
  Store& s = p.store;
  error_redraw_completed(s);
  blank_enhance_panel(p.screen);
  if (macro_resumes(s.macro_state)) return Entry::macro_runner;
  if (s.macro_state == MacroState::reload_pending) {
    // The macro asked for a render: reload its model hidden; the redraw comes back here.
    s.reload_kind = ReloadKind::hidden;
    s.draw_mode = DrawMode::hidden;
    s.macro_state = MacroState::render_pending;
    if (const auto loader = type_dispatch(p)) return *loader;
  }
  if (s.macro_state == MacroState::render_pending) s.macro_state = MacroState::render_running;
  if (s.render_mode != RenderMode::none) {
    // A mode no renderer has (a macro group may record one) stays and the menu follows.
    if (const auto renderer = renderer_for(s.render_mode)) {
      s.render_mode = RenderMode::none;
      return *renderer;
    }
  }
  if (s.enhance_visited == Flag::off) {
    s.enhance_visited = Flag::on;
    s.hide_show_string = "hide";  // shown on the menu, but neither "Hide" nor "Show"
  }
  if (s.point_entry_pending == Flag::on) {
    s.point_entry_pending = Flag::off;
    return Entry::enhance_point_draw;
  }
  p.screen.set_draw_colour(255);
  p.screen.set_palette_entry(0.0, background_palette_value);
  return Entry::enhance_menu;
}

// Prints the menu rows, reads a keyword and dispatches it.
Entry enhance_menu(Program& p) {
  Store& s = p.store;
  Screen& screen = p.screen;
  screen.set_draw_colour(255);
  s.object_label = s.data_type + "-" + s.model_number;
  print_panel_row(screen, 60, "Enhance menu                  ");
  print_panel_row(screen, 64, "G                             ");
  print_at(screen, 64, 185, s.object_label);
  print_at(screen, 64, 178, s.hide_show_string);
  print_panel_row(screen, 66, s.hide_show_string);
  print_panel_row(screen, 68, "h1   h2   h3       hp  ");
  print_panel_row(screen, 70, "p1   p2   p3       pp  ");
  print_panel_row(screen, 72, "hn1  hn2  hn3  pn1  pn2  pn3  ");
  print_panel_row(screen, 74, "sp1  cp1  mp1  sc1            ");
  print_panel_row(screen, 78, "    K K1 K2   J J1 J2   C     ");
  print_panel_row(screen, 80, "   SK SJ      F L P A         ");
  print_panel_row(screen, 82, "G  MG  MA                     ");
  print_panel_row(screen, 84, "SC SS    GP                   ");
  print_panel_row(screen, 86, "CV CLS         QT             ");
  screen.move_text_cursor(90, panel_column);
  screen.print_item("? ");
  s.command_string = line_input_text(p, AfterEnter::stay_on_row);
  screen.move_text_cursor(90, panel_column);
  screen.print_string("              ");
  return enhance_keyword_dispatch(p);
}

// "QT": "S" shows the menu again, any other key ends the program.
Entry enhance_quit(Program& p) {
  Store& s = p.store;
  print_panel_row(p.screen, 120, "NOTE VALUES for .cap files");
  print_panel_row(p.screen, 121, "S - SAVE    <enter> - exit ");
  s.quit_note_key = p.keyboard.wait_key();
  if (is_keyword(s.quit_note_key, "S")) {
    const std::string blanks(28, ' ');
    for (int row : {120, 121}) {
      p.screen.move_text_cursor(row, panel_column);
      p.screen.print_string(blanks);
    }
    return Entry::enhance_menu;
  }
  p.end_program();
}

}  // namespace velmor
