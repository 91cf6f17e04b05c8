// The two prompt sequences that name a model before it is loaded: a data type (one of the 26
// keys) and a number. Both end at the loader of the type, or with "E" back at their menu.
#include <optional>

#include "entry_functions.h"
#include "platform/keywords.h"
#include "platform/panel.h"
#include "program.h"
#include "shell/type_dispatch.h"

namespace velmor {

namespace {

bool is_leave(const std::string& answer) {
  return is_keyword(answer, "E");
}

// The data type and number prompts at the rows of one menu. The loader for the typed type,
// or nullopt when "E" was answered at either prompt (the type prompt asks again for any other
// unknown type).
struct PromptRows {
  int type_row;
  int number_row;
  bool blank_type_row_first;  // the Main prompts blank their row before every ask
};

std::optional<Entry> ask_type_and_number(Program& p, const PromptRows& rows) {
  Store& s = p.store;
  std::optional<Entry> loader;
  while (!loader) {
    if (rows.blank_type_row_first) blank_panel_row(p.screen, rows.type_row);
    s.data_type = ask_text(p, rows.type_row, "Data type ");
    loader = type_dispatch(p);
    if (!loader && is_leave(s.data_type)) {
      blank_panel_row(p.screen, rows.type_row);
      return std::nullopt;
    }
  }
  s.model_number = ask_text(p, rows.number_row, "number ");
  blank_panel_row(p.screen, rows.number_row);
  if (is_leave(s.model_number)) return std::nullopt;
  return loader;
}

}  // namespace

// From the Main menu's "G": prompts at rows 106 and 108; a load lands on the current picture
// (draw_mode 2). "E" returns to main_menu.
Entry load_command(Program& p) {
  const std::optional<Entry> loader = ask_type_and_number(p, {106, 108, true});
  if (!loader) return Entry::main_menu;
  p.store.draw_mode = DrawMode::shown;
  return *loader;
}

// From the Enhance menu: prompts at rows 111 and 113; draw_mode follows reload_kind. "E"
// returns to enhance_menu.
Entry enhance_load_command(Program& p) {
  Store& s = p.store;
  const std::optional<Entry> loader = ask_type_and_number(p, {111, 113, false});
  if (!loader) return Entry::enhance_menu;
  if (s.reload_kind == ReloadKind::hidden) s.draw_mode = DrawMode::hidden;
  if (s.reload_kind == ReloadKind::typed_view) s.draw_mode = DrawMode::shown;
  return *loader;
}

}  // namespace velmor
