/*
 * Holds sections A to E in file order, in the one table the macro runner and the decoration file
 * applier both walk. Each row pairs a section with the macro_state of its reload, a step that
 * copies its fill line count into the one its drawer reads, a drawer call, and the step a run
 * reads next.
 */
#include "macros/decoration_sections.h"

#include "macros/decoration_drawers.h"
#include "program.h"

namespace velmor {

namespace {

void no_line_count(Store&) {}

}  // namespace

const std::array<DecorationSectionRow, 5> decoration_sections = {{
    {DecorationSection::a, MacroState::draw_section_a,
     [](Store& s) { s.fill_line_count = s.section_a_fill_lines; },
     [](Program& p, SectionReader) { plane_colour_run_drawer(p); },
     MacroStep::at(DecorationSection::b)},
    {DecorationSection::b, MacroState::draw_section_b,
     [](Store& s) { s.recolour_fill_lines = s.section_b_fill_lines; },
     [](Program& p, SectionReader) { plane_recolour_drawer(p); },
     MacroStep::at(DecorationSection::c)},
    {DecorationSection::c, MacroState::draw_section_c, no_line_count,
     [](Program& p, SectionReader) { screen_ruled_lines_drawer(p); },
     MacroStep::at(DecorationSection::d)},
    {DecorationSection::d, MacroState::draw_section_d, no_line_count,
     [](Program& p, SectionReader) { spatial_ruled_lines_drawer(p); }, MacroStep::show_fields()},
    {DecorationSection::e, MacroState::draw_section_e, no_line_count,
     [](Program& p, SectionReader reader) {
       Store& s = p.store;
       // Only section E picks its cursor by reader, so the runner's and the applier's places in
       // its records never share one.
       point_pair_lines_drawer(
           p, reader == SectionReader::macro_runner ? s.section_e_cursor : s.macro_g_e_cursor);
     },
     MacroStep::group()},
}};

const DecorationSectionRow* section_reloading_in(float macro_state) {
  for (const DecorationSectionRow& row : decoration_sections) {
    if (row.reload_state == macro_state) return &row;
  }
  // No row matches a state such as idle, and the runner then starts a new run.
  return nullptr;
}

}  // namespace velmor
