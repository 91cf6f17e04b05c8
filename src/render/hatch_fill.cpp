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

struct ScreenPoint {
  float x, y;
};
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

// One hatch line, its ends as the fill's working cells hold them.
struct HatchLine {
  float x1, y1, x2, y2;
};

// The k-th line between the edges a-b and c-d: (b - a) x t + a, in single precision.
HatchLine line_at(float t, ScreenPoint a, ScreenPoint b, ScreenPoint c, ScreenPoint d) {
  return {(b.x - a.x) * t + a.x, (b.y - a.y) * t + a.y, (d.x - c.x) * t + c.x,
          (d.y - c.y) * t + c.y};
}

// The edge pairs of the two directions: first ends on a-b, second ends on c-d.
struct EdgePair {
  int a, b, c, d;
};
constexpr EdgePair first_direction{0, 1, 2, 3};   // edges 1-2 and 3-4
constexpr EdgePair second_direction{0, 2, 1, 3};  // edges 1-3 and 2-4

// Calls draw(step, line) for every line of the fill in drawing order. The counter runs in
// double precision against the count; its single value is the step that t is divided from.
template <class Draw>
void for_each_line(const Corners& q, float n, HatchDirections directions, Draw draw) {
  const double last = n;
  for (const EdgePair& e : {first_direction, second_direction}) {
    for (double k = 0; k <= last; k += 1) {
      const auto step = static_cast<float>(k);
      draw(step, line_at(step / n, q[e.a], q[e.b], q[e.c], q[e.d]));
    }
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

// A line with whole-pixel ends, as the screen rounds them (half to even).
struct PixelLine {
  int64_t x1, y1, x2, y2;
  bool operator==(const PixelLine&) const = default;
};

// Ends within this reach are whole numbers the screen steps exactly; farther ends (and NaN) go
// to the screen as they are.
constexpr int64_t pixel_reach = int64_t{1} << 40;

// Corners below this magnitude keep every end below 2^22 (rounded with round_small_float).
constexpr float small_reach = 1 << 21;

std::optional<PixelLine> pixel_line(const HatchLine& l) {
  const auto x1 = round_to_int(l.x1, -pixel_reach, pixel_reach);
  const auto y1 = round_to_int(l.y1, -pixel_reach, pixel_reach);
  const auto x2 = round_to_int(l.x2, -pixel_reach, pixel_reach);
  const auto y2 = round_to_int(l.y2, -pixel_reach, pixel_reach);
  if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
  return PixelLine{*x1, *y1, *x2, *y2};
}

// The lines of one fill that set pixels, split by the axis they step along; each keeps the
// span of that axis it covers within the clip rectangle.
struct SpannedLine {
  PixelLine line;
  int from, to;
};
struct FillLines {
  std::vector<SpannedLine> along_x;  // |dx| >= |dy|: one pixel per column
  std::vector<SpannedLine> along_y;  // one pixel per row
  int64_t steps = 0;
  void clear() {
    along_x.clear();
    along_y.clear();
    steps = 0;
  }
};

// Every pixel of a line lies in the box of its rounded ends: a box outside the clip sets none.
void add_line(FillLines& lines, const PixelLine& l, const ClipRect& clip) {
  const int64_t left = std::min(l.x1, l.x2), right = std::max(l.x1, l.x2);
  const int64_t top = std::min(l.y1, l.y2), bottom = std::max(l.y1, l.y2);
  if (right < clip.x0 || left > clip.x1 || bottom < clip.y0 || top > clip.y1) return;
  const bool x_major = right - left >= bottom - top;
  const auto from = static_cast<int>(x_major ? std::max<int64_t>(left, clip.x0)
                                             : std::max<int64_t>(top, clip.y0));
  const auto to = static_cast<int>(x_major ? std::min<int64_t>(right, clip.x1)
                                           : std::min<int64_t>(bottom, clip.y1));
  (x_major ? lines.along_x : lines.along_y).push_back({l, from, to});
  lines.steps += to - from + 1;
}

void draw_pixel_line(Screen& screen, const ClipRect& band, const PixelLine& l) {
  screen.draw_line_in(band, static_cast<double>(l.x1), static_cast<double>(l.y1),
                      static_cast<double>(l.x2), static_cast<double>(l.y2));
}

// The lines stepping along one axis, drawn in bands of that axis: band b covers the columns
// (or rows) from + b x width .. from + (b + 1) x width - 1, and no two bands share a pixel.
struct BandedLines {
  const std::vector<SpannedLine>* lines;
  bool columns;
  int from, to, width;
  int count() const { return lines->empty() ? 0 : (to - from) / width + 1; }
  void draw(Screen& screen, int b) const {
    const ClipRect clip = screen.clip_rectangle();
    const int lo = from + b * width, hi = std::min(to, lo + width - 1);
    const ClipRect band =
        columns ? ClipRect{lo, clip.y0, hi, clip.y1} : ClipRect{clip.x0, lo, clip.x1, hi};
    for (const SpannedLine& l : *lines) {
      if (l.to >= lo && l.from <= hi) draw_pixel_line(screen, band, l.line);
    }
  }
};

// The lines of one family in bands `width` wide across the span they cover.
BandedLines bands_of(const std::vector<SpannedLine>& lines, bool columns, int width) {
  int from = 0, to = -1;
  if (!lines.empty()) {
    from = lines.front().from;
    to = lines.front().to;
    for (const SpannedLine& l : lines) {
      from = std::min(from, l.from);
      to = std::max(to, l.to);
    }
  }
  return {&lines, columns, from, to, std::max(1, width)};
}

// Bands for `threads` threads: a few per thread, so that a thread whose bands hold fewer lines
// takes more of them.
BandedLines bands_for_threads(const std::vector<SpannedLine>& lines, bool columns, int threads) {
  BandedLines bands = bands_of(lines, columns, 1);
  const int wanted = 4 * threads;
  bands.width = std::max(8, (bands.to - bands.from + 1 + wanted - 1) / wanted);
  return bands;
}

constexpr int row_band_height = 256;

// One fill's bands handed to the workers. A worker that wakes only after every band was taken
// finds none left and touches nothing.
struct BandRun {
  BandRun(std::function<void(int)> j, int c) : job(std::move(j)), count(c) {}
  std::function<void(int)> job;
  const int count;
  std::atomic<int> next{0};
  std::atomic<int> done{0};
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

  // Calls job(0) .. job(count - 1), spread over up to `helpers` workers and the calling thread;
  // returns when every call has returned. A worker the system does not run soon is not waited
  // for: the calling thread takes the bands it has not begun.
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
    draw_bands(*bands);
    // Only bands a worker is drawing right now are left: a short wait, spent awake.
    while (bands->done.load() != count) std::this_thread::yield();
  }

 private:
  void draw_bands(BandRun& bands) {
    for (int b = bands.next++; b < bands.count; b = bands.next++) {
      bands.job(b);
      ++bands.done;
    }
  }
  void serve(int index) {
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
      if (index >= wanted_) continue;
      const std::shared_ptr<BandRun> bands = current_;
      lock.unlock();
      draw_bands(*bands);
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::thread> threads_;
  std::shared_ptr<BandRun> current_;
  int wanted_ = 0;
  uint64_t generation_ = 0;
  bool stopping_ = false;
};

BandWorkers& band_workers() {
  static BandWorkers workers;
  return workers;
}

// Both families in bands on `threads` threads, the calling one included: first the lines along
// x in bands of columns, then, once every band of them is drawn, the lines along y in bands of
// rows. Within a family no two threads touch one pixel, and the families never overlap in time.
void draw_in_parallel(Screen& screen, const FillLines& lines, int threads) {
  for (const BandedLines& family : {bands_for_threads(lines.along_x, true, threads),
                                    bands_for_threads(lines.along_y, false, threads)}) {
    const int count = family.count();
    if (count == 0) continue;
    band_workers().run(std::min(threads, count) - 1, count,
                       [&screen, &family](int b) { family.draw(screen, b); });
  }
}

int thread_count(const HatchFillMode& mode) {
  if (mode.threads > 0) return mode.threads;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// The counts up to which the lines of one fill are gathered before drawing; a larger count
// is drawn line by line.
constexpr float largest_gathered_count = 1 << 16;

void fill_with_shortcuts(Program& p, const Corners& q, float n, HatchDirections directions) {
  Store& s = p.store;
  Screen& screen = p.screen;
  const ClipRect clip = screen.clip_rectangle();
  thread_local FillLines lines;
  lines.clear();
  std::optional<PixelLine> previous;
  float last_step = 0;
  HatchLine last_line{};
  // Every end lies between two corners: with the corners well inside single precision's whole
  // numbers, so are the ends, and they round without further checks.
  const bool small = std::all_of(q.begin(), q.end(), [](const ScreenPoint& c) {
    return std::fabs(c.x) < small_reach && std::fabs(c.y) < small_reach;
  });
  for_each_line(q, n, directions, [&](float step, const HatchLine& l) {
    last_step = step;
    last_line = l;
    const auto pixels = small ? PixelLine{round_small_float(l.x1), round_small_float(l.y1),
                                          round_small_float(l.x2), round_small_float(l.y2)}
                              : pixel_line(l);
    if (!pixels) {
      // Not finite or far away: the screen takes this one as it is (it may draw nothing).
      screen.draw_line_in(clip, l.x1, l.y1, l.x2, l.y2);
      previous.reset();
      return;
    }
    if (previous && *previous == *pixels) return;  // the same pixels again
    previous = pixels;
    add_line(lines, *pixels, clip);
  });
  keep_last_line(s, last_step, last_line);

  const HatchFillMode mode = current_mode;
  const int threads = thread_count(mode);
  if (threads > 1 && lines.steps >= mode.parallel_from_steps) {
    draw_in_parallel(screen, lines, threads);
  } else {
    // Lines along x write along rows; lines along y each cross many rows, and drawn a band of
    // rows at a time they stay within the cache.
    for (const SpannedLine& l : lines.along_x) draw_pixel_line(screen, clip, l.line);
    const BandedLines rows = bands_of(lines.along_y, false, row_band_height);
    for (int b = 0; b < rows.count(); ++b) rows.draw(screen, b);
  }
  screen.frame_tick();
}

void fill_line_by_line(Program& p, const Corners& q, float n, HatchDirections directions) {
  for_each_line(q, n, directions, [&](float step, const HatchLine& l) {
    keep_last_line(p.store, step, l);
    p.screen.draw_line(l.x1, l.y1, l.x2, l.y2);
  });
}

}  // namespace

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
  // A count of 0 would divide every t by zero, and against a NaN count the loop never ends.
  if (!(line_count > 0.0f) || !std::isfinite(line_count)) return true;
  if (current_mode.shortcuts && line_count <= largest_gathered_count) {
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
