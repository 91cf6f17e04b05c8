// "CURVDATA:" records and the arcs built from them, for the curve types (points from 1) and
// the M types (points from 601). The join into rungs, arc segments and planes is the caller's.
#pragma once

#include "loaders/model_axes.h"

namespace velmor {

struct Program;

// Reads records from list_index 1 until the end record or record 400, counting each record's
// points into points_taken. A record whose point count makes no grid (odd, or below 4) is
// refused with error 5, one whose points would pass `capacity` with error 9; the list ends
// there. False once a read of the file failed.
bool read_curve_records(Program& p, float& points_taken, float capacity);

// Builds arc 1 and arc 2 of records 1..curve_group_count, numbering points on from
// curve_point_cursor + 1.
void build_curve_arcs(Store& s, Axis swept);

}  // namespace velmor
