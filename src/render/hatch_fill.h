// Planes are filled on the screen, not in space: a quadrilateral is covered by straight lines
// between matching k/n points of two opposite edges of its outline, first between the edges
// 1-2 and 3-4, then between 1-3 and 2-4, so that the two families cross. Corners are point
// numbers; the fill reads the screen positions that the last drawing pass stored for them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"
#include "render/hatch_lines.h"

namespace velmor {

struct Program;

enum class HatchDirections {
  both,        // 2 x (n + 1) lines
  first_only,  // the lines between the edges 1-2 and 3-4 alone, n + 1 lines
};

// The lines of one fill have one colour and read no pixel, so the picture is the union of
// their pixels: a line with the ends of the line just drawn, or one wholly outside the clip
// rectangle, can be left out, and the lines can be drawn in bands of rows on several threads.
// Either way every pixel and every stored value is that of drawing the lines one by one; the plain
// way stays for comparison.
struct HatchFillMode {
  bool shortcuts = true;
  int threads = 0;  // 0: one per core
  // A fill with fewer pixel steps than this is drawn on the calling thread alone.
  int64_t parallel_from_steps = 400000;
};
void set_hatch_fill_mode(const HatchFillMode& mode);
HatchFillMode hatch_fill_mode();

// Lines of one colour that read no pixel, gathered and then drawn in bands of rows as the fill
// draws its own (on several threads when the fill mode allows it and they are many). Their
// pixels are those of draw_line for each line, in any order; a line whose ends are not finite
// or far away is drawn at once. Draw them before the draw colour changes. They go to several
// threads from `parallel_from_steps` pixel steps, or from the fill mode's own figure if lower.
class BandedLines {
 public:
  BandedLines(Screen& screen, int64_t parallel_from_steps)
      : screen_(screen), parallel_from_steps_(parallel_from_steps) {}
  void add(float x1, float y1, float x2, float y2);
  // The gathered lines in the current draw colour, then one frame tick unless `tick` is false;
  // leaves none gathered.
  void draw(bool tick = true);

 private:
  Screen& screen_;
  int64_t parallel_from_steps_;
  std::vector<PixelEnds> lines_;
  bool taken_ = false;
};

// Fills the plane with corners corner_1..corner_4 in the current draw colour with n =
// line_count. For k = 0, 1, ... while k <= n: t = k / n in single precision, the first end at
// (edge 1-2) x t, the second at (edge 3-4) x t, each formed as (b - a) x t + a; then the same
// between the edges 1-3 and 2-4. The last line comes from the formula too. Leaves the last
// line in hatch_x1, hatch_y1, hatch_x2, hatch_y2 and its k in division_step.
//
// A count of 0 or less, or one that does not fit (line_count_fits), draws no line. A corner
// outside the point table raises error 9 once; when the program goes on (the error box),
// nothing is drawn and the result is false.
bool hatch_fill(Program& p, float corner_1, float corner_2, float corner_3, float corner_4,
                float line_count, HatchDirections directions = HatchDirections::both);

// The four edges in the current draw colour: corner 1 to 3, 2 to 4, 1 to 2, 3 to 4. False as
// for hatch_fill.
bool quad_outline(Program& p, float corner_1, float corner_2, float corner_3, float corner_4);

}  // namespace velmor
