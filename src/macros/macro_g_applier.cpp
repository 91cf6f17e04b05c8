// "MG": the decoration file's entry for the object loaded now, found by its file name and
// drawn at once over the picture; nothing is reloaded or redrawn.
#include "entry_functions.h"
#include "macros/decoration_drawers.h"
#include "macros/macro_file.h"
#include "program.h"

namespace velmor {

namespace {

constexpr int applier_error_path = 9;
constexpr const char* decoration_file = "data\\macro-g.txt";

}  // namespace

Entry macro_g_applier(Program& p) {
  Store& s = p.store;
  s.section_a_cursor = 0.0f;
  s.record_counter = 0.0f;
  s.section_c_cursor = 0.0f;
  s.section_d_cursor = 0.0f;
  s.macro_g_e_cursor = 0.0f;
  p.errors.error_handler_index = applier_error_path;
  open_macro_file(p, decoration_file);
  s.decoration_key = s.data_type + "-" + s.model_number + ".txt";
  search_from_start(p, s.decoration_key);
  read_fill_line_counts(p);
  if (read_decoration_section(p, DecorationSection::a)) {
    s.fill_line_count = s.section_a_fill_lines;
    plane_colour_run_drawer(p);
  }
  if (read_decoration_section(p, DecorationSection::b)) {
    s.recolour_fill_lines = s.section_b_fill_lines;
    plane_recolour_drawer(p);
  }
  if (read_decoration_section(p, DecorationSection::c)) screen_ruled_lines_drawer(p);
  if (read_decoration_section(p, DecorationSection::d)) spatial_ruled_lines_drawer(p);
  read_decoration_section(p, DecorationSection::e);
  point_pair_lines_drawer(p, s.macro_g_e_cursor);
  p.files.close(macro_file_number);
  return Entry::enhance_entry;
}

}  // namespace velmor
