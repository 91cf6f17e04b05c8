#include "render/hatch_fill.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/rounding.h"
#include "program.h"

namespace velmor {

namespace {

HatchFillMode current_mode;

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

// Ends within this reach are whole numbers the screen steps exactly; farther ends (and NaN) go
// to the screen as they are.
constexpr int64_t pixel_reach = int64_t{1} << 28;

// Corners below this magnitude keep every end below 2^22 (rounded with round_small_float).
constexpr float small_reach = 1 << 21;

std::optional<PixelEnds> pixel_line(const HatchLine& l) {
  const auto x1 = round_to_int(l.x1, -pixel_reach, pixel_reach);
  const auto y1 = round_to_int(l.y1, -pixel_reach, pixel_reach);
  const auto x2 = round_to_int(l.x2, -pixel_reach, pixel_reach);
  const auto y2 = round_to_int(l.y2, -pixel_reach, pixel_reach);
  if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
  return PixelEnds{*x1, *y1, *x2, *y2};
}

// The lines of one fill that set pixels, the rows they can reach within the clip rectangle,
// and the number of steps the screen takes for them.
struct FillLines {
  std::vector<PixelEnds> lines;
  int64_t steps = 0;
  int top = 0, bottom = -1;
  void clear() {
    lines.clear();
    steps = 0;
    top = 0;
    bottom = -1;
  }
};

// Every pixel of a line lies in the box of its rounded ends: a box outside the clip sets none.
void add_line(FillLines& f, const PixelEnds& l, const ClipRect& clip) {
  const int64_t left = std::min(l.x1, l.x2), right = std::max(l.x1, l.x2);
  const int64_t top = std::min(l.y1, l.y2), bottom = std::max(l.y1, l.y2);
  if (right < clip.x0 || left > clip.x1 || bottom < clip.y0 || top > clip.y1) return;
  const auto row_from = static_cast<int>(std::max<int64_t>(top, clip.y0));
  const auto row_to = static_cast<int>(std::min<int64_t>(bottom, clip.y1));
  const bool along_x = right - left >= bottom - top;
  f.steps += along_x ? std::min<int64_t>(right, clip.x1) - std::max<int64_t>(left, clip.x0) + 1
                     : row_to - row_from + 1;
  f.top = f.lines.empty() ? row_from : std::min(f.top, row_from);
  f.bottom = f.lines.empty() ? row_to : std::max(f.bottom, row_to);
  f.lines.push_back(l);
}

// The rows of a fill in bands: band b covers the rows top + b x height .. top + (b + 1) x
// height - 1 and gets the part of every line that falls in them. No two bands share a pixel,
// and a band's rows stay in the cache while the lines cross them.
struct RowBands {
  const FillLines* fill;
  int height;
  int count() const { return fill->lines.empty() ? 0 : (fill->bottom - fill->top) / height + 1; }
  void draw(Screen& screen, int b) const {
    const ClipRect clip = screen.clip_rectangle();
    const int lo = fill->top + b * height, hi = std::min(fill->bottom, lo + height - 1);
    screen.draw_lines_in({clip.x0, lo, clip.x1, hi}, fill->lines);
  }
};

constexpr int row_band_height = 256;

// One fill's bands handed to the workers. A worker that wakes only after every band was taken
// finds none left and touches nothing.
struct BandRun {
  BandRun(std::function<void(int)> j, int c)
      : job(std::move(j)), count(c), taken(std::make_unique<std::atomic<bool>[]>(c)) {}
  std::function<void(int)> job;
  const int count;
  std::unique_ptr<std::atomic<bool>[]> taken;
  std::atomic<int> done{0};

  bool take(int b) { return !taken[b].exchange(true); }
  // Band `own` first: the same rows stay with the same thread from one fill to the next, and
  // in its cache. Then any band nobody has begun.
  void draw(int own) {
    if (own < count && take(own)) draw_band(own);
    for (int b = 0; b < count; ++b) {
      if (!taken[b].load() && take(b)) draw_band(b);
    }
  }
  void draw_band(int b) {
    job(b);
    ++done;
  }
};

// Threads that draw the bands of a fill. Between fills they wait; they touch the screen only
// while the fill that handed them bands waits for its bands to be drawn.
class BandWorkers {
 public:
  BandWorkers() = default;
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;
  ~BandWorkers() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  // Calls job(0) .. job(count - 1), spread over up to `helpers` workers and the calling thread
  // (band 0 for the calling thread, band w + 1 for worker w, then whatever is left); returns
  // when every call has returned. A worker the system does not run soon is not waited for:
  // the others take the bands it has not begun.
  void run(int helpers, int count, std::function<void(int)> job) {
    while (static_cast<int>(threads_.size()) < helpers) {
      threads_.emplace_back([this, index = static_cast<int>(threads_.size())] { serve(index); });
    }
    const auto bands = std::make_shared<BandRun>(std::move(job), count);
    {
      std::lock_guard lock(mutex_);
      current_ = bands;
      wanted_ = helpers;
      ++generation_;
    }
    if (helpers > 0) wake_.notify_all();
    bands->draw(0);
    // Only bands a worker is drawing right now are left: a short wait, spent awake.
    while (bands->done.load() != count) std::this_thread::yield();
  }

