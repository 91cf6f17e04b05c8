// "MG": the decoration file's entry for the object loaded now, found by its file name and
// drawn at once over the picture; nothing is reloaded or redrawn.
#include "entry_functions.h"
#include "macros/decoration_sections.h"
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
  // Sections A to E one after another, each drawn as soon as it is read; no show fields.
  for (const DecorationSectionRow& section : decoration_sections) {
    if (!read_decoration_section(p, section.section)) continue;
    section.take_line_count(s);
    section.draw(p, SectionReader::decoration_file);
  }
  p.files.close(macro_file_number);
  return Entry::enhance_entry;
}

}  // namespace velmor
