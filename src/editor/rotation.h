// Turning the model's BEGIN-END: point ranges about the world axes, one step per key.
#pragma once

#include "editor/editor_steps.h"

namespace velmor {

// Turns the points of the axis's range about that world axis through the origin by `degrees`
// (positive: +Y toward +Z about X, +X toward +Z about Y, +X toward +Y about Z). Rewrites the
// world coordinates and brings the working coordinates (and, once the view was recomputed in
// this visit, the unclipped copies) along. A number outside the point table raises error 9
// and ends the range there; the points turned before keep their turn.
void turn_point_range(Store& s, Axis axis, float degrees);

}  // namespace velmor
