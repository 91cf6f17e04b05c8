// Hatching between two screen edges: n + 1 lines joining the points at k / n of edge A (from
// a_from to a_to) and of edge B (from b_from to b_to), in the current draw colour, from the
// screen positions that the last drawing pass stored for the four points. Used by the hatching
// commands and the macro decoration drawers.
#pragma once

namespace velmor {

struct Program;

// Point numbers, rounded half to even when they index the point table.
struct EdgePair {
  float a_from, a_to, b_from, b_to;
};

// For k = 0, 1, ... while k <= n: t = k / n in single precision, each end
// (to - from) * t + from, and the line from the edge-A end to the edge-B end. The counter runs
// in double and is left in division_step, the last line's ends in hatch_x1 .. hatch_y2. A count
// of 0, below 0 or one that is not finite draws nothing. A point outside the point table raises
// error 9 once; when the program goes on (the error box), nothing is drawn.
void edge_hatch(Program& p, const EdgePair& edges, float n);

}  // namespace velmor
