// The painting commands' prompts: the question at column 172 of a panel row followed by "? ",
// the answer typed behind it, and the cursor on the next row after Enter.
#pragma once

#include <string>
#include <string_view>

#include "platform/line_input.h"
#include "platform/panel.h"
#include "program.h"

namespace velmor {

inline float ask_number(Program& p, int row, std::string_view question) {
  print_prompt(p.screen, row, question);
  return line_input_number(p, AfterEnter::next_row);
}

inline std::string ask_text(Program& p, int row, std::string_view question) {
  print_prompt(p.screen, row, question);
  return line_input_text(p, AfterEnter::next_row);
}

enum class BlankAfter { never, each_answer };

// A colour answer from `lowest` to `highest`; anything else is asked again, without a message.
// Some commands blank the prompt row after every answer, the refused ones included.
inline float ask_colour(Program& p, int row, std::string_view question, float lowest, float highest,
                        BlankAfter blank = BlankAfter::never) {
  for (;;) {
    const float colour = ask_number(p, row, question);
    if (blank == BlankAfter::each_answer) blank_panel_row(p.screen, row);
    if (colour >= lowest && colour <= highest) return colour;
  }
}

}  // namespace velmor
