// The view transform: the model moved to the focal point, the eye made relative to it, and
// the picture plane the points are projected onto and clipped against.
#pragma once

namespace velmor {

struct Store;

// P := P - F once (perspective_relative_flag), remembered in saved_perspective_x/y/z.
void make_perspective_relative(Store& s);
// Working coordinates of the model minus the focal point, copied to the unclipped copies.
void move_model_to_focal_point(Store& s);
// D = (0.94 Px, 0.94 Py, 0.95 Pz) and Q = P (P.D)/(P.P), from the current relative P.
void compute_picture_plane(Store& s);

}  // namespace velmor
