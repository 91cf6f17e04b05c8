// The perspective projection of one point (project_point_index) onto the picture plane.
#pragma once

namespace velmor {

struct Store;

void project_point(Store& s);

}  // namespace velmor
