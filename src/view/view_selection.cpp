/*
 * Sets the view before the view transform. coordinate_restore can first put the model's working
 * coordinates back to world values. view_selection then takes the automatic start-up view, a
 * stored view, or typed perspective and focal points. apply_view_fixups moves degenerate positions
 * and saves the perspective point for later redraws. The magnification is then multiplied by ten.
 */
#include "view/view_selection.h"

#include <array>
#include <string_view>

#include "entry_functions.h"
#include "model_store/store.h"
#include "platform/panel.h"
#include "program.h"
#include "view/decimal_product.h"
#include "view/model_walk.h"
#include "view/redraw_hub.h"

namespace velmor {

namespace {

void set_if_zero(float& value, float replacement) {
  if (value == 0.0f) value = replacement;
}

// Stored view k: P := its relative eye + its focal point, F, magnification and both pans.
void take_stored_view(Store& s, int k) {
  // Members in order: relative eye x, y, z, focal point x, y, z, magnification, pan y, then pan x.
  const auto m = view_preset_members(s, k);
  s.perspective_point_x = *m[0] + *m[3];
  s.perspective_point_y = *m[1] + *m[4];
  s.perspective_point_z = *m[2] + *m[5];
  s.focal_point_x = *m[3];
  s.focal_point_y = *m[4];
  s.focal_point_z = *m[5];
  s.magnification = *m[6];
  s.screen_pan_y = *m[7];
  s.screen_pan_x = *m[8];
}

// "view number": true when the answer named a stored view, which is then in place.
bool ask_stored_view(Program& p) {
  Store& s = p.store;
  s.view_number_answer = ask_text(p, 111, "view number  ");
  blank_panel_row(p.screen, 111);
  const int k = stored_view_for_answer(s.view_number_answer);
  // An answer naming no stored view switches preset_view_mode off, so the caller asks for typed
  // points and, later, the magnification.
  if (k == 0) {
    s.preset_view_mode = Flag::off;
    return false;
  }
  take_stored_view(s, k);
  return true;
}

void print_heading(Screen& screen, int row, std::string_view text) {
  screen.move_text_cursor(row, panel_column);
  screen.print_string(text);
  screen.new_line();
}

void ask_typed_view(Program& p) {
  Store& s = p.store;
  print_heading(p.screen, 108, "PERSPECTIVE POINT");
  s.perspective_point_x = ask_number(p, 110, "X  ");
  s.perspective_point_y = ask_number(p, 111, "Y  ");
  s.perspective_point_z = ask_number(p, 112, "Z  ");
  print_heading(p.screen, 114, "FOCAL POINT");
  s.focal_point_x = ask_number(p, 116, "X  ");
  s.focal_point_y = ask_number(p, 117, "Y  ");
  s.focal_point_z = ask_number(p, 118, "Z  ");
}

void ask_magnification(Program& p) {
  p.store.magnification = ask_number(p, 120, "MAGNIFICATION");
  for (int row = 108; row <= 120; ++row) blank_panel_row(p.screen, row);
}

}  // namespace

int stored_view_for_answer(const std::string& answer) {
  static constexpr std::array<std::string_view, 12> upper = {"ZF", "ZZ", "XF", "XZ", "YF", "YZ",
                                                             "1",  "2",  "3",  "4",  "5",  "6"};
  static constexpr std::array<std::string_view, 12> lower = {"zf", "zz", "xf", "xz", "yf", "yz",
                                                             "1",  "2",  "3",  "4",  "5",  "6"};
  // The two tables share positions, so "zz" and "ZZ" both give 2 and "3" gives 9. A mixed-case
  // answer such as "Zz" matches neither and gives 0.
  for (size_t k = 0; k < upper.size(); ++k) {
    if (answer == upper[k] || answer == lower[k]) return static_cast<int>(k) + 1;
  }
  return 0;
}

void apply_view_fixups(Store& s) {
  float& px = s.perspective_point_x;
  float& py = s.perspective_point_y;
  float& pz = s.perspective_point_z;
  float& fx = s.focal_point_x;
  float& fy = s.focal_point_y;
  float& fz = s.focal_point_z;
  // Equal x and y would put the view axis along z, where the projection has no upward direction.
  // Scaling an eye coordinate moves it off such a line.
  if (fx == px && fy == py) px = decimal_product(0.997, px);
  if (fx == px && fz == pz) px = decimal_product(0.998, px);
  if (fy == py && fz == pz) py = decimal_product(0.999, py);
  // Zeros are replaced after the equality nudges and before the ratio tests, so none of the
  // divisions below divides by zero.
  set_if_zero(fy, 0.0001f);
  set_if_zero(fx, 0.0001f);
  set_if_zero(fz, 0.0001f);
  set_if_zero(px, 0.1f);
  set_if_zero(py, 0.1f);
  set_if_zero(pz, 0.1f);
  // Equal ratios put the eye and focal point on one line through the origin in that plane; the
  // same nudges apply.
  if (px / py == fx / fy) px = decimal_product(0.997, px);
  if (px / pz == fx / fz) px = decimal_product(0.998, px);
  if (py / pz == fy / fz) py = decimal_product(0.999, py);
  // redraw_entry puts these back into the perspective point when a load goes onto the picture.
  s.saved_perspective_x = px;
  s.saved_perspective_y = py;
  s.saved_perspective_z = pz;
}

// FC and CV: the model's working coordinates back to world values, then view_selection.
Entry coordinate_restore(Program& p) {
  Store& s = p.store;
  for_each_model_point(s, [&s](float i) {
    s.point_view_x[i] = s.point_world_x[i];
    s.point_view_y[i] = s.point_world_y[i];
    s.point_view_z[i] = s.point_world_z[i];
  });
  return Entry::view_selection;
}

// Picks the view, nudges it off degenerate positions, scales the magnification by ten and
// hands over to the view transform.
Entry view_selection(Program& p) {
  Store& s = p.store;
  // Cleared so that the next pass projects the reference point again.
  s.reference_point_projected = 0.0f;
  p.screen.set_palette_entry(0.0, background_palette_value);
  // AUTOMA is used once: the switch to PROMPT makes every later selection ask.
  if (s.startup_view_flag == "AUTOMA") {
    apply_view_fixups(s);
    s.startup_view_flag = "PROMPT";
  } else {
    const bool stored = s.preset_view_mode != Flag::off && ask_stored_view(p);
    if (!stored) ask_typed_view(p);
    apply_view_fixups(s);
    if (s.preset_view_mode != Flag::on) ask_magnification(p);
  }
  // Applies on every path, stored views included: a typed 2 becomes 20.
  s.magnification = 10.0f * s.magnification;
  return Entry::view_transform;
}

}  // namespace velmor
