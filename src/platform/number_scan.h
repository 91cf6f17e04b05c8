// The one reading of a typed number, shared by the number fields of text files and the number
// prompt: optional sign, digits with at most one point, an exponent after E, e, D or d with its
// own sign; in files also "&H", "&O" and "&B" followed by hexadecimal, octal or binary digits.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

struct NumberScan {
  size_t length = 0;        // characters of the input that belong to the number
  bool has_digits = false;  // false: the number reads as 0
  std::string text = "0";   // the value in the C library's syntax ("-1.5e+2", "0x1f")
};

// The longest prefix of `s` that fits the number syntax. An exponent letter and its sign are
// taken even when no exponent digit follows ("1E" is 1), as long as a mantissa digit came first.
NumberScan scan_number(std::string_view s, bool radix_prefixes);

// The scanned value rounded once, from its exact decimal (or binary) value, to float / double:
// nullopt when its magnitude is above the largest finite value of that type.
std::optional<float> number_as_float(const NumberScan& scan);
std::optional<double> number_as_double(const NumberScan& scan);

}  // namespace velmor
