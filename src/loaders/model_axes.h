// The axis that tells the members of a family apart: the direction of a box row, and the
// sweep axis of the curves with the two coordinates their arcs are drawn in.
#pragma once

#include "model_store/store.h"

namespace velmor {

enum class Axis { x, y, z };

// The corners' coordinates on the row axis and the row step read for that axis.
struct RowAxis {
  float& corner_a;
  float& corner_b;
  float& step;
};
RowAxis row_axis(Store& s, Axis axis);

// Working coordinate `axis` of the point table.
Table<1001>& point_view(Store& s, Axis axis);

// Where an arc's point goes: radius ra with the cosine, rb with the sine, and the sweep.
struct CurveAxes {
  Axis cosine;
  Axis sine;
  Axis swept;
};
CurveAxes curve_axes(Axis swept);

}  // namespace velmor
