// The five decoration sections in the order a file holds them, in one table that the macro
// runner and the decoration file applier both follow: the macro_state in which a run waits for
// the reload before a section, the fill line count the section draws with, its drawer, and
// what a run reads after it.
#pragma once

#include <array>
#include <cstddef>

#include "macros/macro_file.h"

namespace velmor {

struct Program;
struct Store;

// Who reads the sections: the two keep a cursor of their own for section E.
enum class SectionReader { macro_runner, decoration_file };

// A place in the reading of a macro group: its header fields, one of its sections, or the
// show fields between sections D and E.
struct MacroStep {
  enum class Kind { group, section, show_fields };
  Kind kind;
  DecorationSection section;

  static constexpr MacroStep group() { return {Kind::group, DecorationSection::a}; }
  static constexpr MacroStep show_fields() { return {Kind::show_fields, DecorationSection::a}; }
  static constexpr MacroStep at(DecorationSection s) { return {Kind::section, s}; }
};

struct DecorationSectionRow {
  DecorationSection section;
  // The macro_state while a run's reload of the object for this section is running.
  float reload_state;
  // Makes the section's fill line count current before its records are drawn (A and B).
  void (*take_line_count)(Store& s);
  // Draws records 1 .. section_end - 1 of the section read last.
  void (*draw)(Program& p, SectionReader reader);
  // What a run reads once the section is drawn.
  MacroStep next;
};

// Sections A to E, in file order.
extern const std::array<DecorationSectionRow, 5> decoration_sections;

inline const DecorationSectionRow& section_row(DecorationSection section) {
  return decoration_sections[static_cast<std::size_t>(section)];
}

// The section whose reload a run waits for in `macro_state`, or none.
const DecorationSectionRow* section_reloading_in(float macro_state);

}  // namespace velmor
