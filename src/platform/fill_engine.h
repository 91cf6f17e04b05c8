// The fill engine: draws the lines of a fill gathered with whole-pixel ends, in bands of rows,
// on band workers beside the program thread when a fill is large. The lines of one fill have
// one colour and read no pixel, so the picture is the union of their pixels: a line wholly
// outside the clip rectangle can be left out and the rows can be drawn in any order. Every
// pixel is that of drawing the lines one by one. The program owns one engine; its workers start
// with the first fill large enough for them and are joined with the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/band_workers.h"
#include "platform/screen.h"

namespace velmor {

// How fills are drawn. Without shortcuts a fill draws its lines one by one (kept for
// comparison); with them, repeated lines are left out and the rest drawn by the engine.
struct FillMode {
  bool shortcuts = true;
  int threads = 0;  // 0: one per core
  // A fill with fewer pixel steps than this is drawn on the calling thread alone.
  int64_t parallel_from_steps = 400000;
};

// The ends of a line rounded half to even, when each is finite and within 2^28 of the origin
// (ends the screen steps exactly as whole numbers); nullopt otherwise.
std::optional<PixelEnds> whole_pixel_line(float x1, float y1, float x2, float y2);

class FillEngine {
 public:
  explicit FillEngine(const FillMode& mode = {}) : mode_(mode) {}
  FillEngine(const FillEngine&) = delete;
  FillEngine& operator=(const FillEngine&) = delete;

  const FillMode& mode() const { return mode_; }

  // Gathered lines are drawn and let go once they are this many, so that a fill of millions of
  // distinct lines (a quadrilateral far larger than the screen) keeps no more in memory: the
  // engine's one buffer, which grows up to this bound with the largest fill so far.
  static constexpr size_t most_gathered_lines = size_t{1} << 16;

  // Starts the lines of one fill on `screen`, none gathered yet. They go to several threads
  // from `parallel_from_steps` pixel steps on, when the mode has more than one thread. The
  // clip rectangle and the draw colour must stay as they are until the fill is drawn.
  void start_fill(Screen& screen, int64_t parallel_from_steps);
  // A line of the fill. One wholly outside the clip rectangle is left out; the rest are drawn
  // now and then on the way (so that a fill of millions of lines keeps few in memory) and by
  // draw_fill.
  void add(const PixelEnds& line);
  // Draws the lines still gathered, without a frame tick, and leaves none.
  void draw_fill();

  // The workers started so far (none until a fill is large enough for them).
  int workers_started() const { return workers_.started(); }

 private:
  // The lines gathered, the rows they reach within the clip rectangle, and the number of steps
  // the screen takes for them.
  struct FillLines {
    std::vector<PixelEnds> lines;
    int64_t steps = 0;
    int top = 0, bottom = -1;
    void clear();
    void add(const PixelEnds& l, const ClipRect& clip);
  };
  void draw_in_bands();
  void draw_in_parallel(int threads);

  FillMode mode_;
  BandWorkers workers_;
  FillLines lines_;
  Screen* screen_ = nullptr;
  ClipRect clip_;
  int64_t parallel_from_steps_ = 0;
};

// Lines of one colour that read no pixel, gathered and then drawn together by the fill engine
// (in bands of rows, on several threads when they are many). Their pixels are those of
// draw_line for each line, in any order; a line whose ends are not finite or far away is drawn
// at once. Draw them before the draw colour changes. They go to several threads from
// `parallel_from_steps` pixel steps, or from the fill mode's own figure if lower.
class BandedLines {
 public:
  BandedLines(FillEngine& engine, Screen& screen, int64_t parallel_from_steps)
      : engine_(engine), screen_(screen), parallel_from_steps_(parallel_from_steps) {}
  void add(float x1, float y1, float x2, float y2);
  // The gathered lines in the current draw colour, then one frame tick unless `tick` is false;
  // leaves none gathered. Nothing (not even the tick) when no line was added since the last.
  void draw(bool tick = true);

 private:
  FillEngine& engine_;
  Screen& screen_;
  int64_t parallel_from_steps_;
  std::vector<PixelEnds> lines_;
  bool taken_ = false;
};

}  // namespace velmor
