// The steps the editor's modes share: the axis choice, the step input, the status rows, the
// hand-over to the redraw after a change and the way out of the editor.
#pragma once

#include <optional>
#include <string_view>

#include "entry.h"
#include "model_store/store.h"

namespace velmor {

struct Program;

enum class Axis { x, y, z };

// The store members of one axis.
struct AxisMembers {
  float Store::*perspective;
  float Store::*saved_perspective;
  float Store::*focal;
  Table<1001> Store::*world;
  Table<1001> Store::*view;
  Table<1001> Store::*unclipped;
};

constexpr AxisMembers axis_members(Axis axis) {
  switch (axis) {
    case Axis::x:
      return {&Store::perspective_point_x, &Store::saved_perspective_x, &Store::focal_point_x,
              &Store::point_world_x,       &Store::point_view_x,        &Store::point_unclipped_x};
    case Axis::y:
      return {&Store::perspective_point_y, &Store::saved_perspective_y, &Store::focal_point_y,
              &Store::point_world_y,       &Store::point_view_y,        &Store::point_unclipped_y};
    case Axis::z:
      break;
  }
  return {&Store::perspective_point_z, &Store::saved_perspective_z, &Store::focal_point_z,
          &Store::point_world_z,       &Store::point_view_z,        &Store::point_unclipped_z};
}

// Prints the axis line at row 120 and reads keys until an axis letter or "E" arrives (kept in
// editor_axis_key); nullopt for "E".
std::optional<Axis> choose_axis(Program& p, std::string_view axis_line);

// "Increment" at row 120, one number typed behind it (an empty answer is 0), the row blanked.
float read_increment(Program& p);

// Rows 123 to 125: the perspective point in world terms, the focal point, the magnification
// as typed.
void print_editor_status(Program& p);

// After a key in an editing loop: the reference point is projected afresh, and the first
// change of a visit moves the model to the focal point before it is drawn.
Entry redraw_after_change(Store& s, Entry redraw_only);

// "E" at the editor menu or the rotation axis choice. A visit that changed nothing gives the
// model's points back the working coordinates it found, so that a later drawing that does not
// move them to the focal point itself (the screen shift) still draws them in place.
Entry leave_editor(Store& s);

}  // namespace velmor
