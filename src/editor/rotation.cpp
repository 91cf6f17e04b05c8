// The rotation mode of the view editor: an axis, a step in degrees, then every key turns that
// axis's point range and redraws (Down turns back, "E" goes back to the axis choice).
#include "editor/rotation.h"

#include <cmath>
#include <string>

#include "entry_functions.h"
#include "platform/keyboard.h"
#include "platform/keywords.h"
#include "program.h"
#include "view/editor_redraw.h"
#include "view/model_walk.h"

namespace velmor {

namespace {

struct RotationRange {
  float Store::*first;
  float Store::*last;
  float Store::*angle;
  // The two coordinates that turn, in the order of the turning formula.
  Table<1001> Store::*a;
  Table<1001> Store::*b;
};

constexpr RotationRange rotation_range(Axis axis) {
  switch (axis) {
    case Axis::x:
      return {&Store::rotate_x_first, &Store::rotate_x_last, &Store::rotation_angle_x,
              &Store::point_world_y, &Store::point_world_z};
    case Axis::y:
      return {&Store::rotate_y_first, &Store::rotate_y_last, &Store::rotation_angle_y,
              &Store::point_world_x, &Store::point_world_z};
    case Axis::z:
      break;
  }
  return {&Store::rotate_z_first, &Store::rotate_z_last, &Store::rotation_angle_z,
          &Store::point_world_x, &Store::point_world_y};
}

constexpr Entry rotation_loops[] = {Entry::editor_loop_rotate_x, Entry::editor_loop_rotate_y,
                                    Entry::editor_loop_rotate_z};

// The working coordinates of a turned point follow its world coordinates, relative to the
// focal point once this visit's view was recomputed (before that the recompute moves them).
void follow_world(Store& s, float i) {
  if (s.editor_view_recomputed == 0.0f) {
    s.point_view_x[i] = s.point_world_x[i];
    s.point_view_y[i] = s.point_world_y[i];
    s.point_view_z[i] = s.point_world_z[i];
    return;
  }
  s.point_view_x[i] = s.point_world_x[i] - s.focal_point_x;
  s.point_view_y[i] = s.point_world_y[i] - s.focal_point_y;
  s.point_view_z[i] = s.point_world_z[i] - s.focal_point_z;
  s.point_unclipped_x[i] = s.point_view_x[i];
  s.point_unclipped_y[i] = s.point_view_y[i];
  s.point_unclipped_z[i] = s.point_view_z[i];
}

// Any key but Down and "E" turns forward, Up or not.
Entry rotation_loop(Program& p, Entry self, Axis axis) {
  Store& s = p.store;
  float Store::*const flag = editor_return_flag(self);
  s.*flag = Flag::on;
  s.editor_arrow_key = p.keyboard.wait_key();
  const std::string& key = s.editor_arrow_key;
  if (is_keyword(key, "E")) {
    s.*flag = Flag::off;
    return Entry::editor_rotate_mode;
  }
  turn_point_range(s, axis, key == keys::down ? -s.editor_increment : s.editor_increment);
  return redraw_after_change(s, Entry::wireframe_redraw);
}

}  // namespace

void turn_point_range(Store& s, Axis axis, float degrees) {
  const RotationRange r = rotation_range(axis);
  const float angle = static_cast<float>(static_cast<double>(degrees) * 3.14159 / 180.0);
  s.*r.angle = angle;
  const double c = std::cos(static_cast<double>(angle));
  const double sn = std::sin(static_cast<double>(angle));
  // The range ends at the first number outside the table, as it does when an armed error path
  // takes the error; going on would show the error box again for every number past the table.
  for (s.rotation_point = s.*r.first; s.rotation_point <= s.*r.last;
       s.rotation_point = s.rotation_point + 1.0f) {
    const float i = s.rotation_point;
    if (!check_point_index(s, i)) return;
    const double a = (s.*r.a)[i];
    const double b = (s.*r.b)[i];
    (s.*r.a)[i] = static_cast<float>(a * c - b * sn);
    (s.*r.b)[i] = static_cast<float>(a * sn + b * c);
    follow_world(s, i);
  }
}

Entry editor_rotate_mode(Program& p) {
  const std::optional<Axis> axis = choose_axis(p, " X     Y     Z");
  if (!axis) return leave_editor(p.store);
  p.store.editor_increment = read_increment(p);
  return rotation_loops[static_cast<size_t>(*axis)];
}

Entry editor_loop_rotate_x(Program& p) {
  return rotation_loop(p, Entry::editor_loop_rotate_x, Axis::x);
}
Entry editor_loop_rotate_y(Program& p) {
  return rotation_loop(p, Entry::editor_loop_rotate_y, Axis::y);
}
Entry editor_loop_rotate_z(Program& p) {
  return rotation_loop(p, Entry::editor_loop_rotate_z, Axis::z);
}

}  // namespace velmor
