// The hatch fill: the lines of a plane drawn one by one, or one line for each run of lines that
// set the same pixels, handed to the program's fill engine.
#include "render/hatch_fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/fill_engine.h"
#include "platform/rounding.h"
#include "program.h"

namespace velmor {

namespace {

using Corners = std::array<ScreenPoint, 4>;

// The stored screen positions of the four corners; nullopt when one lies outside the point
// table (error 9 raised once, answered Yes).
std::optional<Corners> screen_corners(Store& s, const std::array<float, 4>& corner) {
  Corners out{};
  for (size_t c = 0; c < 4; ++c) {
    const auto point = round_to_int(corner[c], 0, 1001);
    if (!point) {
      s.errors->raise(9);
      return std::nullopt;
    }
    const auto i = static_cast<double>(*point);
    out[c] = {s.point_screen_x[i], s.point_screen_y[i]};
  }
  return out;
}

// The edge pairs of the two directions: first ends on a-b, second ends on c-d.
struct EdgePair {
  int a, b, c, d;
};
constexpr EdgePair first_direction{0, 1, 2, 3};   // edges 1-2 and 3-4
constexpr EdgePair second_direction{0, 2, 1, 3};  // edges 1-3 and 2-4

// The directions a fill draws, in order.
template <class Direction>
void for_each_direction(const Corners& q, HatchDirections directions, Direction direction) {
  for (const EdgePair& e : {first_direction, second_direction}) {
    direction(HatchEdges{q[e.a], q[e.b], q[e.c], q[e.d]});
    if (directions == HatchDirections::first_only) break;
  }
}

void keep_last_line(Store& s, float step, const HatchLine& l) {
  s.division_step = step;
  s.hatch_x1 = l.x1;
  s.hatch_y1 = l.y1;
  s.hatch_x2 = l.x2;
  s.hatch_y2 = l.y2;
}

// ---- the fill with its shortcuts ----

// Corners below this magnitude keep every end below 2^22 (rounded with round_small_float).
constexpr float small_reach = 1 << 21;

// One direction of the quick fill: a line for each run of lines that set the same pixels, the
// ones to draw handed to the fill engine.
void gather_direction(Screen& screen, FillEngine& engine, const HatchEdges& e, float n) {
  // Every line with an end that is not finite sets no pixel.
  if (!ends_move_one_way(e)) return;
  // Every end lies between two corners: with the corners well inside single precision's whole
  // numbers, so are the ends, and they round without further checks.
  const std::array<ScreenPoint, 4> corners{e.a, e.b, e.c, e.d};
  const bool small = std::all_of(corners.begin(), corners.end(), [](const ScreenPoint& c) {
    return std::fabs(c.x) < small_reach && std::fabs(c.y) < small_reach;
  });
  if (small) {
    const auto pixels = [](const HatchLine& l) {
      return PixelEnds{round_small_float(l.x1), round_small_float(l.y1), round_small_float(l.x2),
                       round_small_float(l.y2)};
    };
    for_each_line_run(e, n, pixels, [&](const HatchLine&, const PixelEnds& l) { engine.add(l); });
    return;
  }
  const ClipRect clip = screen.clip_rectangle();
  for_each_line_run(e, n, rounded_ends, [&](const HatchLine& l, const RoundedEnds&) {
    if (const auto pixels = whole_pixel_line(l.x1, l.y1, l.x2, l.y2)) {
      engine.add(*pixels);
    } else {
      // Far away: the screen takes this one as it is (it may draw nothing).
      screen.draw_line_in(clip, l.x1, l.y1, l.x2, l.y2);
    }
  });
}

// The last line of the fill, as the line-by-line drawing leaves it in the working cells.
void keep_last_line_of(Store& s, const Corners& q, float n, HatchDirections directions) {
  const double last = last_line_number(n);
  for_each_direction(q, directions, [&](const HatchEdges& e) {
    keep_last_line(s, static_cast<float>(last), line_number(last, n, e));
  });
}

void fill_with_shortcuts(Program& p, const Corners& q, float n, HatchDirections directions) {
  FillEngine& engine = p.fill_engine;
  engine.start_fill(p.screen, engine.mode().parallel_from_steps);
  for_each_direction(q, directions,
                     [&](const HatchEdges& e) { gather_direction(p.screen, engine, e, n); });
  keep_last_line_of(p.store, q, n, directions);
  engine.draw_fill();
  p.screen.frame_tick();
}

void fill_line_by_line(Program& p, const Corners& q, float n, HatchDirections directions) {
  for_each_direction(q, directions, [&](const HatchEdges& e) {
    for_each_hatch_line(e, n, [&](float step, const HatchLine& l) {
      keep_last_line(p.store, step, l);
      p.screen.draw_line(l.x1, l.y1, l.x2, l.y2);
    });
  });
}

}  // namespace

bool hatch_fill(Program& p, float corner_1, float corner_2, float corner_3, float corner_4,
                float line_count, HatchDirections directions) {
  Store& s = p.store;
  const auto q = screen_corners(s, {corner_1, corner_2, corner_3, corner_4});
  if (!q) return false;
  // A count of 0 would divide every t by zero, against a NaN count the loop never ends, and a
  // count above the largest could keep one fill going for minutes.
  if (!(line_count > 0.0f) || !line_count_fits(line_count)) return true;
  if (p.fill_engine.mode().shortcuts) {
    fill_with_shortcuts(p, *q, line_count, directions);
  } else {
    fill_line_by_line(p, *q, line_count, directions);
  }
  return true;
}

bool quad_outline(Program& p, float corner_1, float corner_2, float corner_3, float corner_4) {
  const auto q = screen_corners(p.store, {corner_1, corner_2, corner_3, corner_4});
  if (!q) return false;
  const Corners& c = *q;
  for (const auto& [from, to] :
       {std::pair{0, 2}, std::pair{1, 3}, std::pair{0, 1}, std::pair{2, 3}}) {
    p.screen.draw_line(c[from].x, c[from].y, c[to].x, c[to].y);
  }
  return true;
}

}  // namespace velmor
