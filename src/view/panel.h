// The text panel's rows as the view prints them: everything at column 172.
#pragma once

#include <string_view>

#include "platform/screen.h"

namespace velmor {

constexpr int panel_column = 172;

// 30 blanks at column 172, then the cursor to the next row.
inline void blank_panel_row(Screen& screen, int row) {
  screen.move_text_cursor(row, panel_column);
  screen.print_string("                              ");
  screen.new_line();
}

// A prompt's text and "? ", the answer to be typed behind it.
inline void print_prompt(Screen& screen, int row, std::string_view text) {
  screen.move_text_cursor(row, panel_column);
  screen.print_string(text);
  screen.print_string("? ");
}

}  // namespace velmor
