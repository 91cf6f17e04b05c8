// The panel message of a run-time error and the wait for a key.
#pragma once

#include <string_view>

namespace velmor {

struct Program;

// The lower-case message of an error number ("unknow error" for numbers not in the table).
std::string_view error_message(int number);
// Shows the message at row 110 and "press spacebar" at row 111, waits for a key, blanks both.
void error_message_routine(Program& p);

}  // namespace velmor
