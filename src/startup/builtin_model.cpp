// The built-in start-up model: an X axis with arrowhead and an X glyph, a Y axis with
// arrowhead and a Y glyph. It is held as the same kind of lists a model file gives, each
// closed by an end record that is read (and stored) before it is tested.
#include "startup/builtin_model.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "geometry/box_builder.h"
#include "model_store/line_groups.h"
#include "model_store/store.h"

namespace velmor {

namespace {

// Sixteen x,y,z triples, then the 999,999,999 end record: read_points stores all seventeen and
// breaks at index 17, leaving 16 points.
constexpr std::string_view points_list =
    "0,0,0,66,0,0,58,-4,0,58,4,0,70,-4,0,70,4,0,78,-4,0,78,4,0,"
    "0,64,0,4,58,0,-4,58,0,6,74,0,0,74,0,-6,70,0,-6,78,0,0,0,0,999,999,999";
// Eleven from/to pairs of block-1 point numbers, then the 999,999 end record.
constexpr std::string_view segment_list_1 =
    "1,2,2,3,2,4,5,8,6,7,9,16,9,10,9,11,12,13,13,14,13,15,999,999";
// A lone end record: a group reading it counts 0 segments, though the record is still stored in
// the group's first slot.
constexpr std::string_view empty_segment_list = "999,999";
// Four corners of 999 with colour and face code 0 end the plane list, so read_planes stops at
// plane 1.
constexpr std::string_view planes_list = "999,999,999,999,0,0";
// Grid lists end with the pair 99,99 rather than 999.
constexpr std::string_view empty_grid_list = "99,99";
// Six corner values of 999, rotation 0 and colour 0 end a box list.
constexpr std::string_view empty_box_list = "999,999,999,999,999,999,0,0";

// Reads one fixed list from its start, number by number.
class NumberList {
 public:
  explicit NumberList(std::string_view text) : rest_(text) {}

  float next() {
    float value = 0;
    // from_chars reads one number and reports where it stopped; one following comma is dropped, so
    // "58,-4,0" yields 58, -4, then 0.
    const auto [end, ec] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    // Reached only when a reader asks for more numbers than the list holds.
    if (ec != std::errc{}) throw std::logic_error("built-in model list read past its end");
    rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
    if (!rest_.empty() && rest_.front() == ',') rest_.remove_prefix(1);
    return value;
  }

