// Lines on the screen. The pixels are those of stepping one pixel at a time along the longer
// axis from the first end, the other coordinate interpolated and rounded half away from zero.
// Only the steps whose major coordinate lies within the clip rectangle are taken, and the
// first of them is computed exactly, so a line to a far end (1e30 pixels) costs no more than
// one across the clip and sets exactly the pixels the full stepping would set there. All of it
// runs in integers, no rounding error can move a pixel: 64-bit ones for ends within reach of
// the screen, 128-bit ones for far ends.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/rounding.h"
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

// The unsigned twin of each integer the stepping runs in (strict C++ has no make_unsigned for
// the 128-bit one).
template <class W>
struct unsigned_of;
template <>
struct unsigned_of<int64_t> {
  using type = uint64_t;
};
template <>
struct unsigned_of<Wide> {
  using type = UWide;
};
template <class W>
using unsigned_t = typename unsigned_of<W>::type;

// Ends within this reach keep every quantity of the stepping below 2^63.
constexpr Wide near_end = Wide{1} << 60;

template <class W>
auto magnitude(W v) {
  using U = unsigned_t<W>;
  return v < 0 ? static_cast<U>(-v) : static_cast<U>(v);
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
template <class W>
struct Steps {
  W major1, minor1, major2, minor2;
};

// The minor coordinate minor1 + sign * (q + r / n), rounded half away from zero.
template <class W, class U>
W minor_at(const Steps<W>& s, bool falling, U q, U r, U n) {
  W base = falling ? s.minor1 - static_cast<W>(q) : s.minor1 + static_cast<W>(q);
  U frac = r;  // the value is base + frac / n with 0 <= frac < n
  if (falling && r != 0) {
    base -= 1;
    frac = n - r;
  }
  const bool up = base >= 0 ? 2 * frac >= n : 2 * frac > n;
  return up ? base + 1 : base;
}

// Calls plot(major, minor) for each step whose major coordinate lies in [lo, hi].
template <class W, class Plot>
void step_line(const Steps<W>& s, W lo, W hi, Plot plot) {
  using U = unsigned_t<W>;
  const U n = magnitude(s.major2 - s.major1);
  if (n == 0) {
    if (s.major1 >= lo && s.major1 <= hi) plot(s.major1, s.minor1);
    return;
  }
  const W dir = s.major2 > s.major1 ? 1 : -1;
  const W first = dir > 0 ? std::max(s.major1, lo) : std::min(s.major1, hi);
  const W last = dir > 0 ? std::min(s.major2, hi) : std::max(s.major2, lo);
  if (dir > 0 ? first > last : first < last) return;
  const bool falling = s.minor2 < s.minor1;
  const U rise = magnitude(s.minor2 - s.minor1);  // <= n
  const auto [wide_q, wide_r] = multiply_divide(magnitude(first - s.major1), rise, n);
  U q = static_cast<U>(wide_q), r = static_cast<U>(wide_r);  // q, r <= n: they fit
  for (W major = first;; major += dir) {
    plot(major, minor_at(s, falling, q, r, n));
    if (major == last) break;
    r += rise;
    if (r >= n) {
      r -= n;
      ++q;
    }
  }
}

template <class W>
void draw_steps(W ax, W ay, W bx, W by, const ClipRect& clip, uint8_t colour,
                std::vector<uint8_t>& pixels) {
  auto set = [&](W x, W y) {
    pixels[static_cast<size_t>(y) * screen_width + static_cast<size_t>(x)] = colour;
  };
  if (magnitude(bx - ax) >= magnitude(by - ay)) {
    step_line<W>({ax, ay, bx, by}, clip.x0, clip.x1, [&](W x, W y) {
      if (y >= clip.y0 && y <= clip.y1) set(x, y);
    });
  } else {
    step_line<W>({ay, ax, by, bx}, clip.y0, clip.y1, [&](W y, W x) {
      if (x >= clip.x0 && x <= clip.x1) set(x, y);
    });
  }
}

void draw_clipped(double x1, double y1, double x2, double y2, const ClipRect& clip, uint8_t colour,
                  std::vector<uint8_t>& pixels) {
  const auto ax = line_end(x1), ay = line_end(y1), bx = line_end(x2), by = line_end(y2);
  if (!ax || !ay || !bx || !by) return;
  const auto near = [](Wide v) { return magnitude(v) < static_cast<UWide>(near_end); };
  if (near(*ax) && near(*ay) && near(*bx) && near(*by)) {
    draw_steps<int64_t>(static_cast<int64_t>(*ax), static_cast<int64_t>(*ay),
                        static_cast<int64_t>(*bx), static_cast<int64_t>(*by), clip, colour, pixels);
  } else {
    draw_steps<Wide>(*ax, *ay, *bx, *by, clip, colour, pixels);
  }
}

// ---- Banded drawing ----
// Many lines of one colour drawn in bands take a stepping of their own, for ends within
// quick_reach: the interpolated coordinate v is kept as the numerator of (2v + 1) / 2 over the
// steps (shifted by quick_offset so it stays positive) and its rounding advanced by one
// comparison per step. Rounding v + 1/2 down is rounding half away from zero for every v but
// the negative halves, which all fall outside the screen except v = -1/2: it rounds to -1,
// not 0, and is told by a zero remainder at 0.

constexpr int64_t quick_reach = int64_t{1} << 28;
constexpr int64_t quick_offset = int64_t{1} << 29;

struct QuickLine {
  int64_t major1, minor1, major2, minor2;
};

// One line with the major axis along x (x_major) or y, inside `clip`.
void quick_steps(const QuickLine& l, bool x_major, const ClipRect& clip, uint8_t colour,
                 uint8_t* pixels) {
  const int64_t lo = x_major ? clip.x0 : clip.y0, hi = x_major ? clip.x1 : clip.y1;
  const int64_t minor_lo = x_major ? clip.y0 : clip.x0, minor_hi = x_major ? clip.y1 : clip.x1;
  const auto at = [&](int64_t major, int64_t minor) {
    return x_major ? minor * screen_width + major : major * screen_width + minor;
  };
  const int64_t n = std::abs(l.major2 - l.major1);
  if (n == 0) {
    if (l.major1 >= lo && l.major1 <= hi && l.minor1 >= minor_lo && l.minor1 <= minor_hi) {
      pixels[at(l.major1, l.minor1)] = colour;
    }
    return;
  }
  const int64_t dir = l.major2 > l.major1 ? 1 : -1;
  const int64_t first = dir > 0 ? std::max(l.major1, lo) : std::min(l.major1, hi);
  const int64_t last = dir > 0 ? std::min(l.major2, hi) : std::max(l.major2, lo);
  if (dir > 0 ? first > last : first < last) return;
  const bool falling = l.minor2 < l.minor1;
  const int64_t rise = std::abs(l.minor2 - l.minor1);
  const int64_t two_n = 2 * n, step = 2 * rise;
  const int64_t count = std::abs(last - first) + 1;
  // (2v + 1) n at the step i, with v shifted by quick_offset: the minor coordinate and the
  // remainder of its rounding.
  const auto numerator = [&](int64_t i) {
    const int64_t moved = i * step;
    return 2 * (l.minor1 + quick_offset) * n + (falling ? -moved : moved) + n;
  };
  const int64_t i_first = std::abs(first - l.major1);
  const int64_t a = numerator(i_first);
  int64_t minor = a / two_n - quick_offset;
  int64_t rest = a % two_n;
  const int64_t minor_last = numerator(i_first + count - 1) / two_n - quick_offset;
  const int64_t minor_step = falling ? -1 : 1;

  const int64_t low = std::min(minor, minor_last), high = std::max(minor, minor_last);
  if (low >= std::max<int64_t>(minor_lo, 1) && high <= minor_hi) {
    // Every pixel inside: no test per step, and a level line is one run.
    int64_t p = at(first, minor);
    const int64_t along = x_major ? dir : dir * screen_width;
    const int64_t across = x_major ? minor_step * screen_width : minor_step;
    if (rise == 0 && x_major) {
      std::fill_n(pixels + (dir > 0 ? p : p - (count - 1)), count, colour);
      return;
    }
    // Counting the remainder upward for falling lines too: it wraps where the rounding steps.
    int64_t up = falling ? two_n - 1 - rest : rest;
    for (int64_t k = 0; k < count; ++k) {
      pixels[p] = colour;
      p += along;
      up += step;
      if (up >= two_n) {
        up -= two_n;
        p += across;
      }
    }
    return;
  }
  for (int64_t k = 0, major = first; k < count; ++k, major += dir) {
    if (minor >= minor_lo && minor <= minor_hi && !(minor == 0 && rest == 0)) {
      pixels[at(major, minor)] = colour;
    }
    if (falling) {
      rest -= step;
      if (rest < 0) {
        rest += two_n;
        --minor;
      }
    } else {
      rest += step;
      if (rest >= two_n) {
        rest -= two_n;
        ++minor;
      }
    }
  }
}

std::optional<int64_t> quick_end(double v) {
  return round_to_int(v, -quick_reach, quick_reach);
}

}  // namespace

void Screen::draw_line(double x1, double y1, double x2, double y2) {
  draw_clipped(x1, y1, x2, y2, clip_, static_cast<uint8_t>(draw_colour_), pixels_);
  tick();
}

void Screen::draw_line_in(const ClipRect& band, double x1, double y1, double x2, double y2) {
  const ClipRect both{std::max(clip_.x0, band.x0), std::max(clip_.y0, band.y0),
                      std::min(clip_.x1, band.x1), std::min(clip_.y1, band.y1)};
  if (both.x0 > both.x1 || both.y0 > both.y1) return;
  const auto colour = static_cast<uint8_t>(draw_colour_);
  const auto ax = quick_end(x1), ay = quick_end(y1), bx = quick_end(x2), by = quick_end(y2);
  if (!ax || !ay || !bx || !by) return draw_clipped(x1, y1, x2, y2, both, colour, pixels_);
  if (std::abs(*bx - *ax) >= std::abs(*by - *ay)) {
    quick_steps({*ax, *ay, *bx, *by}, true, both, colour, pixels_.data());
  } else {
    quick_steps({*ay, *ax, *by, *bx}, false, both, colour, pixels_.data());
  }
}

}  // namespace velmor
