#include "view/view_transform.h"

#include "entry_functions.h"
#include "program.h"
#include "view/decimal_product.h"
#include "view/drawing_pass.h"
#include "view/model_walk.h"
#include "view/scratch_group.h"

namespace velmor {

void make_perspective_relative(Store& s) {
  if (s.perspective_relative_flag != Flag::off) return;
  s.perspective_point_x = s.perspective_point_x - s.focal_point_x;
  s.perspective_point_y = s.perspective_point_y - s.focal_point_y;
  s.perspective_point_z = s.perspective_point_z - s.focal_point_z;
  s.perspective_relative_flag = Flag::on;
  s.saved_perspective_x = s.perspective_point_x;
  s.saved_perspective_y = s.perspective_point_y;
  s.saved_perspective_z = s.perspective_point_z;
}

void move_model_to_focal_point(Store& s) {
  for_each_model_point(s, [&s](float i) {
    s.point_view_x[i] = s.point_view_x[i] - s.focal_point_x;
    s.point_view_y[i] = s.point_view_y[i] - s.focal_point_y;
    s.point_view_z[i] = s.point_view_z[i] - s.focal_point_z;
    s.point_unclipped_x[i] = s.point_view_x[i];
    s.point_unclipped_y[i] = s.point_view_y[i];
    s.point_unclipped_z[i] = s.point_view_z[i];
  });
}

namespace {

// One component of Q, single precision, with s and n formed afresh in the same order.
float centre_component(float component, float px, float py, float pz, float dx, float dy,
                       float dz) {
  float dot = px * dx + dy * py;
  dot = dz * pz + dot;
  float norm = px * px + py * py;
  norm = pz * pz + norm;
  return (dot * component) / norm;
}

}  // namespace

void compute_picture_plane(Store& s) {
  s.picture_plane_anchor_x = decimal_product(0.94, s.perspective_point_x);
  s.picture_plane_anchor_y = decimal_product(0.94, s.perspective_point_y);
  s.picture_plane_anchor_z = decimal_product(0.95, s.perspective_point_z);
  const float px = s.perspective_point_x, py = s.perspective_point_y, pz = s.perspective_point_z;
  const float dx = s.picture_plane_anchor_x, dy = s.picture_plane_anchor_y,
              dz = s.picture_plane_anchor_z;
  s.picture_plane_centre_x = centre_component(px, px, py, pz, dx, dy, dz);
  s.picture_plane_centre_y = centre_component(py, px, py, pz, dx, dy, dz);
  s.picture_plane_centre_z = centre_component(pz, px, py, pz, dx, dy, dz);
}

// The transform proper, then the drawing pass (its reference step).
Entry view_transform(Program& p) {
  Store& s = p.store;
  make_perspective_relative(s);
  move_model_to_focal_point(s);
  s.point_view_x[reference_point] = 0.0f;
  s.point_view_y[reference_point] = 0.0f;
  s.point_view_z[reference_point] = 1.0f;
  compute_picture_plane(s);
  return Entry::reference_step;
}

// Ruled lines: unclipped copies of the scratch points of current_line_group, then that
// group's segment loop alone, over the plane of the last pass.
Entry scratch_group_redraw(Program& p) {
  Store& s = p.store;
  // The group's segments end at 800 + n, its points at 800 + 2n.
  copy_scratch_points(s, 2.0f * s.group_last_segment[s.current_line_group] - 800.0f);
  return continue_group_loop(p);
}

}  // namespace velmor
