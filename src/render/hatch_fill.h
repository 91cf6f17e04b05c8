// Planes are filled on the screen, not in space: a quadrilateral is covered by straight lines
// between matching k/n points of two opposite edges of its outline, first between the edges
// 1-2 and 3-4, then between 1-3 and 2-4, so that the two families cross. Corners are point
// numbers; the fill reads the screen positions that the last drawing pass stored for them.
#pragma once

#include "render/hatch_lines.h"

namespace velmor {

struct Program;

enum class HatchDirections {
  both,        // 2 x (n + 1) lines
  first_only,  // the lines between the edges 1-2 and 3-4 alone, n + 1 lines
};

// Fills the plane with corners corner_1..corner_4 in the current draw colour with n =
// line_count. For k = 0, 1, ... while k <= n: t = k / n in single precision, the first end at
// (edge 1-2) x t, the second at (edge 3-4) x t, each formed as (b - a) x t + a; then the same
// between the edges 1-3 and 2-4. The last line comes from the formula too. Leaves the last
// line in hatch_x1, hatch_y1, hatch_x2, hatch_y2 and its k in division_step.
//
// The program's fill mode says how: line by line, or with the shortcuts through its fill engine
// (repeated lines left out, the rest in bands of rows); every pixel and value is the same.
// A count of 0 or less, or one that does not fit (line_count_fits), draws no line. A corner
// outside the point table raises error 9 once; when the program goes on (the error box),
// nothing is drawn and the result is false.
bool hatch_fill(Program& p, float corner_1, float corner_2, float corner_3, float corner_4,
                float line_count, HatchDirections directions = HatchDirections::both);

// The four edges in the current draw colour: corner 1 to 3, 2 to 4, 1 to 2, 3 to 4. False as
// for hatch_fill.
bool quad_outline(Program& p, float corner_1, float corner_2, float corner_3, float corner_4);

}  // namespace velmor
