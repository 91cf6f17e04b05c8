// Every conversion of a stored number to an integer (indexes, colours, rows, record numbers)
// goes through these helpers: round half to even, and NaN, infinities and out-of-range values
// are reported instead of reaching an int conversion (which would be undefined behaviour).
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace velmor {

// Rounds half to even; nullopt when v is not finite or the result lies outside [lo, hi].
inline std::optional<int64_t> round_to_int(double v, int64_t lo, int64_t hi) {
  // Most values are whole numbers already: take them without the rounding call.
  if (v >= static_cast<double>(lo) && v <= static_cast<double>(hi)) {
    const auto whole = static_cast<int64_t>(v);
    if (static_cast<double>(whole) == v) return whole;
  }
  if (!std::isfinite(v)) return std::nullopt;
  // Compare before converting: a double far outside the range must never reach the cast.
  if (v < static_cast<double>(lo) - 0.5 || v > static_cast<double>(hi) + 0.5) return std::nullopt;
  // The default rounding mode is to nearest, ties to even. Below 2^51 adding and taking away
  // 2^52 + 2^51 rounds the same way, without the library call (the hatch fill rounds millions
  // of line ends).
  const double r = std::fabs(v) < 0x1p51 ? (v + 0x1.8p52) - 0x1.8p52 : std::nearbyint(v);
  if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) return std::nullopt;
  return static_cast<int64_t>(r);
}

// Rounds half to even a float whose magnitude the caller has checked to be below 2^22: adding
// and taking away 1.5 x 2^23 in single precision leaves the nearest whole number.
inline int32_t round_small_float(float v) {
  return static_cast<int32_t>((v + 0x1.8p23f) - 0x1.8p23f);
}

// Rounds half away from zero (the minor axis of a line); the caller guarantees the range.
inline int64_t round_half_away(double v) {
  return static_cast<int64_t>(std::round(v));
}

}  // namespace velmor
