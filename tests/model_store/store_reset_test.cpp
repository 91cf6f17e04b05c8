// Emptying the store at start-up and the model before a load; checked table bounds.
#include <gtest/gtest.h>

#include <memory>

#include "model_store/model_reset.h"
#include "test_support.h"

namespace velmor {
namespace {

using test::TestBackend;
using testing::TestProgram;

// Puts a value into every kind of slot clear_model must or must not touch.
void fill_model_and_scratch(Store& s) {
  // Indices 1, 400 and 800 lie in the model range that a load refills.
  for (int i : {1, 400, 800}) {
    s.point_world_x[i] = 1;
    s.point_view_z[i] = 2;
    s.point_screen_x[i] = 3;
    s.point_unclipped_y[i] = 4;
    s.plane_corner_4[i] = 5;
    s.plane_colour[i] = 6;
    s.plane_lit_face[i] = 7;
    s.grid_count_a[i] = 8;
    s.grid_count_b[i] = 9;
    s.cube_slot_rotation[i] = 3;
  }
  // 801 to 1001 is the scratch range, which clear_model must leave alone.
  for (int i : {801, 1000, 1001}) {
    s.point_world_x[i] = 11;
    s.point_view_y[i] = 12;
  }
  s.point_view_x[0] = 13;
  s.plane_corner_1[801] = 14;
  s.grid_count_a[900] = 15;
  s.segment_from_point[801] = 16;
  s.segment_to_point[12] = 17;
  s.cube_slot_colour[0] = 18;
  s.cube_slot_colour[80] = 19;
  s.group3_segment_count = 20;
  s.group3_colour = 21;
  s.point_block_2_count = 22;
  s.curve_points_used = 23;
  s.curve_point_count[5] = 24;
  s.view_fill_colour = 25;
}

TEST(ClearModel, EmptiesModelSlotsAndLeavesScratchAndSegments) {
  Errors errors;
  auto store = std::make_unique<Store>(errors);
  Store& s = *store;
  fill_model_and_scratch(s);

  clear_model(s);

  // Model slots are zeroed here only at the three filled indices, together with the counters
  // group3_segment_count, point_block_2_count and curve_points_used.
  for (int i : {1, 400, 800}) {
    EXPECT_EQ(s.point_world_x[i], 0) << i;
    EXPECT_EQ(s.point_view_z[i], 0) << i;
    EXPECT_EQ(s.plane_corner_4[i], 0) << i;
    EXPECT_EQ(s.plane_colour[i], 0) << i;
    EXPECT_EQ(s.plane_lit_face[i], 0) << i;
    EXPECT_EQ(s.grid_count_a[i], 0) << i;
    EXPECT_EQ(s.grid_count_b[i], 0) << i;
    EXPECT_EQ(s.cube_slot_rotation[i], 0) << i;
    // Projected and unclipped positions are not part of what a load refills.
    EXPECT_EQ(s.point_screen_x[i], 3) << i;
    EXPECT_EQ(s.point_unclipped_y[i], 4) << i;
  }
  EXPECT_EQ(s.cube_slot_colour[80], 0);
  EXPECT_EQ(s.group3_segment_count, 0);
  EXPECT_EQ(s.point_block_2_count, 0);
  EXPECT_EQ(s.curve_points_used, 0);

  // The scratch range, element 0, segments, cube slot 0, group3_colour, the curve counts and
  // view_fill_colour keep their values.
  for (int i : {801, 1000, 1001}) {
    EXPECT_EQ(s.point_world_x[i], 11) << i;
    EXPECT_EQ(s.point_view_y[i], 12) << i;
  }
  EXPECT_EQ(s.point_view_x[0], 13);
  EXPECT_EQ(s.plane_corner_1[801], 14);
  EXPECT_EQ(s.grid_count_a[900], 15);
  EXPECT_EQ(s.segment_from_point[801], 16);
  EXPECT_EQ(s.segment_to_point[12], 17);
  EXPECT_EQ(s.cube_slot_colour[0], 18);
  EXPECT_EQ(s.group3_colour, 21);
  EXPECT_EQ(s.curve_point_count[5], 24);
  EXPECT_EQ(s.view_fill_colour, 25);
  // No out-of-range access was counted while clearing.
  EXPECT_EQ(errors.errors_continued, 0);
}

TEST(ResetAllVariables, EmptiesEverythingClosesFilesAndDisarms) {
  TestProgram t;
  Program& p = t.p();
  Store& s = t.store();
  fill_model_and_scratch(s);
  s.startup_view_flag = "PROMPT";
  s.file_line = "DEFAULTVIEW:";
  s.record_flag = -7;
  s.point_table_size = 1001;
  t.dir.write("data/a.txt", "1\n");
  p.files.open_text(2, "data\\a.txt");
  ASSERT_TRUE(p.files.is_open(2));
  p.errors.error_handler_index = 4;
  p.errors.path_running = true;

  // Unlike clear_model, this empties the scratch range, the segments and the texts, closes handle
  // 2, sets the handler index to 0 and clears path_running.
  reset_all_variables(p);

  EXPECT_EQ(s.startup_view_flag, "");
  EXPECT_EQ(s.file_line, "");
  EXPECT_EQ(s.record_flag, 0);
  EXPECT_EQ(s.point_table_size, 0);
  EXPECT_EQ(s.point_world_x[1001], 0);
  EXPECT_EQ(s.segment_from_point[801], 0);
  EXPECT_EQ(s.cube_slot_colour[0], 0);
  EXPECT_EQ(s.group3_colour, 0);
  EXPECT_FALSE(p.files.is_open(2));
  EXPECT_EQ(p.errors.error_handler_index, 0);
  EXPECT_FALSE(p.errors.path_running);
}

TEST(TableBounds, OutsideAccessRaisesNineReadsElementZeroWritesNothing) {
  TestBackend box;
  Errors errors;
  errors.box = &box;
  auto store = std::make_unique<Store>(errors);
  Store& s = *store;
  s.point_world_x[0] = 5;
  s.point_world_x[1001] = 6;

  // Reading past the end raises box 9 and returns element 0's value, 5.
  EXPECT_EQ(s.point_world_x[1002], 5);
  s.plane_colour[802] = 7;
  s.segment_to_point[2001] = 8;
  s.curve_point_count[401] = 9;
  // A write at -1 raises box 9 too and does not fall through to element 0, which stays 5.
  s.point_world_x[-1] = 10;

  // One box 9 for each of the five accesses; the last valid elements 1001, 801, 2000 and 400 are
  // left unchanged.
  EXPECT_EQ(box.boxes, (std::vector<int>{9, 9, 9, 9, 9}));
  EXPECT_EQ(s.point_world_x[0], 5);
  EXPECT_EQ(s.point_world_x[1001], 6);
  EXPECT_EQ(s.plane_colour[801], 0);
  EXPECT_EQ(s.segment_to_point[2000], 0);
  EXPECT_EQ(s.curve_point_count[400], 0);
}

TEST(TableBounds, WithoutBoxOrPathTheProgramEndsAndWithAPathTheErrorIsThrown) {
  Errors errors;
  auto store = std::make_unique<Store>(errors);
  // With no box and no handler, a bad index ends the program through ProgramEnd.
  EXPECT_THROW(store->point_view_x[1002] = 1, ProgramEnd);

  // With a handler index set, the same access throws RunTimeError 9 instead.
  errors.error_handler_index = 1;
  try {
    store->point_view_x[1002] = 1;
    FAIL() << "no error raised";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.number, 9);
  }
}

}  // namespace
}  // namespace velmor
