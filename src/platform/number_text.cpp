// The one text form of a number on the panel: 7 significant digits, a leading blank or minus
// sign, fixed notation while it stays short, else a mantissa and a two-digit exponent.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/screen.h"

namespace velmor {
namespace {

// digits d1 d2 ... dd stand for d1.d2...dd x 10^exponent.
std::string fixed_form(const std::string& digits, int exponent) {
  const int d = static_cast<int>(digits.size());
  if (exponent < 0) return "." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  const size_t whole = static_cast<size_t>(exponent) + 1;
  if (static_cast<size_t>(d) <= whole) return digits + std::string(whole - digits.size(), '0');
  return digits.substr(0, whole) + "." + digits.substr(whole);
}

std::string exponent_form(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  const std::string power = std::to_string(std::abs(exponent));
  text += exponent < 0 ? "E-" : "E+";
  if (power.size() < 2) text += '0';
  return text + power;
}

}  // namespace

// Not-a-number and the infinities have no digits; they print as words so the panel still
// shows that something overflowed.
std::string number_to_text(float value) {
  const std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return sign + "Inf";
  if (value == 0) return " 0";
  // The exact value of the float rounded to 7 significant digits: "d.dddddde+XX".
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(value)));
  std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 6);
  const int exponent = static_cast<int>(std::strtol(buf + 9, nullptr, 10));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int d = static_cast<int>(digits.size());
  if (exponent <= 6 && exponent - d >= -8) return sign + fixed_form(digits, exponent);
  return sign + exponent_form(digits, exponent);
}

}  // namespace velmor
