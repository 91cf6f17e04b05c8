// The transformation script at the end of a model file: commands that set, scale, move, turn
// and repeat-turn ranges of points, read on from file number 2 after the loader's sections.
// Every command writes the working coordinates and copies them into the world coordinates, so
// the model is drawn as transformed without a further step.
#include "geometry/transform_script.h"

#include <array>
#include <cmath>
#include <string_view>

#include "model_store/keyword_search.h"
#include "platform/rounding.h"
#include "program.h"

namespace velmor {
namespace {

enum class Command {
  set_x,
  set_y,
  set_z,
  resize,
  rotate_x,
  rotate_y,
  rotate_z,
  translate,
  step10_translate,
  wrap_x,
  wrap_y,
  wrap_z,
};

struct CommandSpec {
  std::string_view keyword;
  Command command;
  int fields;
  int most_records;
};

constexpr CommandSpec command_specs[] = {
    {"XTRANSFORMATIONS:", Command::set_x, 2, 10000},
    {"YTRANSFORMATIONS:", Command::set_y, 2, 10000},
    {"ZTRANSFORMATIONS:", Command::set_z, 2, 10000},
    {"RESIZE:", Command::resize, 5, 1000},
    {"XROTATETRANSLATE:", Command::rotate_x, 6, 1000},
    {"YROTATETRANSLATE:", Command::rotate_y, 6, 1000},
    {"ZROTATETRANSLATE:", Command::rotate_z, 6, 1000},
    {"TRANSLATE:", Command::translate, 5, 1000},
    {"STEP10TRANSLATE:", Command::step10_translate, 5, 1000},
    {"XWRAP:", Command::wrap_x, 5, 800},
    {"YWRAP:", Command::wrap_y, 5, 800},
    {"ZWRAP:", Command::wrap_z, 5, 800},
};

using Xyz = std::array<float, 3>;
using PointTable = Table<1001>;

std::array<PointTable*, 3> view_tables(Store& s) {
  return {&s.point_view_x, &s.point_view_y, &s.point_view_z};
}

std::array<PointTable*, 3> world_tables(Store& s) {
  return {&s.point_world_x, &s.point_world_y, &s.point_world_z};
}

Xyz read_point(const std::array<PointTable*, 3>& t, double i) {
  return {(*t[0])[i], (*t[1])[i], (*t[2])[i]};
}

// The new working coordinates, then the same values as world coordinates.
void write_point(Store& s, double i, const Xyz& c) {
  const auto view = view_tables(s);
  const auto world = world_tables(s);
  for (size_t k = 0; k < 3; ++k) (*view[k])[i] = c[k];
  for (size_t k = 0; k < 3; ++k) (*world[k])[i] = c[k];
}

// A point index outside the table is error 9. Checked before a point's first access, so that
// when the error box lets the program go on the record stops there: every further point of a
// runaway range would fail the same way.
bool point_in_table(Store& s, double i) {
  if (round_to_int(i, 0, PointTable::upper)) return true;
  s.errors->raise(9);
  return false;
}

// Runs `apply` on the points first, first + step, ... not above last.
template <class Apply>
bool for_points(Store& s, double first, double last, double step, Apply apply) {
  for (double i = first; i <= last; i += step) {
    if (!point_in_table(s, i)) return false;
    apply(i);
  }
  return true;
}

// An angle in degrees as the program holds it: converted in double, kept in single precision.
float degrees_to_radians(float degrees) {
  return static_cast<float>(3.14159 * static_cast<double>(degrees) / 180.0);
}

// The plane axes (u, v) of a turn about `axis`; u turns toward v.
struct Turn {
  size_t axis, u, v;
};

constexpr Turn rotate_turn(Command c) {
  return c == Command::rotate_x   ? Turn{0, 1, 2}
         : c == Command::rotate_y ? Turn{1, 2, 0}
                                  : Turn{2, 0, 1};
}

// The wraps turn Y the other way round from YROTATETRANSLATE: (X toward Z, not Z toward X).
constexpr Turn wrap_turn(Command c) {
  return c == Command::wrap_x   ? Turn{0, 1, 2}
         : c == Command::wrap_y ? Turn{1, 0, 2}
                                : Turn{2, 0, 1};
}

void set_coordinate(Store& s, size_t axis) {
  const double i = s.script_field_1;
  if (!point_in_table(s, i)) return;
  (*view_tables(s)[axis])[i] = s.script_field_2;
  (*world_tables(s)[axis])[i] = s.script_field_2;
}

void resize(Store& s) {
  const Xyz scale{s.script_field_3, s.script_field_4, s.script_field_5};
  for_points(s, s.script_field_1, s.script_field_2, 1.0, [&](double i) {
    const Xyz c = read_point(view_tables(s), i);
    write_point(s, i, {scale[0] * c[0], scale[1] * c[1], scale[2] * c[2]});
  });
}

void translate(Store& s, double step) {
  const Xyz t{s.script_field_3, s.script_field_4, s.script_field_5};
  for_points(s, s.script_field_1, s.script_field_2, step, [&](double i) {
    const Xyz c = read_point(world_tables(s), i);
    write_point(s, i, {t[0] + c[0], t[1] + c[1], t[2] + c[2]});
  });
}

void rotate_translate(Store& s, Turn turn) {
  s.script_angle = degrees_to_radians(s.script_field_3);
  const double cr = std::cos(static_cast<double>(s.script_angle));
  const double sr = std::sin(static_cast<double>(s.script_angle));
  const Xyz t{s.script_field_4, s.script_field_5, s.script_field_6};
  for_points(s, s.script_field_1, s.script_field_2, 1.0, [&](double i) {
    const Xyz c = read_point(world_tables(s), i);
    const double u0 = c[turn.u], v0 = c[turn.v];
    Xyz n{};
    n[turn.u] = static_cast<float>(t[turn.u] + (u0 * cr - sr * v0));
    n[turn.v] = static_cast<float>(t[turn.v] + (u0 * sr + cr * v0));
    n[turn.axis] = t[turn.axis] + c[turn.axis];
    write_point(s, i, n);
  });
}

// Repeat m turns the block a + 10(m - 1) .. b + 10(m - 1) by m steps of the angle and moves
// it by m steps of the shift along the axis.
void wrap(Store& s, Turn turn) {
  const double a = s.script_field_1, b = s.script_field_2;
  s.script_angle = degrees_to_radians(s.script_field_3);
  s.wrap_angle_sum = 0.0f;
  s.wrap_shift_sum = 0.0f;
  // Every block is empty then; without points a huge repeat count would only spin.
  if (!(a <= b)) return;
  for (double m = 1; m <= s.script_field_4; ++m) {
    s.wrap_shift_sum = s.wrap_shift_sum + s.script_field_5;
    s.wrap_angle_sum = s.wrap_angle_sum + s.script_angle;
    const double cr = std::cos(static_cast<double>(s.wrap_angle_sum));
    const double sr = std::sin(static_cast<double>(s.wrap_angle_sum));
    const float shift = s.wrap_shift_sum;
    const bool whole = for_points(s, a + 10.0 * (m - 1), b + 10.0 * (m - 1), 1.0, [&](double i) {
      const Xyz c = read_point(world_tables(s), i);
      const double u0 = c[turn.u], v0 = c[turn.v];
      Xyz n{};
      n[turn.u] = static_cast<float>(u0 * cr - sr * v0);
      n[turn.v] = static_cast<float>(cr * v0 + u0 * sr);
      n[turn.axis] = shift + c[turn.axis];
      write_point(s, i, n);
    });
    if (!whole) return;
  }
}

void apply_record(Store& s, Command command) {
  switch (command) {
    case Command::set_x:
      return set_coordinate(s, 0);
    case Command::set_y:
      return set_coordinate(s, 1);
    case Command::set_z:
      return set_coordinate(s, 2);
    case Command::resize:
      return resize(s);
    case Command::rotate_x:
    case Command::rotate_y:
    case Command::rotate_z:
      return rotate_translate(s, rotate_turn(command));
    case Command::translate:
      return translate(s, 1.0);
    case Command::step10_translate:
      return translate(s, 10.0);
    case Command::wrap_x:
    case Command::wrap_y:
    case Command::wrap_z:
      return wrap(s, wrap_turn(command));
  }
}

// Reads and applies the command's records up to its end record (first field 999) or its
// most records. False when a read failed: the script then stops instead of reading on.
bool run_command(Program& p, const CommandSpec& spec) {
  Store& s = p.store;
  const std::array<float*, 6> fields{&s.script_field_1, &s.script_field_2, &s.script_field_3,
                                     &s.script_field_4, &s.script_field_5, &s.script_field_6};
  for (int record = 1; record <= spec.most_records; ++record) {
    for (int f = 0; f < spec.fields; ++f) {
      if (!p.files.read_number(2, *fields[static_cast<size_t>(f)])) return false;
    }
    if (s.script_field_1 == 999.0f) return true;
    apply_record(s, spec.command);
  }
  return true;
}

const CommandSpec* find_command(std::string_view keyword) {
  for (const CommandSpec& spec : command_specs) {
    if (spec.keyword == keyword) return &spec;
  }
  return nullptr;
}

}  // namespace

void run_transform_script(Program& p) {
  Store& s = p.store;
  for (;;) {
    if (!skip_to_keyword(p, 2, "TRAN")) return;
    if (!p.files.read_string(2, s.file_line)) return;
    // "STOP" and every keyword not in the table end the script.
    const CommandSpec* spec = find_command(s.file_line);
    if (spec == nullptr || !run_command(p, *spec)) return;
  }
}

}  // namespace velmor
