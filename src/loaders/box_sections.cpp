/*
 * Reads the AUTOCUBE sections of a box family from the model file and builds each box's points,
 * edges and faces into the store. read_box_sections walks the family's sections in order: it finds
 * each keyword, closes the previous block when a new one opens, sets the point, plane and line
 * cursors, then reads either a row of equal boxes stepped along one axis or a list of single
 * boxes. Closing a block turns the cursors, as the section's reads left them, into the group's
 * segment count and the block's point count. The cursors next_point, next_plane and next_line are
 * state shared by these steps and the builders they call.
 */
#include "loaders/box_sections.h"

#include <string>

#include "geometry/box_builder.h"
#include "loaders/counted_loop.h"
#include "loaders/model_file_fields.h"
#include "model_store/line_groups.h"
#include "program.h"

namespace velmor {
namespace {

// Single-digit slots are padded with a zero: base slot 0 gives "AUTOCUBE00:", base slot 20 gives
// "AUTOCUBE20:".
std::string box_keyword(int base_slot) {
  return "AUTOCUBE" + std::string(base_slot < 10 ? "0" : "") + std::to_string(base_slot) + ":";
}

float first_index(const BoxSection& section) {
  // Each slot owns ten point and plane indices, so base slot 0 starts at 1 and base slot 20 at
  // 201.
  return static_cast<float>(10 * section.base_slot + 1);
}

void open_box_section(Store& s, const BoxSection& section) {
  s.next_point = first_index(section);
  s.next_plane = first_index(section);
  // Only a block opener resets next_line, to one past all segments of the groups before its own
  // (group 6 starts at 1 + the sum of groups 1..5); a continuing section keeps the line cursor of
  // the section before it.
  if (section.starts_block) s.next_line = 1 + group_count_sum(s, section.group - 1);
}

// `opening` is the section that started the block.
void close_box_block(Store& s, const BoxSection& opening) {
  // The cursors stand one past the last entry written, so both step back to the last used index
  // before counting.
  s.next_point = s.next_point - 1;
  s.next_line = s.next_line - 1;
  // The group's segments are its last line minus all lines of the groups before it.
  group_segment_count(s, opening.group) = s.next_line - group_count_sum(s, opening.group - 1);
  // Integer division picks the block: slots 0 and 10 give block 1, 20 gives 2, 40 gives 3, 60
  // gives 4; with opener slot 20 and a last point of 260 the count is 260 - 200 = 60.
  point_block_count(s, opening.base_slot / 20 + 1) = s.next_point - (first_index(opening) - 1);
}

// One box_row record. A box whose slot lies past the section's slots is refused with error 9
// before it is written, so a row never runs on into the next section's points and planes.
bool read_box_row(Program& p, const BoxSection& section, int capacity, Axis axis) {
  Store& s = p.store;
  const RowAxis row = row_axis(s, axis);
  float unused = 0.0f;
  if (!read_numbers(p, {&s.box_corner_a_x, &s.box_corner_a_y, &s.box_corner_a_z, &s.box_corner_b_x,
                        &s.box_corner_b_y, &s.box_corner_b_z, &row.step, &s.row_last_slot, &unused,
                        &s.row_colour})) {
    return false;
  }
  // The corners move back one step so that the advance at the start of the first pass puts the
  // first box where the file placed it.
  row.corner_a = row.corner_a - row.step;
  row.corner_b = row.corner_b - row.step;
  // In the 8 family, base slot 10 with capacity 10 fits slots 10..19.
  const double last_fitting_slot = section.base_slot + capacity - 1;
  // The bound is row_last_slot as read, so a last slot below the base slot builds no box.
  return counted_loop(s.cube_slot, section.base_slot, s.row_last_slot, 1, [&] {
    if (s.cube_slot > last_fitting_slot) {
      p.raise_error(9);
      return Pass::leave;
    }
    row.corner_a = row.corner_a + row.step;
    row.corner_b = row.corner_b + row.step;
    build_box_points_edges(s);
    add_box_faces_fixed_colour(s);
    return Pass::next;
  });
}

// Up to twenty cube_records, slots base .. base + 19; the end record builds nothing but
// leaves its rotation and colour in its slot.
bool read_box_list(Program& p, const BoxSection& section, void (*add_faces)(Store&)) {
  Store& s = p.store;
  // Rotation and colour are read straight into the slot's tables, which is why the end record
  // leaves them there.
  return counted_loop(s.cube_slot, section.base_slot, section.base_slot + 19, 1, [&] {
    if (!p.files.read_flag(model_file, s.record_flag) ||
        !read_numbers(p, {&s.box_corner_a_x, &s.box_corner_a_y, &s.box_corner_a_z,
                          &s.box_corner_b_x, &s.box_corner_b_y, &s.box_corner_b_z,
                          &s.cube_slot_rotation[s.cube_slot], &s.cube_slot_colour[s.cube_slot]})) {
      return Pass::read_failed;
    }
    // The end record is recognised only after all its fields have been read.
    if (s.record_flag == 999) return Pass::leave;
    build_box_points_edges(s);
    add_faces(s);
    return Pass::next;
  });
}

}  // namespace

bool read_box_sections(Program& p, const BoxFamily& family, Axis axis) {
  // The section that opened the current block; sections that do not start a block are counted with
  // it.
  const BoxSection* block_opening = nullptr;
  for (const BoxSection& section : family.sections) {
    if (!find_section(p, box_keyword(section.base_slot))) return false;
    if (section.starts_block) {
      // The previous block is counted only after the next opener's keyword has been found.
      if (block_opening != nullptr) close_box_block(p.store, *block_opening);
      block_opening = &section;
    }
    open_box_section(p.store, section);
    const bool read = section.kind == BoxSectionKind::row
                          ? read_box_row(p, section, family.row_capacity, axis)
                          : read_box_list(p, section, family.list_faces);
    if (!read) return false;
  }
  // The last block is counted right after its own section has been read.
  if (block_opening != nullptr) close_box_block(p.store, *block_opening);
  return true;
}

}  // namespace velmor
