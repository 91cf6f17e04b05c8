// Emptying the store at start-up, and the model before every load.
#include "model_store/model_reset.h"

#include "program.h"

namespace velmor {

void reset_all_variables(Program& p) {
  // The tables have fixed storage, so zeroing them stands for releasing and reallocating.
  p.store.zero_everything();
  p.files.close_all();
  p.errors.error_handler_index = 0;
  p.errors.path_running = false;
}

void clear_model(Store& s) {
  s.group1_segment_count = 0;
  s.group2_segment_count = 0;
  s.group3_segment_count = 0;
  s.group4_segment_count = 0;
  s.group5_segment_count = 0;
  s.group6_segment_count = 0;
  s.group7_segment_count = 0;
  s.group8_segment_count = 0;
  s.group9_segment_count = 0;
  s.group10_segment_count = 0;
  s.point_block_1_count = 0;
  s.point_block_2_count = 0;
  s.point_block_3_count = 0;
  s.point_block_4_count = 0;
  s.curve_points_used = 0;
  // Only the model's own slots 1..800: the scratch points, the reference point, the
  // segments and the projected positions stay for the commands that still use them.
  for (int i = 1; i <= 800; ++i) {
    s.point_view_x[i] = 0;
    s.point_view_y[i] = 0;
    s.point_view_z[i] = 0;
    s.point_world_x[i] = 0;
    s.point_world_y[i] = 0;
    s.point_world_z[i] = 0;
    s.plane_corner_1[i] = 0;
    s.plane_corner_2[i] = 0;
    s.plane_corner_3[i] = 0;
    s.plane_corner_4[i] = 0;
    s.grid_count_a[i] = 0;
    s.grid_count_b[i] = 0;
    s.plane_lit_face[i] = 0;
    s.plane_rotation[i] = 0;
    s.plane_face_code[i] = 0;
    s.plane_colour[i] = 0;
    s.cube_slot_rotation[i] = 0;
  }
  for (int slot = 1; slot <= 80; ++slot) s.cube_slot_colour[slot] = 0;
}

}  // namespace velmor
