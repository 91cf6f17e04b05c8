#include "loaders/shared_sections.h"

#include <string>

#include "loaders/counted_loop.h"
#include "loaders/model_file_fields.h"
#include "model_store/line_groups.h"
#include "program.h"

namespace velmor {
namespace {

// Block 1 holds 200 points; the boxes of S and M start at point 201.
constexpr float standard_point_capacity = 200.0f;

// A data record past the block's last point is refused with error 9: its fields, read into
// their slots to learn whether it ends the list, are put back first. The end record is
// stored in the slot after the list like any record.
bool read_standard_points(Program& p) {
  Store& s = p.store;
  return counted_loop(s.point_read_index, 1, 10000, 1, [&] {
    const float i = s.point_read_index;
    float& x = s.point_view_x[i];
    float& y = s.point_view_y[i];
    float& z = s.point_view_z[i];
    const float earlier_x = x, earlier_y = y, earlier_z = z;
    if (!p.files.read_flag(model_file, s.record_flag) || !read_numbers(p, {&x, &y, &z})) {
      return Pass::read_failed;
    }
    const bool end = s.record_flag == 999;
    if (!end && i > standard_point_capacity) {
      x = earlier_x, y = earlier_y, z = earlier_z;
      p.raise_error(9);
      s.point_block_1_count = s.point_read_index - 1;
      return Pass::leave;
    }
    s.point_world_x[i] = s.point_view_x[i];
    s.point_world_y[i] = s.point_view_y[i];
    s.point_world_z[i] = s.point_view_z[i];
    if (!end) return Pass::next;
    s.point_block_1_count = s.point_read_index - 1;
    return Pass::leave;
  });
}

// A record naming a point outside the point table is refused before the redraw can meet it:
// the slot gets back what it held and error 9 is raised; the records before it stay the group.
bool read_line_group(Program& p, int group) {
  Store& s = p.store;
  const float before = group_count_sum(s, group - 1);
  float& count = group_segment_count(s, group);
  return counted_loop(s.next_line, 1 + before, 10000, 1, [&] {
    float& from = s.segment_from_point[s.next_line];
    float& to = s.segment_to_point[s.next_line];
    const float earlier_from = from, earlier_to = to;
    if (!read_numbers(p, {&from, &to})) return Pass::read_failed;
    if (from == 999 && to == 999) {
      count = s.next_line - 1 - before;
      return Pass::leave;
    }
    if (is_point_index(from) && is_point_index(to)) return Pass::next;
    from = earlier_from, to = earlier_to;
    p.raise_error(9);
    count = s.next_line - 1 - before;
    return Pass::leave;
  });
}

bool read_framing_pairs(Program& p, Table<1000>& grid_counts) {
  Store& s = p.store;
  for (;;) {
    if (!read_numbers(p, {&s.plane_number, &s.grid_count_value})) return false;
    if (s.grid_count_value == 999) {
      s.grid_count_value = 0;
      grid_counts[s.plane_number] = 0;
      return true;
    }
    grid_counts[s.plane_number] = s.grid_count_value;
  }
}

bool read_framing_ranges(Program& p, Table<1000>& grid_counts) {
  Store& s = p.store;
  for (;;) {
    if (!read_numbers(p, {&s.framing_first_plane, &s.framing_last_plane, &s.grid_count_value})) {
      return false;
    }
    if (s.grid_count_value == 999) {
      s.grid_count_value = 0;
      grid_counts[s.framing_first_plane] = 0;
      return true;
    }
    // A range running out of the table stops at its first bad plane.
    const int failures = p.errors.errors_continued;
    counted_loop(s.plane_number, s.framing_first_plane, s.framing_last_plane, 10, [&] {
      grid_counts[s.plane_number] = s.grid_count_value;
      return p.errors.errors_continued == failures ? Pass::next : Pass::leave;
    });
  }
}

}  // namespace

bool read_standard_and_lineg(Program& p) {
  if (!find_section(p, "STANDARD:") || !read_standard_points(p)) return false;
  for (int group = 1; group <= 5; ++group) {
    if (!find_section(p, "LINEG" + std::to_string(group) + ":") || !read_line_group(p, group)) {
      return false;
    }
  }
  return true;
}

bool read_plane_list(Program& p) {
  Store& s = p.store;
  if (!find_section(p, "AUTOPLANE:")) return false;
  return counted_loop(s.next_plane, 1, 800, 1, [&] {
    const float slot = s.next_plane;
    if (!p.files.read_flag(model_file, s.record_flag) ||
        !read_numbers(p,
                      {&s.plane_corner_1[slot], &s.plane_corner_3[slot], &s.plane_corner_2[slot],
                       &s.plane_corner_4[slot], &s.plane_face_code[slot], &s.plane_colour[slot]})) {
      return Pass::read_failed;
    }
    return s.record_flag == 999 ? Pass::leave : Pass::next;
  });
}

bool read_autoframing_pairs(Program& p) {
  Store& s = p.store;
  return find_section(p, "AUTOFRAMING1:") && read_framing_pairs(p, s.grid_count_a) &&
         find_section(p, "AUTOFRAMING2:") && read_framing_pairs(p, s.grid_count_b);
}

bool read_autoframing_ranges(Program& p) {
  Store& s = p.store;
  return find_section(p, "AUTOFRAMING1:") && read_framing_ranges(p, s.grid_count_a) &&
         find_section(p, "AUTOFRAMING2:") && read_framing_ranges(p, s.grid_count_b);
}

}  // namespace velmor
