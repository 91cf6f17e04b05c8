// Lines on the screen. The pixels are those of stepping one pixel at a time along the longer
// axis from the first end, the other coordinate interpolated and rounded half away from zero.
// Only the steps whose major coordinate lies within the clip rectangle are taken, and the
// first of them is computed exactly, so a line to a far end (1e30 pixels) costs no more than
// one across the clip and sets exactly the pixels the full stepping would set there. All of it
// runs in 128-bit integers: no rounding error can move a pixel.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/screen.h"

namespace velmor {
namespace {

using Wide = __int128;
using UWide = unsigned __int128;

// Every quantity of the stepping (a difference of two ends, twice a remainder) then stays
// below 2^128. An end beyond it is out of reach of a single-precision picture anyway and is
// treated like an infinite one.
constexpr double farthest_end = 0x1p126;

std::optional<Wide> line_end(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= farthest_end) return std::nullopt;
  return static_cast<Wide>(std::nearbyint(v));  // ties to even; the range is checked above
}

UWide magnitude(Wide v) {
  return v < 0 ? static_cast<UWide>(-v) : static_cast<UWide>(v);
}

// a * b = q * n + r with 0 <= r < n, for a, b <= n < 2^127, without forming the product.
std::pair<UWide, UWide> multiply_divide(UWide a, UWide b, UWide n) {
  constexpr UWide small = UWide{1} << 63;
  if (a < small && b < small) return {a * b / n, a * b % n};
  UWide q = 0, r = 0;
  for (int bit = 127; bit >= 0; --bit) {
    q <<= 1;
    r <<= 1;
    if (r >= n) {
      r -= n;
      ++q;
    }
    if ((b >> bit) & 1) {
      r += a;
      if (r >= n) {
        r -= n;
        ++q;
      }
    }
  }
  return {q, r};
}

// One line with its longer (major) axis first: the ends, and the steps n = |major2 - major1|.
struct Steps {
  Wide major1, minor1, major2, minor2;
};

// The minor coordinate minor1 + sign * (q + r / n), rounded half away from zero.
Wide minor_at(const Steps& s, bool falling, UWide q, UWide r, UWide n) {
  Wide base = falling ? s.minor1 - static_cast<Wide>(q) : s.minor1 + static_cast<Wide>(q);
  UWide frac = r;  // the value is base + frac / n with 0 <= frac < n
  if (falling && r != 0) {
    base -= 1;
    frac = n - r;
  }
  const bool up = base >= 0 ? 2 * frac >= n : 2 * frac > n;
  return up ? base + 1 : base;
}

// Calls plot(major, minor) for each step whose major coordinate lies in [lo, hi].
template <class Plot>
void step_line(const Steps& s, Wide lo, Wide hi, Plot plot) {
  const UWide n = magnitude(s.major2 - s.major1);
  if (n == 0) {
    if (s.major1 >= lo && s.major1 <= hi) plot(s.major1, s.minor1);
    return;
  }
  const Wide dir = s.major2 > s.major1 ? 1 : -1;
  const Wide first = dir > 0 ? std::max(s.major1, lo) : std::min(s.major1, hi);
  const Wide last = dir > 0 ? std::min(s.major2, hi) : std::max(s.major2, lo);
  if (dir > 0 ? first > last : first < last) return;
  const bool falling = s.minor2 < s.minor1;
  const UWide rise = magnitude(s.minor2 - s.minor1);  // <= n
  auto [q, r] = multiply_divide(magnitude(first - s.major1), rise, n);
  for (Wide major = first;; major += dir) {
    plot(major, minor_at(s, falling, q, r, n));
    if (major == last) break;
    r += rise;
    if (r >= n) {
      r -= n;
      ++q;
    }
  }
}

}  // namespace

void Screen::draw_line(double x1, double y1, double x2, double y2) {
  const auto ax = line_end(x1), ay = line_end(y1), bx = line_end(x2), by = line_end(y2);
  if (!ax || !ay || !bx || !by) return tick();
  const auto colour = static_cast<uint8_t>(draw_colour_);
  auto set = [&](Wide x, Wide y) {
    pixels_[static_cast<size_t>(y) * screen_width + static_cast<size_t>(x)] = colour;
  };
  if (magnitude(*bx - *ax) >= magnitude(*by - *ay)) {
    step_line({*ax, *ay, *bx, *by}, clip_.x0, clip_.x1, [&](Wide x, Wide y) {
      if (y >= clip_.y0 && y <= clip_.y1) set(x, y);
    });
  } else {
    step_line({*ay, *ax, *by, *bx}, clip_.y0, clip_.y1, [&](Wide y, Wide x) {
      if (x >= clip_.x0 && x <= clip_.x1) set(x, y);
    });
  }
  tick();
}

}  // namespace velmor
