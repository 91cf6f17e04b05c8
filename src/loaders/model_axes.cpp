/*
 * Maps an Axis to the store fields it selects: the corner and step coordinates of a box row, a
 * point-view table, and the cosine, sine and sweep roles of the curves. In each switch, z falls
 * through to the shared return.
 */
#include "loaders/model_axes.h"

namespace velmor {

RowAxis row_axis(Store& s, Axis axis) {
  switch (axis) {
    case Axis::x:
      return {s.box_corner_a_x, s.box_corner_b_x, s.row_step_x};
    case Axis::y:
      return {s.box_corner_a_y, s.box_corner_b_y, s.row_step_y};
    case Axis::z:
      break;
  }
  return {s.box_corner_a_z, s.box_corner_b_z, s.row_step_z};
}

Table<1001>& point_view(Store& s, Axis axis) {
  switch (axis) {
    case Axis::x:
      return s.point_view_x;
    case Axis::y:
      return s.point_view_y;
    case Axis::z:
      break;
  }
  return s.point_view_z;
}

// For example, sweeping along x draws arcs with z taking the cosine and y the sine.
CurveAxes curve_axes(Axis swept) {
  switch (swept) {
    case Axis::x:
      return {Axis::z, Axis::y, Axis::x};
    case Axis::y:
      return {Axis::x, Axis::z, Axis::y};
    case Axis::z:
      break;
  }
  return {Axis::x, Axis::y, Axis::z};
}

}  // namespace velmor
