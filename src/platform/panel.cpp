#include "platform/panel.h"

#include "platform/screen.h"

namespace velmor {

void print_panel_row(Screen& screen, int row, std::string_view text) {
  screen.move_text_cursor(row, panel_column);
  screen.print_item(text);
  screen.new_line();
}

void print_prompt(Screen& screen, int row, std::string_view text) {
  screen.move_text_cursor(row, panel_column);
  screen.print_item(text);
  screen.print_item("? ");
}

void blank_panel_row(Screen& screen, int row) {
  screen.move_text_cursor(row, panel_column);
  screen.print_string("                              ");
}

}  // namespace velmor
