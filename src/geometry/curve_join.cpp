// Joins the two arcs of every curve into a grid: rungs between matching arc points, the arc
// chains, and one plane between each pair of neighbouring rungs. Curves lie one after the
// other from the base point; a curve's first plane slot has the index of its first point.
//
// A write outside a table raises error 9; when the error box lets the program go on, the join
// stops there as the armed error path would, since every later write of a runaway count (a
// curve longer than the tables) fails the same way.
#include "geometry/curve_join.h"

#include "model_store/line_groups.h"
#include "model_store/store.h"

namespace velmor {
namespace {

class GridJoin {
 public:
  GridJoin(Store& s, float base) : s_(s), base_(base), mark_(s.errors->errors_continued) {}

  bool segments();
  bool planes();

 private:
  bool failed() const { return s_.errors->errors_continued != mark_; }
  template <int Hi>
  bool put(Table<Hi>& table, float i, float value) {
    table[i] = value;
    return !failed();
  }
  bool add_segment(float from, float to);

  Store& s_;
  float base_;
  int mark_;
};

bool GridJoin::add_segment(float from, float to) {
  const float i = s_.next_line;
  if (!put(s_.segment_from_point, i, from) || !put(s_.segment_to_point, i, to)) return false;
  s_.next_line = s_.next_line + 1.0f;
  return true;
}

// Loop bounds are compared in double, so a half-integer arc length (an odd point count) runs
// the whole number of times below it.
bool GridJoin::segments() {
  float start = base_;
  for (double k = 1; k <= s_.curve_group_count; ++k) {
    const float b = s_.curve_row_points[k];
    const float arc_segments = s_.curve_segments[k];
    for (double j = 1; j <= b; ++j) {
      const float jf = static_cast<float>(j);
      if (!add_segment(start + jf - 1.0f, start + b + jf - 1.0f)) return false;
    }
    for (double j = 1; j <= arc_segments; ++j) {
      const float jf = static_cast<float>(j);
      if (!add_segment(start + jf - 1.0f, start + jf)) return false;
    }
    for (double j = 1; j <= arc_segments; ++j) {
      const float jf = static_cast<float>(j);
      if (!add_segment(start + b + jf - 1.0f, start + b + jf)) return false;
    }
    start = start + s_.curve_group_points[k];
    if (failed()) return false;
  }
  return true;
}

// Plane j of a curve spans rungs j and j + 1; its corners 1-3 and 2-4 run along the arcs.
bool GridJoin::planes() {
  s_.next_plane = base_;
  for (double k = 1; k <= s_.curve_group_count; ++k) {
    const float first = s_.next_plane;
    const float b = s_.curve_row_points[k];
    const float arc_segments = s_.curve_segments[k];
    for (double j = 1; j <= arc_segments; ++j) {
      const float jf = static_cast<float>(j);
      const float slot = first + jf - 1.0f;
      if (!put(s_.plane_corner_3, slot, first + jf - 1.0f) ||
          !put(s_.plane_corner_1, slot, first + jf) ||
          !put(s_.plane_corner_4, slot, first + b + jf - 1.0f) ||
          !put(s_.plane_corner_2, slot, first + b + jf)) {
        return false;
      }
    }
    s_.next_plane = first + s_.curve_group_points[k];
    if (failed()) return false;
  }
  return true;
}

}  // namespace

void join_curve_grid(Store& s) {
  GridJoin join(s, 1.0f);
  if (!join.segments() || !join.planes()) return;
  // The redraw draws a group one segment beyond its count, so the count is kept one below the
  // number of segments built.
  s.next_line = s.next_line - 2.0f;
  s.group10_segment_count = s.next_line - group_count_sum(s, 9);
}

void join_curve_grid_601(Store& s) {
  GridJoin join(s, 601.0f);
  if (join.segments()) join.planes();
}

}  // namespace velmor
