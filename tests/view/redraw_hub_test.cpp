// The redraw hub: palette and panel refresh, the one-shot requests, the group ranges and the
// choice between keeping the view and choosing one.
#include "entry_functions.h"

#include "model_store/line_groups.h"
#include "view/line_groups.h"
#include "view_test_support.h"

namespace velmor::test {
namespace {

// counts sets a segment count per group; ranges lists the expected (group, first, last) triples.
struct RangeCase {
  std::vector<std::pair<int, float>> counts;  // group, count; the others 0
  std::vector<std::tuple<int, float, float>> ranges;
};

class GroupRanges : public ViewTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(GroupRanges, RebuiltFromTheCounts) {
  for (auto [group, count] : GetParam().counts) group_segment_count(s, group) = count;
  rebuild_group_ranges(s);
  // Ranges are laid end to end, each starting one past the previous last, so an empty group has
  // first = last + 1; group 10's range is one longer than its count, e.g. counts 2, 3, 4, 5 in
  // groups 1, 2, 9, 10 give 1-2, 3-5, 6-9 and 10-15.
  for (auto [group, first, last] : GetParam().ranges) {
    EXPECT_EQ(s.group_first_segment[group], first) << group;
    EXPECT_EQ(s.group_last_segment[group], last) << group;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, GroupRanges,
    testing::Values(RangeCase{{}, {{1, 1, 0}, {2, 1, 0}, {9, 1, 0}, {10, 1, 1}}},
                    RangeCase{{{1, 5}, {2, 0}, {10, 7}},
                              {{1, 1, 5}, {2, 6, 5}, {3, 6, 5}, {10, 6, 13}}},
                    RangeCase{{{1, 2}, {2, 3}, {9, 4}, {10, 5}},
                              {{1, 1, 2}, {2, 3, 5}, {9, 6, 9}, {10, 10, 15}}}));

class RedrawHub : public ViewTest {
 protected:
  void SetUp() override {
    // Every entry packs 20 into each of the three fields (low, middle and high byte); entry 7
    // holds 63 in the low field only.
    for (int i = 1; i <= 255; ++i) s.palette_value[i] = 20 + 256 * 20 + 65536 * 20;
    s.palette_value[7] = 63;  // pure red
    // Pixel (50, 50) in colour 9 shows whether the picture was cleared; the old text shows which
    // panel rows were refreshed.
    program.screen.set_pixel(50, 50, 9);
    for (int row : {60, 61, 100, 122, 123}) {
      program.screen.move_text_cursor(row, 172);
      program.screen.print_string("old text");
    }
  }
  bool panel_row_blank(int row) {
    return program.screen.text_row(row).find_first_not_of(' ') == std::string::npos;
  }
};

TEST_F(RedrawHub, EditorExitRefreshesPaletteAndPanelOnly) {
  s.editor_exit_flag = 1;
  EXPECT_EQ(redraw_entry(program), Entry::main_menu_return);
  EXPECT_EQ(s.editor_exit_flag, 0.0f);
  EXPECT_EQ(program.screen.pixel(50, 50), 9);
  EXPECT_EQ(program.screen.palette()[7].red, 63);
  EXPECT_EQ(program.screen.palette()[0].green, 20);
  // Rows 60, 100 and 122 are blanked; rows 61 and 123 keep their text.
  for (int row : {60, 100, 122}) EXPECT_TRUE(panel_row_blank(row)) << row;
  for (int row : {61, 123}) EXPECT_FALSE(panel_row_blank(row)) << row;
}

// Draw mode 2 restores the saved eye, makes the reference point be projected again and rebuilds
// the ranges (count 3 gives last 3), without clearing the picture.
TEST_F(RedrawHub, LoadOntoThePictureKeepsTheViewAndThePicture) {
  s.draw_mode = 2;
  s.saved_perspective_x = 4;
  s.perspective_point_x = 99;
  s.reference_point_projected = 1;
  s.group1_segment_count = 3;
  EXPECT_EQ(redraw_entry(program), Entry::view_transform);
  EXPECT_EQ(program.screen.pixel(50, 50), 9);
  EXPECT_EQ(s.perspective_point_x, 4.0f);
  EXPECT_EQ(s.reference_point_projected, 0.0f);
  EXPECT_EQ(s.group_last_segment[1], 3.0f);
}

TEST_F(RedrawHub, PlainRedrawClearsAndAsksForAView) {
  EXPECT_EQ(redraw_entry(program), Entry::view_selection);
  EXPECT_EQ(program.screen.pixel(50, 50), 0);
  EXPECT_EQ(program.screen.draw_colour(), 255);
}

// A pending request leaves before the clear and before the ranges are rebuilt: last stays 42
// though the count is 3.
TEST_F(RedrawHub, OneShotRequestsSkipTheClearAndTheRanges) {
  s.group_last_segment[1] = 42;
  s.group1_segment_count = 3;
  s.point_entry_pending = 1;
  EXPECT_EQ(redraw_entry(program), Entry::projection_step);
  s.point_entry_pending = 0;
  s.ruled_lines_pending = 1;
  EXPECT_EQ(redraw_entry(program), Entry::scratch_group_redraw);
  EXPECT_EQ(program.screen.pixel(50, 50), 9);
  EXPECT_EQ(s.group_last_segment[1], 42.0f);
}

}  // namespace
}  // namespace velmor::test
