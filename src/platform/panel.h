// The text panel at the right of the screen: every menu row, prompt and message starts at
// column 172, and a row is blanked by printing 30 blanks over it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmor {

class Screen;
struct Platform;

constexpr int panel_column = 172;

// One item at the start of a panel row, then the end of the line.
void print_panel_row(Screen& screen, int row, std::string_view text);
// The prompt text and "? " at the start of a panel row; the answer is typed behind it.
void print_prompt(Screen& screen, int row, std::string_view text);
void blank_panel_row(Screen& screen, int row);
// A question asked at a panel row: the prompt with its "? ", the answer typed behind it (the
// line editor's rules for a number or a text), the cursor on the next row after Enter. The row
// stays as it is; a caller that wants it blank blanks it.
float ask_number(Platform& platform, int row, std::string_view prompt);
std::string ask_text(Platform& platform, int row, std::string_view prompt);
// A status row: the label, then the numbers in their text form, two blanks between them.
void print_status_row(Screen& screen, int row, std::string_view label,
                      std::initializer_list<float> values);

}  // namespace velmor
