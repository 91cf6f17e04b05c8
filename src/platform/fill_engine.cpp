// The fill engine: the lines of a fill gathered with the rows they reach, then drawn band by
// band of rows, on the band workers when they are many.
#include "platform/fill_engine.h"

#include <algorithm>
#include <thread>

#include "platform/rounding.h"

namespace velmor {

namespace {

// Ends within this reach are whole numbers the screen steps exactly; farther ends (and NaN) go
// to the screen as they are.
constexpr int64_t pixel_reach = int64_t{1} << 28;

// The height of the bands a fill on one thread is drawn in: a band's rows stay in the cache
// while the lines cross them.
constexpr int row_band_height = 256;

int thread_count(const FillMode& mode) {
  if (mode.threads > 0) return mode.threads;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

std::optional<PixelEnds> whole_pixel_line(float x1, float y1, float x2, float y2) {
  const auto ax = round_to_int(x1, -pixel_reach, pixel_reach);
  const auto ay = round_to_int(y1, -pixel_reach, pixel_reach);
  const auto bx = round_to_int(x2, -pixel_reach, pixel_reach);
  const auto by = round_to_int(y2, -pixel_reach, pixel_reach);
  if (!ax || !ay || !bx || !by) return std::nullopt;
  return PixelEnds{*ax, *ay, *bx, *by};
}

void FillEngine::FillLines::clear() {
  lines.clear();
  steps = 0;
  top = 0;
  bottom = -1;
}

// Every pixel of a line lies in the box of its rounded ends: a box outside the clip sets none.
void FillEngine::FillLines::add(const PixelEnds& l, const ClipRect& clip) {
  const int64_t left = std::min(l.x1, l.x2), right = std::max(l.x1, l.x2);
  const int64_t high = std::min(l.y1, l.y2), low = std::max(l.y1, l.y2);
  if (right < clip.x0 || left > clip.x1 || low < clip.y0 || high > clip.y1) return;
  const auto row_from = static_cast<int>(std::max<int64_t>(high, clip.y0));
  const auto row_to = static_cast<int>(std::min<int64_t>(low, clip.y1));
  const bool along_x = right - left >= low - high;
  steps += along_x ? std::min<int64_t>(right, clip.x1) - std::max<int64_t>(left, clip.x0) + 1
                   : row_to - row_from + 1;
  top = lines.empty() ? row_from : std::min(top, row_from);
  bottom = lines.empty() ? row_to : std::max(bottom, row_to);
  lines.push_back(l);
}

void FillEngine::start_fill(Screen& screen, int64_t parallel_from_steps) {
  screen_ = &screen;
  clip_ = screen.clip_rectangle();
  parallel_from_steps_ = parallel_from_steps;
  lines_.clear();
}

void FillEngine::add(const PixelEnds& line) {
  lines_.add(line, clip_);
  if (lines_.lines.size() >= most_gathered_lines) {
    draw_in_bands();
    lines_.clear();
  }
}

void FillEngine::draw_fill() {
  draw_in_bands();
  lines_.clear();
}

namespace {

// The rows of a fill in bands: band b covers the rows top + b x height .. top + (b + 1) x
// height - 1 and gets the part of every line that falls in them. No two bands share a pixel.
struct RowBands {
  const std::vector<PixelEnds>* lines;
  int top, bottom;
  int height;
  int count() const { return lines->empty() ? 0 : (bottom - top) / height + 1; }
  void draw(Screen& screen, const ClipRect& clip, int b) const {
    const int lo = top + b * height, hi = std::min(bottom, lo + height - 1);
    screen.draw_lines_in({clip.x0, lo, clip.x1, hi}, *lines);
  }
};

}  // namespace

// The rows of the gathered lines in bands, on several threads when they are many.
void FillEngine::draw_in_bands() {
  const int threads = thread_count(mode_);
  if (threads > 1 && lines_.steps >= parallel_from_steps_) {
    draw_in_parallel(threads);
    return;
  }
  const RowBands bands{&lines_.lines, lines_.top, lines_.bottom, row_band_height};
  for (int b = 0; b < bands.count(); ++b) bands.draw(*screen_, clip_, b);
}

// One band for each of `threads` threads, the calling one included. The workers touch the
// screen only while this call waits for them.
void FillEngine::draw_in_parallel(int threads) {
  const RowBands bands{&lines_.lines, lines_.top, lines_.bottom,
                       std::max(8, (lines_.bottom - lines_.top + threads) / threads)};
  const int count = bands.count();
  Screen& screen = *screen_;
  const ClipRect clip = clip_;
  workers_.run(std::min(threads, count) - 1, count,
               [&screen, &bands, &clip](int b) { bands.draw(screen, clip, b); });
}

void BandedLines::add(float x1, float y1, float x2, float y2) {
  taken_ = true;
  const auto pixels = whole_pixel_line(x1, y1, x2, y2);
  if (!pixels) {
    screen_.draw_line_in(screen_.clip_rectangle(), x1, y1, x2, y2);
    return;
  }
  lines_.push_back(*pixels);
}

void BandedLines::draw(bool tick) {
  if (!taken_) return;
  engine_.start_fill(screen_, std::min(parallel_from_steps_, engine_.mode().parallel_from_steps));
  for (const PixelEnds& l : lines_) engine_.add(l);
  engine_.draw_fill();
  lines_.clear();
  taken_ = false;
  if (tick) screen_.frame_tick();
}

}  // namespace velmor
