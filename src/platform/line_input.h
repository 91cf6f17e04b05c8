// The line editor: reads one typed value at the text cursor, echoing in the draw colour with
// a blinking cursor. Backspace removes, Tab pads to the next multiple of 8, Enter ends, extended
// keys are ignored. Refused keys are dropped silently.
#pragma once

#include <string>

namespace velmor {

struct Platform;

enum class AfterEnter { next_row, stay_on_row };

// A number: a key that would make the line no valid number prefix (sign, digits, one point,
// exponent E or D with its sign) is refused unechoed; an empty line gives 0.
float line_input_number(Platform& platform, AfterEnter after);
// A text: taken as typed; a comma only inside a double quote that opens the line, and the
// quotes are not part of the value.
std::string line_input_text(Platform& platform, AfterEnter after);

// Whether a typed line is a valid prefix of a number (exposed for tests).
bool is_number_prefix(std::string_view line);

}  // namespace velmor
