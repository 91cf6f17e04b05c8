// Ruled lines in space between two model edges, built in the scratch line group 11. Used by
// the Enhance "F" and by the macro decorations that draw ruled lines in space.
#pragma once

namespace velmor {

struct Program;

// Makes `colour` current, sets current_line_group to 11 and draws at once, on the screen, the
// last ruled line: from the stored screen position of a_to to that of b_to. Then builds group
// 11 as segments 801 .. 800 + n: segment 800 + k + 1 joins the point at k/n of edge A (a_from
// to a_to; scratch points 801 .. 800 + n) to the point at k/n of edge B (b_from to b_to;
// scratch points 801 + n .. 800 + 2n), for k = 0 .. n - 1. Only working coordinates are
// written, in single precision, and the edge ends are read afresh for every point, since they
// may be scratch points themselves. The count is expected to be whole and at most 100; with 0
// or less the group is empty. A point past the table raises error 9 once, ends the building
// and gives false.
bool build_ruled_lines(Program& p, float a_from, float a_to, float b_from, float b_to, float n,
                       float colour);

}  // namespace velmor
