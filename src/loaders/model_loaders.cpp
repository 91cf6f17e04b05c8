// The thirteen model loaders: each empties the model, arms its own error path, reads
// "DATA\<type>-<number>.txt" with its family's body and the transformation script, and hands
// control to the redraw, on success and (through its armed error path) after an error alike.
#include <string>

#include "entry_functions.h"
#include "geometry/transform_script.h"
#include "loaders/family_bodies.h"
#include "loaders/model_file_fields.h"
#include "model_store/model_reset.h"
#include "program.h"

namespace velmor {
namespace {

// Opens the model file named by data_type and model_number as typed; false when it could
// not be opened (only seen when the error box let the load go on).
bool open_model_file(Program& p) {
  Store& s = p.store;
  p.files.open_text(model_file, "DATA\\" + s.data_type + "-" + s.model_number + ".txt");
  s.file_line.clear();
  return p.files.is_open(model_file);
}

// The driver of the S, A, 8 and M loaders. The script runs on from where the body stopped.
template <class Body>
Entry load_box_model(Program& p, int error_handler, Body body) {
  p.store.load_mode = LoadMode::boxes;
  clear_model(p.store);
  p.errors.error_handler_index = error_handler;
  if (open_model_file(p) && body()) run_transform_script(p);
  p.files.close(model_file);
  return Entry::redraw_entry;
}

// The driver of the curve loaders: load_mode keeps the previous model's value until the end.
Entry load_curve_model(Program& p, int error_handler, Axis swept) {
  Store& s = p.store;
  clear_model(s);
  s.next_line = 1;
  s.curve_point_cursor = 0;
  s.curve_group_count = 0;
  p.errors.error_handler_index = error_handler;
  if (open_model_file(p) && model_loader_body_curve(p, swept)) run_transform_script(p);
  p.files.close(model_file);
  s.load_mode = LoadMode::curves;
  return Entry::redraw_entry;
}

Entry load_a(Program& p, int error_handler, Axis axis) {
  return load_box_model(p, error_handler, [&] { return model_loader_body_a(p, axis); });
}
Entry load_8(Program& p, int error_handler, Axis axis) {
  return load_box_model(p, error_handler, [&] { return model_loader_body_8(p, axis); });
}
Entry load_m(Program& p, int error_handler, Axis axis) {
  return load_box_model(p, error_handler, [&] { return model_loader_body_m(p, axis); });
}

}  // namespace

// The numbers are the loaders' error paths (error_handler_index).
Entry model_loader_s(Program& p) {
  return load_box_model(p, 1, [&] { return model_loader_body_s(p); });
}
Entry model_loader_ax(Program& p) {
  return load_a(p, 2, Axis::x);
}
Entry model_loader_ay(Program& p) {
  return load_a(p, 3, Axis::y);
}
Entry model_loader_az(Program& p) {
  return load_a(p, 4, Axis::z);
}
Entry model_loader_cx(Program& p) {
  return load_curve_model(p, 5, Axis::x);
}
Entry model_loader_cy(Program& p) {
  return load_curve_model(p, 6, Axis::y);
}
Entry model_loader_cz(Program& p) {
  return load_curve_model(p, 7, Axis::z);
}
Entry model_loader_x8(Program& p) {
  return load_8(p, 10, Axis::x);
}
Entry model_loader_y8(Program& p) {
  return load_8(p, 11, Axis::y);
}
Entry model_loader_z8(Program& p) {
  return load_8(p, 12, Axis::z);
}
Entry model_loader_mx(Program& p) {
  return load_m(p, 13, Axis::x);
}
Entry model_loader_my(Program& p) {
  return load_m(p, 14, Axis::y);
}
Entry model_loader_mz(Program& p) {
  return load_m(p, 15, Axis::z);
}

}  // namespace velmor
