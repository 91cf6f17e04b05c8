// The lines of a hatch: for k = 0, 1, ... while k <= n, t = k / n in single precision and the
// line from the point at t of one screen edge to the point at t of the other, each end formed
// as (b - a) x t + a. Every line in drawing order (the plain way), or one line for each run of
// consecutive lines that set the same pixels (the quick way, found by search).
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/rounding.h"

namespace velmor {

// The most lines per direction a hatch may be asked for. One fill must stay quick wherever its
// corners lie: with a corner far off the screen, consecutive lines end on different pixels, so
// no run of them merges and every line is formed and clipped on its own. At this count such a
// fill takes a fraction of a second, at 2^24 lines from half a minute to minutes. The bound is
// for time alone: with a corner far off the screen, more lines may still set more pixels.
constexpr float largest_line_count = 65536.0f;

// Whether a hatch may be asked for n lines: a finite count up to the largest. A count of 0 or
// less is accepted and draws nothing.
inline bool line_count_fits(float n) {
  return std::isfinite(n) && n <= largest_line_count;
}

struct ScreenPoint {
  float x, y;
};

// One hatch line, its ends as the fill's working cells hold them.
struct HatchLine {
  float x1, y1, x2, y2;
};

// The first end on the edge from `a` to `b`, the second on the edge from `c` to `d`.
struct HatchEdges {
  ScreenPoint a, b, c, d;
};

// The line at t: (b - a) x t + a, in single precision, in exactly this order.
inline HatchLine line_at(float t, const HatchEdges& e) {
  return {(e.b.x - e.a.x) * t + e.a.x, (e.b.y - e.a.y) * t + e.a.y, (e.d.x - e.c.x) * t + e.c.x,
          (e.d.y - e.c.y) * t + e.c.y};
}

// The line number k of n: the counter runs in double precision, its single value is the step
// that t is divided from.
inline HatchLine line_number(double k, float n, const HatchEdges& e) {
  return line_at(static_cast<float>(k) / n, e);
}

// The last k the counter reaches for a count n > 0.
inline double last_line_number(float n) {
  return std::floor(static_cast<double>(n));
}

// Calls draw(step, line) for every line, k = 0, 1, ... while k <= n, for a count n > 0.
template <class Draw>
void for_each_hatch_line(const HatchEdges& e, float n, Draw draw) {
  const double last = n;
  for (double k = 0; k <= last; k += 1) {
    const auto step = static_cast<float>(k);
    draw(step, line_at(step / n, e));
  }
}

// ---- runs of lines that set the same pixels ----
//
// A line's pixels follow from its four ends rounded to whole pixels (half to even); a line with
// an end that is not finite sets none. As k grows each end only moves one way: k to its
// single value, the division by n > 0, the product with a fixed difference, the sum with a
// fixed corner and the rounding all keep the order of their arguments. So the lines that
// round alike are consecutive, and where one run of them ends can be found by search instead
// of by forming every line of it.

// The four ends of a line rounded half to even; infinities stay as they are.
struct RoundedEnds {
  double x1, y1, x2, y2;
  bool operator==(const RoundedEnds&) const = default;
};

inline RoundedEnds rounded_ends(const HatchLine& l) {
  return {std::nearbyint(static_cast<double>(l.x1)), std::nearbyint(static_cast<double>(l.y1)),
          std::nearbyint(static_cast<double>(l.x2)), std::nearbyint(static_cast<double>(l.y2))};
}

// Whether every line of the edges has finite ends that move one way with k: each edge's
// differences finite (which makes its corners finite too). Otherwise every line has an end
// that is an infinity or NaN (a difference that is not finite times t = 0 is NaN), and the
// hatch sets no pixel.
inline bool ends_move_one_way(const HatchEdges& e) {
  return std::isfinite(e.b.x - e.a.x) && std::isfinite(e.b.y - e.a.y) &&
         std::isfinite(e.d.x - e.c.x) && std::isfinite(e.d.y - e.c.y);
}

// Calls run(line, key) once for each run of consecutive lines whose `key(line)` is equal, in
// drawing order, with the first line of the run. `key` must keep equal lines equal and be the
// same for every line between two equal ones (rounded ends, for edges whose ends move one way).
// Short runs are stepped through line by line, as the plain way forms them; a run that goes on
// is followed by doubling strides and its end found by halving.
template <class Key, class Run>
void for_each_line_run(const HatchEdges& e, float n, Key key, Run run) {
  using K = decltype(key(HatchLine{}));
  constexpr int stepped = 8;  // lines looked at one by one before the strides start
  const double last = last_line_number(n);
  HatchLine first = line_number(0, n, e);
  K current = key(first);
  // Each pass follows the run that starts at `same`: `same` is its last line known, `beyond`
  // the first line not known to belong to it. A line found to differ is kept, with its key,
  // as the start of the next run.
  for (double same = 0;;) {
    bool differs = false;
    HatchLine next_line{};
    K next_key{};
    const auto look = [&](double j) {
      const HatchLine l = line_number(j, n, e);
      const K kj = key(l);
      if (kj == current) return true;
      next_line = l;
      next_key = kj;
      return false;
    };
    for (int i = 0; i < stepped && !differs && same < last; ++i) {
      if (look(same + 1)) {
        same += 1;
      } else {
        differs = true;
      }
    }
    double beyond = same + 1;
    if (!differs && same < last) {
      for (double stride = stepped;; stride *= 2) {
        const double j = same + stride;
        if (j > last) {
          beyond = last + 1;
          break;
        }
        if (!look(j)) {
          beyond = j;
          differs = true;
          break;
        }
        same = j;
      }
      while (beyond - same > 1) {
        const double mid = same + std::floor((beyond - same) / 2);
        if (look(mid)) {
          same = mid;
        } else {
          beyond = mid;
          differs = true;
        }
      }
    }
    run(first, current);
    // A run with no line found to differ went on to the last line. Otherwise the last line
    // found to differ lies right behind the run: it starts the next one.
    if (!differs) return;
    first = next_line;
    current = next_key;
    same = beyond;
  }
}

}  // namespace velmor
