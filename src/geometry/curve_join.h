// Joins the arcs of the curve records into rungs, arc segments and quadrilateral planes.
#pragma once

namespace velmor {

struct Store;

// Curves from point 1; then next_line -= 2 and group 10's count is set.
void join_curve_grid(Store& s);
// Curves from point 601 (mixed types); the caller sets the group count.
void join_curve_grid_601(Store& s);

}  // namespace velmor
