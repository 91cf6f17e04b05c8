#include "shell/load_prompts.h"

#include <optional>

#include "platform/line_input.h"
#include "platform/panel.h"
#include "program.h"
#include "shell/keywords.h"
#include "shell/type_dispatch.h"

namespace velmor {

namespace {

bool is_leave(const std::string& answer) {
  return is_keyword(answer, "E");
}

std::string ask(Program& p, int row, std::string_view prompt) {
  print_prompt(p.screen, row, prompt);
  return line_input_text(p, AfterEnter::next_row);
}

}  // namespace

Entry load_command(Program& p) {
  Store& s = p.store;
  std::optional<Entry> loader;
  while (!loader) {
    blank_panel_row(p.screen, 106);
    s.data_type = ask(p, 106, "Data type ");
    loader = type_dispatch(p);
    if (!loader && is_leave(s.data_type)) {
      blank_panel_row(p.screen, 106);
      return Entry::main_menu;
    }
  }
  s.model_number = ask(p, 108, "number ");
  blank_panel_row(p.screen, 108);
  if (is_leave(s.model_number)) return Entry::main_menu;
  s.draw_mode = 2;
  return *loader;
}

Entry enhance_load_command(Program& p) {
  Store& s = p.store;
  std::optional<Entry> loader;
  while (!loader) {
    s.data_type = ask(p, 111, "Data type ");
    loader = type_dispatch(p);
    if (!loader && is_leave(s.data_type)) {
      blank_panel_row(p.screen, 111);
      return Entry::enhance_menu;
    }
  }
  s.model_number = ask(p, 113, "number ");
  blank_panel_row(p.screen, 113);
  if (is_leave(s.model_number)) return Entry::enhance_menu;
  if (s.reload_kind == 1) s.draw_mode = 1;
  if (s.reload_kind == 2) s.draw_mode = 2;
  return *loader;
}

}  // namespace velmor