 private:
  std::string_view rest_;
};

void read_points(Store& s) {
  NumberList list(points_list);
  for (s.point_read_index = 1; s.point_read_index <= 800;
       s.point_read_index = s.point_read_index + 1) {
    // View and world copies start equal; the end record too is written into both before it is
    // tested.
    const float i = s.point_read_index;
    s.point_view_x[i] = list.next();
    s.point_view_y[i] = list.next();
    s.point_view_z[i] = list.next();
    s.point_world_x[i] = s.point_view_x[i];
    s.point_world_y[i] = s.point_view_y[i];
    s.point_world_z[i] = s.point_view_z[i];
    if (s.point_view_x[i] == 999 && s.point_view_y[i] == 999 && s.point_view_z[i] == 999) break;
  }
  // The break leaves the index on the end record: 17 - 1 = 16.
  s.point_block_1_count = s.point_read_index - 1;
}

// Segment list k into line group k, from the segment after the groups before it.
float read_segment_list(Store& s, std::string_view text, int k) {
  NumberList list(text);
  const float c = group_count_sum(s, k - 1);
  for (s.next_line = c + 1; s.next_line <= 10000; s.next_line = s.next_line + 1) {
    const float j = s.next_line;
    s.segment_from_point[j] = list.next();
    s.segment_to_point[j] = list.next();
    if (s.segment_from_point[j] == 999 && s.segment_to_point[j] == 999) break;
  }
  // Subtracting the start again makes the count independent of it: for list 1 the break lands at c
  // + 12, giving 12 - 1 = 11.
  return s.next_line - 1 - c;
}

void read_segment_lists(Store& s) {
  s.group1_segment_count = read_segment_list(s, segment_list_1, 1);
  s.group2_segment_count = read_segment_list(s, empty_segment_list, 2);
  s.group3_segment_count = read_segment_list(s, empty_segment_list, 3);
  s.group4_segment_count = read_segment_list(s, empty_segment_list, 4);
  s.group5_segment_count = read_segment_list(s, empty_segment_list, 5);
}

void read_planes(Store& s) {
  NumberList list(planes_list);
  for (s.next_plane = 1; s.next_plane <= 800; s.next_plane = s.next_plane + 1) {
    const float p = s.next_plane;
    // Read in the order 1, 3, 2, 4.
    s.plane_corner_1[p] = list.next();
    s.plane_corner_3[p] = list.next();
    s.plane_corner_2[p] = list.next();
    s.plane_corner_4[p] = list.next();
    s.plane_colour[p] = list.next();
    s.plane_face_code[p] = list.next();
    if (s.plane_corner_1[p] == 999 && s.plane_corner_3[p] == 999 && s.plane_corner_2[p] == 999 &&
        s.plane_corner_4[p] == 999 && s.plane_colour[p] == 0 && s.plane_face_code[p] == 0) {
      break;
    }
  }
}

template <int Hi>
void read_grid_counts(Store& s, Table<Hi>& counts) {
  NumberList list(empty_grid_list);
  for (s.grid_pair_index = 1; s.grid_pair_index <= 800; s.grid_pair_index += 1) {
    const float plane = list.next();
    const float count = list.next();
    // Tested before storing, so the empty list writes no count.
    if (plane == 99 && count == 99) break;
    counts[plane] = count;
  }
}

bool is_box_end_record(Store& s) {
  return s.box_corner_a_x == 999 && s.box_corner_a_y == 999 && s.box_corner_a_z == 999 &&
         s.box_corner_b_x == 999 && s.box_corner_b_y == 999 && s.box_corner_b_z == 999 &&
         s.cube_slot_rotation[s.cube_slot] == 0 && s.cube_slot_colour[s.cube_slot] == 0;
}

// One box list into the point block and plane slots from `base` (401 or 601) and box slots
// first_slot..first_slot+19; returns the segments it built.
float read_box_list(Store& s, float base, float first_slot, int groups_before) {
  NumberList list(empty_box_list);
  s.next_point = base;
  s.next_line = 1 + group_count_sum(s, groups_before);
  s.next_plane = base;
  // Twenty slots per list at most; the end record's rotation and colour land in the slot where it
  // breaks.
  for (s.cube_slot = first_slot; s.cube_slot <= first_slot + 19; s.cube_slot = s.cube_slot + 1) {
    s.box_corner_a_x = list.next();
    s.box_corner_a_y = list.next();
    s.box_corner_a_z = list.next();
    s.box_corner_b_x = list.next();
    s.box_corner_b_y = list.next();
    s.box_corner_b_z = list.next();
    s.cube_slot_rotation[s.cube_slot] = list.next();
    s.cube_slot_colour[s.cube_slot] = list.next();
    if (is_box_end_record(s)) break;
    build_box_points_edges(s);
    add_box_faces_slot(s);
  }
  // For the empty list no box is built, so next_point ends at base - 1: 401 - 1 = 400.
  s.next_point = s.next_point - 1;
  s.next_line = s.next_line - 1;
  s.next_plane = s.next_plane - 5;
  return s.next_line - group_count_sum(s, groups_before);
}

}  // namespace

void build_builtin_model(Store& s) {
  read_points(s);
  read_segment_lists(s);
  read_planes(s);
  read_grid_counts(s, s.grid_count_a);
  read_grid_counts(s, s.grid_count_b);
  s.group6_segment_count = read_box_list(s, 401, 40, 5);
  // 400 - 400 = 0 points in block 3; block 4 likewise gets 600 - 600 = 0.
  s.point_block_3_count = s.next_point - 400;
  // groups_before is 6 here, so group 7's segments follow group 6's just counted.
  s.group7_segment_count = read_box_list(s, 601, 60, 6);
  s.point_block_4_count = s.next_point - 600;
}

}  // namespace velmor