 private:
  void serve(int index) {
    uint64_t seen = 0;
    for (;;) {
      // A render fills plane after plane: look out for the next bands a moment before sleeping.
      for (int look = 0; look < 2000 && generation_ == seen && !stopping_; ++look) {
        std::this_thread::yield();
      }
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
      if (index >= wanted_) continue;
      const std::shared_ptr<BandRun> bands = current_;
      lock.unlock();
      bands->draw(index + 1);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::thread> threads_;
  std::shared_ptr<BandRun> current_;
  int wanted_ = 0;
  // Changed under the mutex, read without it while a worker looks out for bands.
  std::atomic<uint64_t> generation_{0};
  std::atomic<bool> stopping_{false};
};

BandWorkers& band_workers() {
  static BandWorkers workers;
  return workers;
}

// One band for each of `threads` threads, the calling one included.
void draw_in_parallel(Screen& screen, const FillLines& lines, int threads) {
  const RowBands bands{&lines, std::max(8, (lines.bottom - lines.top + threads) / threads)};
  const int count = bands.count();
  band_workers().run(std::min(threads, count) - 1, count,
                     [&screen, &bands](int b) { bands.draw(screen, b); });
}

int thread_count(const HatchFillMode& mode) {
  if (mode.threads > 0) return mode.threads;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// The rows of `lines` in bands, on several threads when they are many.
void draw_gathered(Screen& screen, const FillLines& lines, int64_t parallel_from_steps) {
  const HatchFillMode mode = current_mode;
  const int threads = thread_count(mode);
  if (threads > 1 && lines.steps >= parallel_from_steps) {
    draw_in_parallel(screen, lines, threads);
  } else {
    const RowBands bands{&lines, row_band_height};
    for (int b = 0; b < bands.count(); ++b) bands.draw(screen, b);
  }
}

// Gathered lines drawn and let go once they are this many, so that a fill of millions of
// distinct lines (a quadrilateral far larger than the screen) keeps no more in memory.
constexpr size_t most_gathered_lines = size_t{1} << 16;

// One direction of the quick fill: a line for each run of lines that set the same pixels, the
// ones to draw gathered in `lines`.
void gather_direction(Screen& screen, const HatchEdges& e, float n, FillLines& lines,
                      int64_t parallel_from_steps) {
  const ClipRect clip = screen.clip_rectangle();
  // Every line with an end that is not finite sets no pixel.
  if (!ends_move_one_way(e)) return;
  const auto gather = [&](const PixelEnds& l) {
    add_line(lines, l, clip);
    if (lines.lines.size() >= most_gathered_lines) {
      draw_gathered(screen, lines, parallel_from_steps);
      lines.clear();
    }
  };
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
    for_each_line_run(e, n, pixels, [&](const HatchLine&, const PixelEnds& l) { gather(l); });
    return;
  }
  for_each_line_run(e, n, rounded_ends, [&](const HatchLine& l, const RoundedEnds&) {
    if (const auto pixels = pixel_line(l)) {
      gather(*pixels);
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
  Screen& screen = p.screen;
  const int64_t parallel_from_steps = current_mode.parallel_from_steps;
  thread_local FillLines lines;
  lines.clear();
  for_each_direction(q, directions, [&](const HatchEdges& e) {
    gather_direction(screen, e, n, lines, parallel_from_steps);
  });
  keep_last_line_of(p.store, q, n, directions);
  draw_gathered(screen, lines, parallel_from_steps);
  screen.frame_tick();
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

void BandedLines::add(float x1, float y1, float x2, float y2) {
  taken_ = true;
  const auto pixels = pixel_line({x1, y1, x2, y2});
  if (!pixels) {
    screen_.draw_line_in(screen_.clip_rectangle(), x1, y1, x2, y2);
    return;
  }
  lines_.push_back(*pixels);
}

void BandedLines::draw(bool tick) {
  if (!taken_) return;
  const ClipRect clip = screen_.clip_rectangle();
  thread_local FillLines gathered;
  gathered.clear();
  for (const PixelEnds& l : lines_) add_line(gathered, l, clip);
  draw_gathered(screen_, gathered,
                std::min(parallel_from_steps_, current_mode.parallel_from_steps));
  lines_.clear();
  taken_ = false;
  if (tick) screen_.frame_tick();
}

void set_hatch_fill_mode(const HatchFillMode& mode) {
  current_mode = mode;
}

HatchFillMode hatch_fill_mode() {
  return current_mode;
}

bool hatch_fill(Program& p, float corner_1, float corner_2, float corner_3, float corner_4,
                float line_count, HatchDirections directions) {
  Store& s = p.store;
  const auto q = screen_corners(s, {corner_1, corner_2, corner_3, corner_4});
  if (!q) return false;
  // A count of 0 would divide every t by zero, against a NaN count the loop never ends, and
  // from the limit on the counter could not reach the count.
  if (!(line_count > 0.0f) || !line_count_fits(line_count)) return true;
  if (current_mode.shortcuts) {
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
