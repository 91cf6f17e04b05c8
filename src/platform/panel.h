// The text panel at the right of the screen: every menu row, prompt and message starts at
// column 172, and a row is blanked by printing 30 blanks over it.
#pragma once

#include <initializer_list>
#include <string_view>

namespace velmor {

class Screen;

constexpr int panel_column = 172;

// One item at the start of a panel row, then the end of the line.
void print_panel_row(Screen& screen, int row, std::string_view text);
// The prompt text and "? " at the start of a panel row; the answer is typed behind it.
void print_prompt(Screen& screen, int row, std::string_view text);
void blank_panel_row(Screen& screen, int row);
// A status row: the label, then the numbers in their text form, two blanks between them.
void print_status_row(Screen& screen, int row, std::string_view label,
                      std::initializer_list<float> values);

}  // namespace velmor
