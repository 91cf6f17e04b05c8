/*
 * Accepts a typed word when it equals the keyword exactly or equals its all-lower-case form.
 */
#include "platform/keywords.h"

#include <algorithm>

namespace velmor {

namespace {

char ascii_lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool is_keyword(std::string_view typed, std::string_view keyword) {
  if (typed == keyword) return true;
  // Only the keyword side is lowered, so mixed case such as "mPa" never matches.
  return typed.size() == keyword.size() &&
         std::equal(typed.begin(), typed.end(), keyword.begin(),
                    [](char t, char k) { return t == ascii_lower(k); });
}

}  // namespace velmor
