/*
 * Each helper first moves the text cursor to the panel column of the given row and prints from
 * there; the ask functions print the prompt and then hand over to the line editor, which reads the
 * answer from wherever the prompt left the cursor.
 */
#include "platform/panel.h"

#include "platform/line_input.h"
#include "platform/platform.h"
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
  // The editor takes its row and starting column from the cursor here, so the echo begins right
  // after "? ".
  screen.print_item("? ");
}

void blank_panel_row(Screen& screen, int row) {
  screen.move_text_cursor(row, panel_column);
  screen.print_string("                              ");
}

float ask_number(Platform& platform, int row, std::string_view prompt) {
  print_prompt(platform.screen, row, prompt);
  return line_input_number(platform, AfterEnter::next_row);
}

std::string ask_text(Platform& platform, int row, std::string_view prompt) {
  print_prompt(platform.screen, row, prompt);
  return line_input_text(platform, AfterEnter::next_row);
}

void print_status_row(Screen& screen, int row, std::string_view label,
                      std::initializer_list<float> values) {
  screen.move_text_cursor(row, panel_column);
  screen.print_item(label);
  bool first = true;
  for (float v : values) {
    if (!first) screen.print_item("  ");
    screen.print_number(v);
    first = false;
  }
  screen.new_line();
}

}  // namespace velmor
