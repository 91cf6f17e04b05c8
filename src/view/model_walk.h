// The points of the current model, in the order every walk over them takes: load_mode 2 walks
// blocks 1 to 4, load_mode 3 the curve points 1..curve_points_used, any other value blocks 1,
// 3 and 4 (the built-in model leaves block 2 out).
#pragma once

#include "model_store/store.h"
#include "platform/rounding.h"

namespace velmor {

// An index outside the point table raises error 9 once, for the whole step that would use it.
inline bool check_point_index(Store& s, float i) {
  if (round_to_int(i, 0, 1001)) return true;
  s.errors->raise(9);
  return false;
}

// Points base+1 .. base+count, the loop variable in point_loop_index. The first index past
// the point table ends the range (answered Yes at the error box): every later one would fail.
template <class Visit>
void walk_point_range(Store& s, float base, float count, Visit& visit) {
  const double end = static_cast<double>(base) + static_cast<double>(count);
  for (s.point_loop_index = base + 1.0f; static_cast<double>(s.point_loop_index) <= end;
       s.point_loop_index = s.point_loop_index + 1.0f) {
    if (!check_point_index(s, s.point_loop_index)) return;
    visit(s.point_loop_index);
  }
}

template <class Visit>
void for_each_model_point(Store& s, Visit visit) {
  if (s.load_mode == LoadMode::curves) {
    walk_point_range(s, 0.0f, s.curve_points_used, visit);
    return;
  }
  walk_point_range(s, 0.0f, s.point_block_1_count, visit);
  if (s.load_mode == LoadMode::boxes) walk_point_range(s, 200.0f, s.point_block_2_count, visit);
  walk_point_range(s, 400.0f, s.point_block_3_count, visit);
  walk_point_range(s, 600.0f, s.point_block_4_count, visit);
}

}  // namespace velmor
