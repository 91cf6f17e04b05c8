/*
 * Reads the macro files and the decoration file through file 1. It builds and checks the path of a
 * typed id, opens the file and searches a keyword from its start, and reads the two fill line
 * counts. It then reads a decoration section record by record into the decoration tables, in the
 * field order each section's records hold.
 */
#include "macros/macro_file.h"

#include <string>

#include "model_store/keyword_search.h"
#include "program.h"

namespace velmor {

namespace {

// One number field into row `row` of a table; returns the value read.
template <class Table>
float read_field(Program& p, Table& table, double row) {
  float value = 0.0f;
  p.files.read_number(macro_file_number, value);
  // Stored before anything tests it, so the fields of the end record also land in their row.
  table[row] = value;
  return value;
}

// One record of the section into row `row`; returns its first field.
float read_record(Program& p, DecorationSection section, double row) {
  Store& s = p.store;
  float first = 0.0f;
  switch (section) {
    case DecorationSection::a:
      first = read_field(p, s.colour_run_first_plane, row);
      read_field(p, s.colour_run_last_plane, row);
      read_field(p, s.colour_run_plane_step, row);
      read_field(p, s.colour_run_start_colour, row);
      read_field(p, s.colour_run_colour_step, row);
      break;
    case DecorationSection::b:
      first = read_field(p, s.recolour_plane, row);
      read_field(p, s.decoration_colour, row);
      break;
    case DecorationSection::c:
    // C and D records share one layout and the same tables, read as p1, q1, p2, q2; only their
    // drawers differ.
    case DecorationSection::d:
      first = read_field(p, s.ruled_edge_p1, row);
      read_field(p, s.ruled_edge_q1, row);
      read_field(p, s.ruled_edge_p2, row);
      read_field(p, s.ruled_edge_q2, row);
      read_field(p, s.ruled_line_count, row);
      read_field(p, s.decoration_colour, row);
      break;
    case DecorationSection::e:
      first = read_field(p, s.pair_point_a, row);
      read_field(p, s.pair_point_b, row);
      read_field(p, s.decoration_colour, row);
      break;
  }
  return first;
}

}  // namespace

std::string macro_file_path(std::string_view macro_id) {
  return "data\\macro-" + std::string(macro_id) + ".txt";
}

bool is_plain_macro_id(std::string_view macro_id) {
  // An id such as "a/b", "a\b" or "x..y" is refused.
  return macro_id.find_first_of("\\/") == std::string_view::npos &&
         macro_id.find("..") == std::string_view::npos;
}

void open_macro_file(Program& p, std::string_view path) {
  p.files.open_text(macro_file_number, path);
}

void search_from_start(Program& p, std::string_view keyword) {
  skip_to_keyword_from_start(p, macro_file_number, keyword);
}

void read_fill_line_counts(Program& p) {
  p.files.read_number(macro_file_number, p.store.section_a_fill_lines);
  p.files.read_number(macro_file_number, p.store.section_b_fill_lines);
}

bool read_decoration_section(Program& p, DecorationSection section) {
  Store& s = p.store;
  p.files.read_string(macro_file_number, s.macro_line);
  for (int row = 1;; ++row) {
    // A record is read in full before its first field is tested; -0 and 0.0 end it too.
    const float first = read_record(p, section, row);
    // Records 1 and 2, then one whose first field is 0, give section_end = 3 and true, so the
    // drawers take rows 1 and 2. An end record first gives section_end = 1 and false.
    if (first == 0.0f) {
      s.section_end = static_cast<float>(row);
      return row > 1;
    }
  }
}

}  // namespace velmor
