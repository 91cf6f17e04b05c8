/*
 * Wraps reads of model file 2 for the loaders: keyword searches, numbers read into the given
 * floats in order, and the small fixed sections, each a keyword followed by a set count of
 * numbers. Each reader chains its steps with &&, so the first failure ends it.
 */
#include "loaders/model_file_fields.h"

#include "model_store/keyword_search.h"
#include "platform/rounding.h"
#include "program.h"

namespace velmor {

bool find_section(Program& p, std::string_view keyword) {
  return skip_to_keyword(p, model_file, keyword);
}

bool read_numbers(Program& p, std::initializer_list<float*> targets) {
  for (float* target : targets) {
    if (!p.files.read_number(model_file, *target)) return false;
  }
  return true;
}

bool is_point_index(float v) {
  // An empty result from round_to_int means the value lies outside 0..1001.
  return round_to_int(v, 0, 1001).has_value();
}

bool read_light_dark(Program& p) {
  Store& s = p.store;
  return find_section(p, "LIGHTDARK:") && read_numbers(p, {&s.shade_down_face, &s.shade_up_face});
}

bool read_wire_colours(Program& p, std::initializer_list<float*> colours) {
  if (!find_section(p, "WIRECOLORS:")) return false;
  for (float* colour : colours) {
    // The old value is saved before the read overwrites it, so a refused colour can be put back.
    const float earlier = *colour;
    if (!p.files.read_number(model_file, *colour)) return false;
    // An empty rounding result means the colour lies outside 0..255.
    if (!round_to_int(*colour, 0, 255)) {
      *colour = earlier;
      p.raise_error(5);
    }
  }
  return true;
}

bool read_begin_end(Program& p) {
  Store& s = p.store;
  return find_section(p, "BEGIN-END:") &&
         read_numbers(p, {&s.rotate_x_first, &s.rotate_x_last, &s.rotate_y_first, &s.rotate_y_last,
                          &s.rotate_z_first, &s.rotate_z_last});
}

bool read_darkest_colour(Program& p) {
  return find_section(p, "DARKESTCOLOR:") && read_numbers(p, {&p.store.depth_ramp_start});
}

}  // namespace velmor
