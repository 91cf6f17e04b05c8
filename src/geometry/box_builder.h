// Boxes into the model: ten point slots, twelve edges, six faces, from the box_request of
// the store (corners A and B, the cursors next_point, next_line, next_plane, cube_slot).
#pragma once

namespace velmor {

struct Store;

void build_box_points_edges(Store& s);
// Faces coloured and turned by the slot cube_slot (cube records).
void add_box_faces_slot(Store& s);
void add_box_faces_slot_reset(Store& s);
// Faces in row_colour with rotation 0 (box rows).
void add_box_faces_fixed_colour(Store& s);

}  // namespace velmor
