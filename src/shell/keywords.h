// Menu keywords and data-type keys are accepted in exactly two forms: as written in upper case
// or all in lower case. "Cls" or "mPa" is no keyword.
#pragma once

#include <string_view>

namespace velmor {

// `keyword` is given in its upper-case form ("MPA", "X8").
bool is_keyword(std::string_view typed, std::string_view keyword);

}  // namespace velmor
