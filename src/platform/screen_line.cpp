// Lines on the screen. The pixels are those of stepping one pixel at a time along the longer
// axis from the first end, the other coordinate interpolated and rounded half away from zero.
// Only the steps whose major coordinate lies within the clip rectangle are taken, and the
// first of them is computed exactly, so a line to a far end (1e30 pixels) costs no more than
// one across the clip and sets exactly the pixels the full stepping would set there. All of it
// runs in integers, no rounding error can move a pixel: 64-bit ones for ends within reach of
// the screen, 128-bit ones for far ends. Lines drawn in bands carry the rounding from step to
// step instead of forming it anew, with the same pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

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

// The same steps with the rounding carried from one step to the next, for many lines with far
// ends: v = minor1 +- (q + r / n) is kept as m = floor(v + 1/2) and h = 2n (v + 1/2 - m), with
// 0 <= h < 2n. Rounding half away from zero is m, except at a negative half (h = 0, m <= 0),
// which rounds to m - 1. The minor coordinate moves at most one a step and only one way, so a
// line that starts too far from [minor_lo, minor_hi] to reach it sets nothing, and the rest
// run in 64 bits but for h. plot(major, minor) is called for the steps inside the range.
template <class W, class Plot>
void carry_line(const Steps<W>& s, W lo, W hi, int64_t minor_lo, int64_t minor_hi, Plot plot) {
  using U = unsigned_t<W>;
  const U n = magnitude(s.major2 - s.major1);
  if (n == 0) {
    if (s.major1 >= lo && s.major1 <= hi && s.minor1 >= minor_lo && s.minor1 <= minor_hi) {
      plot(static_cast<int64_t>(s.major1), static_cast<int64_t>(s.minor1));
    }
    return;
  }
  const W dir = s.major2 > s.major1 ? 1 : -1;
  const W first = dir > 0 ? std::max(s.major1, lo) : std::min(s.major1, hi);
  const W last = dir > 0 ? std::min(s.major2, hi) : std::max(s.major2, lo);
  if (dir > 0 ? first > last : first < last) return;
  auto count = static_cast<int64_t>(dir > 0 ? last - first : first - last);  // steps after
  const bool falling = s.minor2 < s.minor1;
  const U rise = magnitude(s.minor2 - s.minor1);  // <= n
  const auto [wide_q, wide_r] = multiply_divide(magnitude(first - s.major1), rise, n);
  const U q = static_cast<U>(wide_q), r = static_cast<U>(wide_r);
  // v = base + frac / n with 0 <= frac < n.
  W base = falling ? s.minor1 - static_cast<W>(q) : s.minor1 + static_cast<W>(q);
  U frac = r;
  if (falling && r != 0) {
    base -= 1;
    frac = n - r;
  }
  // Every quantity below stays under 2n, which fits: n is below 2^127 (2^61 for 64 bits).
  U h;
  if (frac >= n - frac) {
    base += 1;
    h = frac - (n - frac);
  } else {
    h = frac + frac + n;
  }
  // The minor coordinates of the steps lie between base - 1 and base + count (rising), or
  // between base - count - 1 and base (falling).
  if (falling ? base < minor_lo || base - count - 1 > minor_hi
              : base - 1 > minor_hi || base + count < minor_lo) {
    return;
  }
  auto m = static_cast<int64_t>(base);  // within count + 1 of the range
  const U two_rise = rise + rise;
  const U two_rest = (n - rise) + (n - rise);  // 2n - 2 rise
  const auto step = static_cast<int64_t>(dir);
  for (auto major = static_cast<int64_t>(first);; major += step) {
    const int64_t minor = m <= 0 && h == 0 ? m - 1 : m;
    if (minor >= minor_lo && minor <= minor_hi) {
      plot(major, minor);
    } else if (falling ? minor < minor_lo : minor > minor_hi) {
      return;
    }
    if (count-- == 0) return;
    if (!falling) {
      const bool carry = h >= two_rest;
      h = carry ? h - two_rest : h + two_rise;
      m += carry;
    } else {
      const bool borrow = h < two_rise;
      h = borrow ? h + two_rest : h - two_rise;
      m -= borrow;
    }
  }
}

