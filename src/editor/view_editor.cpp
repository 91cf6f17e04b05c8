// The view editor: its entry and menu, and the perspective, focal and magnification modes with
// their editing loops. Each loop reads one key, changes one value and hands control to the
// editor redraw, which comes back to the loop by its return flag; nothing nests per key.
#include <string>

#include "editor/editor_steps.h"
#include "entry_functions.h"
#include "platform/keyboard.h"
#include "platform/keywords.h"
#include "platform/panel.h"
#include "program.h"
#include "view/decimal_product.h"
#include "view/editor_redraw.h"
#include "view/model_walk.h"

namespace velmor {

namespace {

enum class Mode { perspective, focal, magnification };

constexpr Entry perspective_loops[] = {Entry::editor_loop_perspective_x,
                                       Entry::editor_loop_perspective_y,
                                       Entry::editor_loop_perspective_z};
constexpr Entry focal_loops[] = {Entry::editor_loop_focal_x, Entry::editor_loop_focal_y,
                                 Entry::editor_loop_focal_z};
constexpr Entry model_shifts[] = {Entry::model_shift_x, Entry::model_shift_y, Entry::model_shift_z};

constexpr size_t index_of(Axis axis) {
  return static_cast<size_t>(axis);
}

// Up moves the perspective point by the step along the axis, Down back; the kept copy follows.
void move_perspective_point(Store& s, Axis axis, float sign) {
  const AxisMembers m = axis_members(axis);
  s.*m.perspective = s.*m.perspective + sign * s.editor_increment;
  s.*m.saved_perspective = s.*m.perspective;
}

// The focal point moves by the step and the relative perspective point by the opposite step,
// so the eye keeps its place in the world.
void move_focal_point(Store& s, Axis axis, float sign) {
  const AxisMembers m = axis_members(axis);
  s.*m.focal = s.*m.focal + sign * s.focal_increment;
  s.focal_move_direction = sign;
  s.*m.perspective = s.*m.perspective - sign * s.focal_increment;
  s.*m.saved_perspective = s.*m.perspective;
}

// One key in an editing loop: "E" leaves the loop; Up and Down change the loop's value; every
// other key changes nothing and is followed by the same redraw.
Entry editing_loop(Program& p, Entry self, Mode mode, Axis axis) {
  Store& s = p.store;
  float Store::*const flag = editor_return_flag(self);
  s.*flag = Flag::on;
  s.editor_perspective_x = s.perspective_point_x + s.focal_point_x;
  s.editor_perspective_y = s.perspective_point_y + s.focal_point_y;
  s.editor_perspective_z = s.perspective_point_z + s.focal_point_z;
  print_editor_status(p);

  s.editor_arrow_key = p.keyboard.wait_key();
  const std::string& key = s.editor_arrow_key;
  if (is_keyword(key, "E")) {
    s.*flag = Flag::off;
    switch (mode) {
      case Mode::perspective:
        return Entry::editor_perspective_mode;
      case Mode::focal:
        return Entry::editor_focal_mode;
      case Mode::magnification:
        p.screen.move_text_cursor(125, 180);
        p.screen.print_string("           ");
        return Entry::view_editor_menu;
    }
  }
  const float sign = key == keys::up ? 1.0f : key == keys::down ? -1.0f : 0.0f;
  switch (mode) {
    case Mode::perspective:
      if (sign != 0.0f) move_perspective_point(s, axis, sign);
      return redraw_after_change(s, Entry::wireframe_redraw);
    case Mode::focal:
      if (sign == 0.0f) return redraw_after_change(s, Entry::wireframe_redraw);
      move_focal_point(s, axis, sign);
      return redraw_after_change(s, model_shifts[index_of(axis)]);
    case Mode::magnification:
      if (sign != 0.0f) s.magnification = s.magnification + sign * (10.0f * s.editor_increment);
      s.editor_magnification = decimal_product(0.1, s.magnification);
      return redraw_after_change(s, Entry::wireframe_redraw);
  }
  return Entry::view_editor_menu;
}

// The working coordinate of the axis follows a focal step: the model stays equal to its world
// coordinates minus the focal point without being recomputed from them.
Entry shift_model(Program& p, Axis axis) {
  Store& s = p.store;
  s.editor_increment = s.focal_move_direction == 1.0f ? s.focal_increment : -s.focal_increment;
  const AxisMembers m = axis_members(axis);
  for_each_model_point(s, [&s, &m](float i) {
    (s.*m.view)[i] = (s.*m.view)[i] - s.editor_increment;
    (s.*m.unclipped)[i] = (s.*m.view)[i];
  });
  return Entry::wireframe_redraw;
}

}  // namespace

Entry view_editor_entry(Program& p) {
  Store& s = p.store;
  for (int row = 70; row <= 98; row += 2) blank_panel_row(p.screen, row);
  for (int row = 100; row <= 110; ++row) blank_panel_row(p.screen, row);
  // A visit starts with no editing loop running and its first change still to recompute the
  // view, whatever a visit that an error broke off left behind.
  clear_editor_return_flags(s);
  s.editor_view_recomputed = 0.0f;
  for_each_model_point(s, [&s](float i) {
    s.editor_found_view_x[i] = s.point_view_x[i];
    s.editor_found_view_y[i] = s.point_view_y[i];
    s.editor_found_view_z[i] = s.point_view_z[i];
    s.point_view_x[i] = s.point_world_x[i];
    s.point_view_y[i] = s.point_world_y[i];
    s.point_view_z[i] = s.point_world_z[i];
  });
  return Entry::view_editor_menu;
}

Entry view_editor_menu(Program& p) {
  Store& s = p.store;
  blank_panel_row(p.screen, 120);
  print_panel_row(p.screen, 120, "P  F  M    R");
  for (;;) {
    s.editor_menu_key = p.keyboard.wait_key();
    const std::string& key = s.editor_menu_key;
    if (is_keyword(key, "P")) return Entry::editor_perspective_mode;
    if (is_keyword(key, "F")) return Entry::editor_focal_mode;
    if (is_keyword(key, "M")) return Entry::editor_magnification_mode;
    if (is_keyword(key, "R")) return Entry::editor_rotate_mode;
    if (is_keyword(key, "E")) return leave_editor(s);
  }
}

Entry editor_perspective_mode(Program& p) {
  const std::optional<Axis> axis = choose_axis(p, " X   Y   Z      ");
  if (!axis) return Entry::view_editor_menu;
  p.store.editor_increment = read_increment(p);
  return perspective_loops[index_of(*axis)];
}

Entry editor_focal_mode(Program& p) {
  const std::optional<Axis> axis = choose_axis(p, " X    Y     Z");
  if (!axis) return Entry::view_editor_menu;
  p.store.focal_increment = read_increment(p);
  return focal_loops[index_of(*axis)];
}

Entry editor_magnification_mode(Program& p) {
  p.store.editor_increment = read_increment(p);
  return Entry::editor_loop_magnification;
}

Entry editor_loop_perspective_x(Program& p) {
  return editing_loop(p, Entry::editor_loop_perspective_x, Mode::perspective, Axis::x);
}
Entry editor_loop_perspective_y(Program& p) {
  return editing_loop(p, Entry::editor_loop_perspective_y, Mode::perspective, Axis::y);
}
Entry editor_loop_perspective_z(Program& p) {
  return editing_loop(p, Entry::editor_loop_perspective_z, Mode::perspective, Axis::z);
}
Entry editor_loop_focal_x(Program& p) {
  return editing_loop(p, Entry::editor_loop_focal_x, Mode::focal, Axis::x);
}
Entry editor_loop_focal_y(Program& p) {
  return editing_loop(p, Entry::editor_loop_focal_y, Mode::focal, Axis::y);
}
Entry editor_loop_focal_z(Program& p) {
  return editing_loop(p, Entry::editor_loop_focal_z, Mode::focal, Axis::z);
}
Entry editor_loop_magnification(Program& p) {
  return editing_loop(p, Entry::editor_loop_magnification, Mode::magnification, Axis::x);
}

Entry model_shift_x(Program& p) {
  return shift_model(p, Axis::x);
}
Entry model_shift_y(Program& p) {
  return shift_model(p, Axis::y);
}
Entry model_shift_z(Program& p) {
  return shift_model(p, Axis::z);
}

}  // namespace velmor
