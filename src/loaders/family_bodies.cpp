#include "loaders/family_bodies.h"

#include <array>

#include "geometry/box_builder.h"
#include "geometry/curve_join.h"
#include "loaders/box_sections.h"
#include "loaders/curve_sections.h"
#include "loaders/model_file_fields.h"
#include "loaders/shared_sections.h"
#include "model_store/line_groups.h"
#include "program.h"

namespace velmor {
namespace {

using enum BoxSectionKind;

constexpr std::array<BoxSection, 3> s_sections{{
    {20, 6, true, list},
    {40, 7, true, list},
    {60, 8, true, list},
}};
constexpr std::array<BoxSection, 4> a_sections{{
    {0, 6, true, row},
    {20, 7, true, row},
    {40, 8, true, row},
    {60, 9, true, list},
}};
// Eight rows paired into four blocks: the second row of a pair goes on with the pair's group.
constexpr std::array<BoxSection, 8> eight_sections{{
    {0, 6, true, row},
    {10, 6, false, row},
    {20, 7, true, row},
    {30, 7, false, row},
    {40, 8, true, row},
    {50, 8, false, row},
    {60, 9, true, row},
    {70, 9, false, row},
}};
constexpr std::array<BoxSection, 2> m_sections{{
    {20, 6, true, row},
    {40, 7, true, list},
}};

// The opening sections of S and M: faces, colours of groups 1..8, rotation ranges, free
// points and line groups.
bool read_free_part(Program& p) {
  Store& s = p.store;
  return read_light_dark(p) &&
         read_wire_colours(p, {&s.view_fill_colour, &s.group1_colour, &s.group2_colour,
                               &s.group3_colour, &s.group4_colour, &s.group5_colour,
                               &s.group6_colour, &s.group7_colour, &s.group8_colour}) &&
         read_begin_end(p) && read_standard_and_lineg(p);
}

// The opening sections of A and 8: faces, colours of groups 6..9, rotation ranges.
bool read_row_header(Program& p) {
  Store& s = p.store;
  return read_light_dark(p) &&
         read_wire_colours(p, {&s.view_fill_colour, &s.group6_colour, &s.group7_colour,
                               &s.group8_colour, &s.group9_colour}) &&
         read_begin_end(p);
}

// The curves of an M model: points and planes from 601, segments after group 7, counted as
// group 8 and block 4 once the join has run.
bool read_mixed_curves(Program& p, Axis axis) {
  Store& s = p.store;
  s.next_point = 601;
  s.next_line = 1 + group_count_sum(s, 7);
  s.next_plane = 601;
  s.curve_point_cursor = 600;
  s.curve_group_count = 0;
  if (!read_darkest_colour(p) || !find_section(p, "CURVDATA:") ||
      !read_curve_records(p, s.point_block_4_count, 200)) {
    return false;
  }
  build_curve_arcs(s, axis);
  join_curve_grid_601(s);
  s.next_line = s.next_line - 1;
  s.group8_segment_count = s.next_line - group_count_sum(s, 7);
  return true;
}

}  // namespace

bool model_loader_body_s(Program& p) {
  constexpr Axis no_rows = Axis::x;  // S has box lists only: no axis is used
  return read_free_part(p) && read_box_sections(p, {s_sections, 20, add_box_faces_slot}, no_rows) &&
         read_plane_list(p) && read_autoframing_pairs(p);
}

bool model_loader_body_a(Program& p, Axis axis) {
  return read_row_header(p) &&
         read_box_sections(p, {a_sections, 20, add_box_faces_slot_reset}, axis) &&
         read_autoframing_ranges(p);
}

bool model_loader_body_8(Program& p, Axis axis) {
  return read_row_header(p) && read_box_sections(p, {eight_sections, 10, nullptr}, axis) &&
         read_autoframing_ranges(p);
}

bool model_loader_body_curve(Program& p, Axis swept) {
  Store& s = p.store;
  if (!read_wire_colours(p, {&s.view_fill_colour, &s.group10_colour}) || !read_darkest_colour(p) ||
      !read_begin_end(p) || !find_section(p, "CURVDATA:") ||
      !read_curve_records(p, s.curve_points_used, 800)) {
    return false;
  }
  build_curve_arcs(s, swept);
  join_curve_grid(s);
  return true;
}

bool model_loader_body_m(Program& p, Axis axis) {
  return read_free_part(p) &&
         read_box_sections(p, {m_sections, 20, add_box_faces_slot_reset}, axis) &&
         read_plane_list(p) && read_autoframing_pairs(p) && read_mixed_curves(p, axis);
}

}  // namespace velmor