// The pixels of a line inside `clip`; with `carried`, by carry_line (the same pixels).
template <class W>
void draw_steps(W ax, W ay, W bx, W by, const ClipRect& clip, uint8_t colour,
                std::vector<uint8_t>& pixels, bool carried) {
  auto set = [&](W x, W y) {
    pixels[static_cast<size_t>(y) * screen_width + static_cast<size_t>(x)] = colour;
  };
  uint8_t* const at = pixels.data();
  if (magnitude(bx - ax) >= magnitude(by - ay)) {
    if (carried) {
      return carry_line<W>({ax, ay, bx, by}, clip.x0, clip.x1, clip.y0, clip.y1,
                           [&](int64_t x, int64_t y) { at[y * screen_width + x] = colour; });
    }
    step_line<W>({ax, ay, bx, by}, clip.x0, clip.x1, [&](W x, W y) {
      if (y >= clip.y0 && y <= clip.y1) set(x, y);
    });
  } else {
    if (carried) {
      return carry_line<W>({ay, ax, by, bx}, clip.y0, clip.y1, clip.x0, clip.x1,
                           [&](int64_t y, int64_t x) { at[y * screen_width + x] = colour; });
    }
    step_line<W>({ay, ax, by, bx}, clip.y0, clip.y1, [&](W y, W x) {
      if (x >= clip.x0 && x <= clip.x1) set(x, y);
    });
  }
}

