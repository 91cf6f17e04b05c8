// The box sections of the S, A, 8 and M families: rows of equal boxes and lists of single
// boxes, each in its own range of points and planes, their segments forming line groups.
#pragma once

#include <span>

#include "loaders/model_axes.h"

namespace velmor {

struct Program;

enum class BoxSectionKind { row, list };

// One "AUTOCUBEnn:" section. Its points and planes start at 10 x base_slot + 1; a section
// that starts a block starts a line group, the second section of an 8-family pair goes on
// with the group and the block of the section before it.
struct BoxSection {
  int base_slot;  // the number in the keyword: 0, 10, .., 70
  int group;      // the line group its segments belong to
  bool starts_block;
  BoxSectionKind kind;
};

struct BoxFamily {
  std::span<const BoxSection> sections;
  int row_capacity;              // boxes a row may hold: 20, or 10 in the 8 family
  void (*list_faces)(Store& s);  // the face adder of the box lists
};

// Reads the family's box sections in file order. A block and its group are counted once the
// next block's keyword has been found, and the last block right after its section, so the
// boxes of an interrupted section stay in the tables uncounted.
bool read_box_sections(Program& p, const BoxFamily& family, Axis axis);

}  // namespace velmor
