// The keyword search of every text reader: reads text fields into file_line until it equals
// the keyword (test before read). Returns false when a read failed (the search stops at its
// first failed read instead of reading past the end again and again).
#pragma once

#include <string_view>

namespace velmor {

struct Program;

bool skip_to_keyword(Program& p, int file_number, std::string_view keyword);

// The first search of a file just opened: file_line is emptied first, so that the text an
// earlier search (in this or another file) stopped on can never satisfy it.
bool skip_to_keyword_from_start(Program& p, int file_number, std::string_view keyword);

}  // namespace velmor
