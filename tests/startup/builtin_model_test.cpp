// The built-in axis marker.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "model_store/store.h"
#include "startup/builtin_model.h"

namespace velmor {
namespace {

// Each test gets a fresh Store with only build_builtin_model's writes in it, because SetUp runs
// again before every test.
class BuiltinModel : public ::testing::Test {
 protected:
  void SetUp() override {
    store = std::make_unique<Store>(errors);
    build_builtin_model(*store);
  }
  // Declared before `store`, so it is destroyed after the Store that was built around it.
  Errors errors;  // no box: any error would end the test with ProgramEnd
  std::unique_ptr<Store> store;
};

// The tables count from 1. Entries 1 to 16 are the marker's points, with view and world
// coordinates equal, and entry 17 is the 999 end record.
TEST_F(BuiltinModel, PointsWithTheirEndRecord) {
  const std::array<std::array<float, 3>, 17> points{{{0, 0, 0},
                                                     {66, 0, 0},
                                                     {58, -4, 0},
                                                     {58, 4, 0},
                                                     {70, -4, 0},
                                                     {70, 4, 0},
                                                     {78, -4, 0},
                                                     {78, 4, 0},
                                                     {0, 64, 0},
                                                     {4, 58, 0},
                                                     {-4, 58, 0},
                                                     {6, 74, 0},
                                                     {0, 74, 0},
                                                     {-6, 70, 0},
                                                     {-6, 78, 0},
                                                     {0, 0, 0},
                                                     {999, 999, 999}}};
  Store& s = *store;
  // The Store is indexed from 1 and the std::array from 0, hence the i - 1.
  for (int i = 1; i <= 17; ++i) {
    const auto& xyz = points[static_cast<size_t>(i - 1)];
    EXPECT_EQ(s.point_view_x[i], xyz[0]) << i;
    EXPECT_EQ(s.point_view_y[i], xyz[1]) << i;
    EXPECT_EQ(s.point_view_z[i], xyz[2]) << i;
    EXPECT_EQ(s.point_world_x[i], xyz[0]) << i;
    EXPECT_EQ(s.point_world_y[i], xyz[1]) << i;
    EXPECT_EQ(s.point_world_z[i], xyz[2]) << i;
  }
  // Entry 18 stays zero, so nothing is written past the end record. The block count is 16, which
  // leaves the end record out.
  EXPECT_EQ(s.point_world_x[18], 0);
  EXPECT_EQ(s.point_block_1_count, 16);
  EXPECT_EQ(s.point_block_2_count, 0);
  EXPECT_EQ(s.point_block_3_count, 0);
  EXPECT_EQ(s.point_block_4_count, 0);
}

TEST_F(BuiltinModel, ElevenSegmentsInGroupOneAndTheEndRecordsStored) {
  // Each pair is a from-point and to-point number: 11 segments followed by a 999 end pair at entry
  // 12.
  const std::array<std::array<float, 2>, 12> segments{{{1, 2},
                                                       {2, 3},
                                                       {2, 4},
                                                       {5, 8},
                                                       {6, 7},
                                                       {9, 16},
                                                       {9, 10},
                                                       {9, 11},
                                                       {12, 13},
                                                       {13, 14},
                                                       {13, 15},
                                                       {999, 999}}};
  Store& s = *store;
  for (int j = 1; j <= 12; ++j) {
    EXPECT_EQ(s.segment_from_point[j], segments[static_cast<size_t>(j - 1)][0]) << j;
    EXPECT_EQ(s.segment_to_point[j], segments[static_cast<size_t>(j - 1)][1]) << j;
  }
  // Entry 13 stays zero, and group 1 counts 11 segments without the end pair.
  EXPECT_EQ(s.segment_from_point[13], 0);
  EXPECT_EQ(s.group1_segment_count, 11);
  for (float count : {s.group2_segment_count, s.group3_segment_count, s.group4_segment_count,
                      s.group5_segment_count, s.group6_segment_count, s.group7_segment_count}) {
    EXPECT_EQ(count, 0);
  }

  // The plane table holds only an end record at entry 1: 999 corners with colour and face code 0.
  // Entry 2 is untouched.
  EXPECT_EQ(s.plane_corner_1[1], 999);
  EXPECT_EQ(s.plane_corner_2[1], 999);
  EXPECT_EQ(s.plane_corner_3[1], 999);
  EXPECT_EQ(s.plane_corner_4[1], 999);
  EXPECT_EQ(s.plane_colour[1], 0);
  EXPECT_EQ(s.plane_face_code[1], 0);
  EXPECT_EQ(s.plane_corner_1[2], 0);
}

TEST_F(BuiltinModel, EmptyGridAndBoxListsBuildNothing) {
  Store& s = *store;
  // raw() reads from index 0 as well, so the whole range 0 to 1000 is checked.
  for (int i = 0; i <= 1000; ++i) {
    ASSERT_EQ(s.grid_count_a.raw(i), 0) << i;
    ASSERT_EQ(s.grid_count_b.raw(i), 0) << i;
  }
  // Point entries 401 to 800 stay zero because the empty box lists add no points.
  for (int i = 401; i <= 800; ++i) ASSERT_EQ(s.point_world_x.raw(i), 0) << i;
  // The second box list leaves its cursors one step back from its bases.
  EXPECT_EQ(s.next_point, 600);
  EXPECT_EQ(s.next_line, 11);
  EXPECT_EQ(s.next_plane, 596);
  EXPECT_EQ(s.cube_slot, 60);
  EXPECT_EQ(s.box_corner_b_z, 999);
  // Zero means the builder raised no error that had to be continued past.
  EXPECT_EQ(errors.errors_continued, 0);
}

}  // namespace
}  // namespace velmor
