// The painting commands' colour prompt, asked with the panel's ask_number (platform/panel.h)
// until the answer is a colour the command takes.
#pragma once

#include <string_view>

#include "platform/panel.h"
#include "program.h"

namespace velmor {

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
