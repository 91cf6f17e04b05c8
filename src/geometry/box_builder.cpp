// Boxes into the model. Every write goes through the checked tables in the order below, so a
// box that runs off a table stops at the first bad index with the cursors where they got to.
#include "geometry/box_builder.h"

#include <array>

#include "model_store/store.h"

namespace velmor {
namespace {

struct Corner {
  float x, y, z;
};

// Corners 1..8: the z = A.z edge ring 1, 3, 5, 7 and the far ring 2, 4, 6, 8 above it.
// Corner 6 is B itself, the others are A + size (the two may differ by a rounding).
std::array<Corner, 8> box_corners(const Store& s) {
  const float ax = s.box_corner_a_x, ay = s.box_corner_a_y, az = s.box_corner_a_z;
  const float sx = s.box_size_x, sy = s.box_size_y, sz = s.box_size_z;
  return {{{ax, ay, az},
           {ax, ay, az + sz},
           {ax, ay + sy, az},
           {ax, ay + sy, az + sz},
           {ax + sx, ay + sy, az},
           {s.box_corner_b_x, s.box_corner_b_y, s.box_corner_b_z},
           {ax + sx, ay, az},
           {ax + sx, ay, az + sz}}};
}

float* corner_index_field(Store& s, int corner) {
  float* const fields[8] = {&s.box_corner_index_1, &s.box_corner_index_2, &s.box_corner_index_3,
                            &s.box_corner_index_4, &s.box_corner_index_5, &s.box_corner_index_6,
                            &s.box_corner_index_7, &s.box_corner_index_8};
  return fields[corner - 1];
}

void write_corner_points(Store& s) {
  const std::array<Corner, 8> corners = box_corners(s);
  for (int c = 1; c <= 8; ++c) {
    const Corner& k = corners[static_cast<size_t>(c - 1)];
    const float i = s.next_point;
    s.point_view_x[i] = k.x;
    s.point_view_y[i] = k.y;
    s.point_view_z[i] = k.z;
    *corner_index_field(s, c) = i;
    s.point_world_x[i] = k.x;
    s.point_world_y[i] = k.y;
    s.point_world_z[i] = k.z;
    s.next_point = s.next_point + 1.0f;
  }
}

// The two spare slots take part in the view transform, so their working coordinates are
// cleared; their world coordinates stay as clear_model left them.
void write_spare_points(Store& s) {
  for (int spare = 0; spare < 2; ++spare) {
    const float i = s.next_point;
    s.point_view_x[i] = 0.0f;
    s.point_view_y[i] = 0.0f;
    s.point_view_z[i] = 0.0f;
    s.next_point = s.next_point + 1.0f;
  }
}

void write_edges(Store& s) {
  static constexpr int edges[12][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {1, 3}, {3, 5},
                                       {5, 7}, {7, 1}, {2, 4}, {4, 6}, {6, 8}, {8, 2}};
  for (const auto& e : edges) {
    const float i = s.next_line;
    s.segment_from_point[i] = *corner_index_field(s, e[0]);
    s.segment_to_point[i] = *corner_index_field(s, e[1]);
    s.next_line = s.next_line + 1.0f;
  }
}

enum class FaceColouring { slot, fixed };

// Faces 1..6 with their corners in file order (plane corners 1, 3, 2, 4).
void write_faces(Store& s, FaceColouring colouring) {
  static constexpr int faces[6][4] = {{1, 2, 3, 4}, {3, 4, 5, 6}, {5, 6, 7, 8},
                                      {7, 8, 1, 2}, {1, 3, 7, 5}, {2, 4, 8, 6}};
  for (int f = 1; f <= 6; ++f) {
    const int* c = faces[f - 1];
    const float i = s.next_plane;
    s.plane_corner_1[i] = *corner_index_field(s, c[0]);
    s.plane_corner_3[i] = *corner_index_field(s, c[1]);
    s.plane_corner_2[i] = *corner_index_field(s, c[2]);
    s.plane_corner_4[i] = *corner_index_field(s, c[3]);
    s.plane_face_code[i] = static_cast<float>(f);
    if (colouring == FaceColouring::slot) {
      s.plane_colour[i] = s.cube_slot_colour[s.cube_slot];
      // Lighting remaps only the side faces, so top and bottom are never turned.
      s.plane_rotation[i] = f <= 4 ? s.cube_slot_rotation[s.cube_slot] : 0.0f;
    } else {
      s.plane_colour[i] = s.row_colour;
      s.plane_rotation[i] = 0.0f;
    }
    // Ten plane slots per box, six of them faces.
    s.next_plane = s.next_plane + (f < 6 ? 1.0f : 5.0f);
  }
}

}  // namespace

void build_box_points_edges(Store& s) {
  s.box_size_x = s.box_corner_b_x - s.box_corner_a_x;
  s.box_size_y = s.box_corner_b_y - s.box_corner_a_y;
  s.box_size_z = s.box_corner_b_z - s.box_corner_a_z;
  write_corner_points(s);
  write_spare_points(s);
  write_edges(s);
}

void add_box_faces_slot(Store& s) {
  write_faces(s, FaceColouring::slot);
}

void add_box_faces_slot_reset(Store& s) {
  write_faces(s, FaceColouring::slot);
}

void add_box_faces_fixed_colour(Store& s) {
  write_faces(s, FaceColouring::fixed);
}

}  // namespace velmor