// A line inside `clip`, ends rounded half to even. `carried` takes carry_line's stepping, which
// draws many lines with far ends faster; draw_line keeps the rounding formed at each step.
void draw_clipped(double x1, double y1, double x2, double y2, const ClipRect& clip, uint8_t colour,
                  std::vector<uint8_t>& pixels, bool carried = false) {
  const auto ax = line_end(x1), ay = line_end(y1), bx = line_end(x2), by = line_end(y2);
  if (!ax || !ay || !bx || !by) return;
  const auto near = [](Wide v) { return magnitude(v) < static_cast<UWide>(near_end); };
  if (near(*ax) && near(*ay) && near(*bx) && near(*by)) {
    draw_steps<int64_t>(static_cast<int64_t>(*ax), static_cast<int64_t>(*ay),
                        static_cast<int64_t>(*bx), static_cast<int64_t>(*by), clip, colour, pixels,
                        carried);
  } else {
    draw_steps<Wide>(*ax, *ay, *bx, *by, clip, colour, pixels, carried);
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

int64_t floor_div(int64_t a, int64_t b) {  // b > 0
  return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}
int64_t ceil_div(int64_t a, int64_t b) {  // b > 0
  return -floor_div(-a, b);
}

// The steps of one line that set pixels inside a clip: `count` steps from the major coordinate
// `first` in direction `dir`, the minor coordinate starting at `minor` with the remainder
// `rest` of its rounding (out of two_n), which moves by `step` a step (down when `falling`).
struct Walk {
  int64_t first, count, dir;
  int64_t minor, rest, two_n, step;
  bool falling;
  bool reaches_zero;  // the minor coordinate comes to 0, where -1/2 is no pixel
};

std::optional<Walk> walk_of(int64_t major1, int64_t minor1, int64_t major2, int64_t minor2,
                            int64_t lo, int64_t hi, int64_t minor_lo, int64_t minor_hi) {
  const int64_t n = std::abs(major2 - major1);
  if (n == 0) {
    if (major1 < lo || major1 > hi || minor1 < minor_lo || minor1 > minor_hi) return std::nullopt;
    return Walk{major1, 1, 1, minor1, 0, 2, 0, false, false};
  }
  const int64_t dir = major2 > major1 ? 1 : -1;
  const bool falling = minor2 < minor1;
  const int64_t two_n = 2 * n, step = 2 * std::abs(minor2 - minor1);
  // (2v + 1) n at the step i, v shifted by quick_offset: its quotient by 2n is the minor
  // coordinate (shifted), its remainder that of the rounding. The minor coordinate is at least
  // m from the first step where it reaches above(m), and at most m before it reaches
  // above(m + 1).
  const int64_t start = 2 * (minor1 + quick_offset) * n + n;
  const auto numerator = [&](int64_t i) { return falling ? start - i * step : start + i * step; };
  const auto above = [&](int64_t m) { return two_n * (m + quick_offset); };

  // Steps whose major coordinate lies inside ...
  int64_t i_from = std::max<int64_t>(0, dir > 0 ? lo - major1 : major1 - hi);
  int64_t i_to = std::min<int64_t>(n, dir > 0 ? hi - major1 : major1 - lo);
  // ... and whose minor coordinate does.
  if (step == 0) {
    const int64_t minor = start / two_n - quick_offset;
    if (minor < minor_lo || minor > minor_hi) return std::nullopt;
  } else if (!falling) {
    i_from = std::max(i_from, ceil_div(above(minor_lo) - start, step));
    i_to = std::min(i_to, ceil_div(above(minor_hi + 1) - start, step) - 1);
  } else {
    i_from = std::max(i_from, floor_div(start - above(minor_hi + 1), step) + 1);
    i_to = std::min(i_to, floor_div(start - above(minor_lo), step));
  }
  if (i_from > i_to) return std::nullopt;
  const int64_t a = numerator(i_from);
  const int64_t minor = a / two_n - quick_offset;
  const int64_t last_minor = numerator(i_to) / two_n - quick_offset;
  return Walk{major1 + dir * i_from,
              i_to - i_from + 1,
              dir,
              minor,
              a % two_n,
              two_n,
              step,
              falling,
              std::min(minor, last_minor) <= 0};
}

// The steps of a walk, one after the other.
template <class At>
void take_walk(const Walk& w, At at, int64_t along, int64_t across, uint8_t colour,
               uint8_t* pixels) {
  if (!w.reaches_zero) {
    int64_t p = at(w.first, w.minor);
    // Counting the remainder upward for falling lines too: it wraps where the rounding steps.
    int64_t up = w.falling ? w.two_n - 1 - w.rest : w.rest;
    const int64_t turn = w.falling ? -across : across;
    for (int64_t k = 0; k < w.count; ++k) {
      pixels[p] = colour;
      p += along;
      up += w.step;
      if (up >= w.two_n) {
        up -= w.two_n;
        p += turn;
      }
    }
    return;
  }
  int64_t minor = w.minor, rest = w.rest;
  for (int64_t k = 0, major = w.first; k < w.count; ++k, major += w.dir) {
    if (!(minor == 0 && rest == 0)) pixels[at(major, minor)] = colour;
    if (w.falling) {
      rest -= w.step;
      if (rest < 0) {
        rest += w.two_n;
        --minor;
      }
    } else {
      rest += w.step;
      if (rest >= w.two_n) {
        rest -= w.two_n;
        ++minor;
      }
    }
  }
}

// Lines from whole-pixel ends inside `clip`; ends beyond quick_reach take the common stepping.
void quick_lines(std::span<const PixelEnds> lines, const ClipRect& clip, uint8_t colour,
                 std::vector<uint8_t>& screen_pixels) {
  uint8_t* const pixels = screen_pixels.data();
  const auto along_x = [](int64_t x, int64_t y) { return y * screen_width + x; };
  const auto along_y = [](int64_t y, int64_t x) { return y * screen_width + x; };
  for (const PixelEnds& l : lines) {
    if (std::max({std::abs(l.x1), std::abs(l.y1), std::abs(l.x2), std::abs(l.y2)}) > quick_reach) {
      draw_clipped(static_cast<double>(l.x1), static_cast<double>(l.y1), static_cast<double>(l.x2),
                   static_cast<double>(l.y2), clip, colour, screen_pixels, true);
      continue;
    }
    if (std::max(l.x1, l.x2) < clip.x0 || std::min(l.x1, l.x2) > clip.x1 ||
        std::max(l.y1, l.y2) < clip.y0 || std::min(l.y1, l.y2) > clip.y1) {
      continue;  // every pixel lies in the box of the ends
    }
    if (std::abs(l.x2 - l.x1) >= std::abs(l.y2 - l.y1)) {
      const auto w = walk_of(l.x1, l.y1, l.x2, l.y2, clip.x0, clip.x1, clip.y0, clip.y1);
      if (!w) continue;
      if (w->step == 0 && !w->reaches_zero) {  // a level line: one run
        const int64_t p = along_x(w->first, w->minor);
        std::fill_n(pixels + (w->dir > 0 ? p : p - (w->count - 1)), w->count, colour);
        continue;
      }
      take_walk(*w, along_x, w->dir, screen_width, colour, pixels);
      continue;
    }
    const auto w = walk_of(l.y1, l.x1, l.y2, l.x2, clip.y0, clip.y1, clip.x0, clip.x1);
    if (w) take_walk(*w, along_y, w->dir * screen_width, 1, colour, pixels);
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

ClipRect Screen::band_in_clip(const ClipRect& band) const {
  return {std::max(clip_.x0, band.x0), std::max(clip_.y0, band.y0), std::min(clip_.x1, band.x1),
          std::min(clip_.y1, band.y1)};
}

void Screen::draw_line_in(const ClipRect& band, double x1, double y1, double x2, double y2) {
  const ClipRect both = band_in_clip(band);
  if (both.x0 > both.x1 || both.y0 > both.y1) return;
  const auto ax = quick_end(x1), ay = quick_end(y1), bx = quick_end(x2), by = quick_end(y2);
  if (!ax || !ay || !bx || !by) {
    return draw_clipped(x1, y1, x2, y2, both, static_cast<uint8_t>(draw_colour_), pixels_, true);
  }
  const PixelEnds line{*ax, *ay, *bx, *by};
  quick_lines({&line, 1}, both, static_cast<uint8_t>(draw_colour_), pixels_);
}

void Screen::draw_lines_in(const ClipRect& band, std::span<const PixelEnds> lines) {
  const ClipRect both = band_in_clip(band);
  if (both.x0 > both.x1 || both.y0 > both.y1) return;
  quick_lines(lines, both, static_cast<uint8_t>(draw_colour_), pixels_);
}

}  // namespace velmor
