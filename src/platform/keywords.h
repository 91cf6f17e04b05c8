// Menu keywords, data-type keys and single-key commands are accepted in exactly two forms: as
// written in upper case or all in lower case. "Cls" or "mPa" is no keyword. Keys are compared
// as whole strings: an extended key is NUL and a letter, so Down ("\0P") is never taken for "P".
#pragma once

#include <string_view>

namespace velmor {

// `keyword` is given in its upper-case form ("MPA", "X8").
bool is_keyword(std::string_view typed, std::string_view keyword);

}  // namespace velmor
