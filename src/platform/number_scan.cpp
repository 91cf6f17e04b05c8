// Conversion goes through the C library on a cleaned copy of the digits: glibc's strtof and
// strtod round correctly from the exact decimal value, so a field is rounded to float once
// (strtod followed by a cast to float would round twice and can miss by one unit). The "C"
// locale is used explicitly so that a locale set by a toolkit cannot change the decimal point.
#include "platform/number_scan.h"

#include <clocale>
#include <cmath>
#include <cstdlib>

namespace velmor {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

int digit_value(char c, int radix) {
  int v = -1;
  if (is_digit(c)) v = c - '0';
  if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  return v < radix ? v : -1;
}

// "0x" and the digits as hexadecimal, so that octal and binary values convert exactly too.
std::string to_hex(std::string_view digits, int radix) {
  if (radix == 16) return "0x" + std::string(digits);
  const int bits_per_digit = radix == 8 ? 3 : 1;
  std::string bits;
  for (char c : digits) {
    const int v = digit_value(c, radix);
    for (int b = bits_per_digit - 1; b >= 0; --b) bits += ((v >> b) & 1) ? '1' : '0';
  }
  bits.insert(0, (4 - bits.size() % 4) % 4, '0');
  std::string hex = "0x";
  for (size_t i = 0; i < bits.size(); i += 4) {
    const int v = (bits[i] - '0') * 8 + (bits[i + 1] - '0') * 4 + (bits[i + 2] - '0') * 2 +
                  (bits[i + 3] - '0');
    hex += "0123456789abcdef"[v];
  }
  return hex;
}

NumberScan scan_radix(std::string_view s) {
  const char letter = s[1];
  const int radix = (letter == 'H' || letter == 'h')   ? 16
                    : (letter == 'O' || letter == 'o') ? 8
                                                       : 2;
  size_t i = 2;
  while (i < s.size() && digit_value(s[i], radix) >= 0) ++i;
  NumberScan scan;
  scan.length = i;
  scan.has_digits = i > 2;
  if (scan.has_digits) scan.text = to_hex(s.substr(2, i - 2), radix);
  return scan;
}

bool is_radix_prefix(std::string_view s) {
  if (s.size() < 2 || s[0] != '&') return false;
  const char c = s[1];
  return c == 'H' || c == 'h' || c == 'O' || c == 'o' || c == 'B' || c == 'b';
}

void take_digits(std::string_view s, size_t& i, std::string& text, bool& any) {
  while (i < s.size() && is_digit(s[i])) {
    text += s[i++];
    any = true;
  }
}

locale_t c_locale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

}  // namespace

NumberScan scan_number(std::string_view s, bool radix_prefixes) {
  if (radix_prefixes && is_radix_prefix(s)) return scan_radix(s);
  std::string text;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) text += s[i++];
  bool digits = false;
  take_digits(s, i, text, digits);
  if (i < s.size() && s[i] == '.') {
    text += s[i++];
    take_digits(s, i, text, digits);
  }
  const bool exponent_letter =
      i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd');
  if (digits && exponent_letter) {
    std::string exponent = "e";
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponent += s[i++];
    bool exponent_digits = false;
    take_digits(s, i, exponent, exponent_digits);
    if (exponent_digits) text += exponent;
  }
  NumberScan scan;
  scan.length = i;
  scan.has_digits = digits;
  if (digits) scan.text = std::move(text);
  return scan;
}

std::optional<float> number_as_float(const NumberScan& scan) {
  const float v = strtof_l(scan.text.c_str(), nullptr, c_locale());
  if (std::isinf(v)) return std::nullopt;
  return v;
}

std::optional<double> number_as_double(const NumberScan& scan) {
  const double v = strtod_l(scan.text.c_str(), nullptr, c_locale());
  if (std::isinf(v)) return std::nullopt;
  return v;
}

}  // namespace velmor
