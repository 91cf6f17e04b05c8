// Grid lines: which directions the two counts ask for, the closing line from the stored
// screen positions, clipping at the picture plane, the scratch storage, and the two guards
// (model segments that share the scratch slots, counts past the scratch points).
#include "render/grid_lines.h"

#include <set>
#include <vector>

#include "shaded_test_support.h"

namespace velmor::test {
namespace {

constexpr float half = 10.0f;  // the square plane spans 182 pixels
constexpr int pen = 11;        // plane colour 10 + 1

struct DirectionCase {
  float a, b;
  std::set<float> across_1_2;  // fractions along edge 1-2 of lines drawn to edge 3-4
  std::set<float> across_1_3;  // fractions along edge 1-3 of lines drawn to edge 2-4
};

class GridDirections : public ShadedTest, public testing::WithParamInterface<DirectionCase> {};

// Lines of the first direction are vertical on the screen (constant y on the plane), those of
// the second horizontal. Each candidate line is sampled at 0.4 of its length: the pen colour
// exactly where a line is expected.
TEST_P(GridDirections, DrawsTheLinesTheCountsAskFor) {
  const DirectionCase c = GetParam();
  square_plane(1, 1, half);
  s.grid_count_a[1] = c.a;
  s.grid_count_b[1] = c.b;
  draw_plane_grid(program, 1);
  EXPECT_EQ(s.grid_second_direction, 0.0f);
  const float along = -half + 2 * half * 0.4f;
  for (float f :
       {0.0f, 0.125f, 0.25f, 1 / 3.0f, 0.375f, 0.5f, 0.625f, 2 / 3.0f, 0.75f, 0.875f, 1.0f}) {
    SCOPED_TRACE(f);
    const float at = -half + 2 * half * f;
    EXPECT_EQ(pixel_at(Vec3{0, at, along}) == pen, c.across_1_2.contains(f)) << "first";
    EXPECT_EQ(pixel_at(Vec3{0, along, at}) == pen, c.across_1_3.contains(f)) << "second";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GridDirections,
    testing::Values(DirectionCase{3, 0, {0, 1 / 3.0f, 2 / 3.0f, 1}, {}},
                    DirectionCase{0, 2, {}, {0, 0.5f, 1}},
                    DirectionCase{2, 2, {0, 0.5f, 1}, {0, 0.5f, 1}},
                    DirectionCase{1, 4, {0, 1}, {0, 0.25f, 0.5f, 0.75f, 1}},
                    // a negative count: the first direction's closing line alone (2 to 4)
                    DirectionCase{-1, 5, {1}, {}}, DirectionCase{0, -1, {1}, {}},
                    DirectionCase{-1, -1, {1}, {}},
                    // nothing at all
                    DirectionCase{0, 0, {}, {}}));

using GridLines = ShadedTest;

// The line along the edge of the two ends is drawn from their stored screen positions, not
// built and projected: wherever the last drawing pass left them.
TEST_F(GridLines, ClosingLineComesFromTheStoredScreenPositions) {
  square_plane(1, 1, half);
  s.point_screen_x[2] = 100;
  s.point_screen_y[2] = 100;
  s.point_screen_x[4] = 100;
  s.point_screen_y[4] = 300;
  s.grid_count_a[1] = 2;
  draw_plane_grid(program, 1);
  EXPECT_EQ(program.screen.pixel(100, 200), pen);
  EXPECT_NE(pixel_at(Vec3{0, half, 0}), pen);
}

TEST_F(GridLines, ScratchStorageHoldsTheLastDirection) {
  square_plane(1, 1, half);
  s.grid_count_a[1] = 2;
  s.grid_count_b[1] = 3;
  draw_plane_grid(program, 1);
  EXPECT_EQ(s.current_line_group, 11.0f);
  EXPECT_EQ(s.group_first_segment[11], 801.0f);
  EXPECT_EQ(s.group_last_segment[11], 803.0f);
  EXPECT_EQ(s.edge_a_from, 1.0f);
  EXPECT_EQ(s.edge_a_to, 3.0f);
  EXPECT_EQ(s.edge_b_from, 2.0f);
  EXPECT_EQ(s.edge_b_to, 4.0f);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s.segment_from_point[801 + k], 801.0f + k);
    EXPECT_EQ(s.segment_to_point[801 + k], 804.0f + k);
    const float z = (half - -half) * (k / 3.0f) + -half;
    EXPECT_EQ(s.point_view_z[801 + k], z);  // edge A: corner 1 to corner 3
    EXPECT_EQ(s.point_view_y[801 + k], -half);
    EXPECT_EQ(s.point_view_z[804 + k], z);  // edge B: corner 2 to corner 4
    EXPECT_EQ(s.point_view_y[804 + k], half);
    EXPECT_EQ(s.point_unclipped_z[804 + k], z);
  }
}

// The plane reaches from x = 0 to x = 160 toward the eye at x = 100, past the picture plane
// at x = 94. Across edges 1-2 and 3-4 (a = 4) the lines stand at x = 0, 40, 80, 120: the one at
// 120 lies wholly on the eye's side and is dropped. Across 1-3 and 2-4 (b = 1) the line along
// edge 1-2 is cut within 1/299 of its length of the picture plane.
TEST_F(GridLines, LinesCrossingThePicturePlaneAreCutOrDropped) {
  set_point(1, {0, -half, -half});
  set_point(2, {160, -half, -half});
  set_point(3, {0, -half, half});
  set_point(4, {160, -half, half});
  project_to_screen(1);
  project_to_screen(3);
  set_plane(1, {1, 2, 3, 4});
  s.grid_count_a[1] = 4;
  draw_plane_grid(program, 1);
  for (int k = 0; k < 3; ++k) EXPECT_NE(s.point_screen_y[801 + k], 999.0f) << k;
  EXPECT_EQ(s.point_screen_y[804], 999.0f);
  EXPECT_EQ(pixel_at(Vec3{40, -half, 0}), pen);
  EXPECT_EQ(pixel_at(Vec3{80, -half, 0}), pen);

  s.grid_count_a[1] = 0;
  s.grid_count_b[1] = 1;
  draw_plane_grid(program, 1);
  const ScreenPosition cut{s.point_screen_x[802], s.point_screen_y[802]};
  const ScreenPosition near = screen_of({94, -half, -half});
  const ScreenPosition far = screen_of({94 - 160.0f / 299, -half, -half});
  EXPECT_LE(std::min(near.x, far.x), cut.x);
  EXPECT_GE(std::max(near.x, far.x), cut.x);
  EXPECT_LE(std::min(near.y, far.y), cut.y);
  EXPECT_GE(std::max(near.y, far.y), cut.y);
  EXPECT_EQ(s.point_view_x[802], 160.0f);  // the grid point itself once restored
}

TEST_F(GridLines, HundredLinesFillTheScratchPointsUpToTheReferencePoint) {
  square_plane(1, 1, half);
  s.grid_count_a[1] = 100;
  draw_plane_grid(program, 1);
  EXPECT_EQ(s.group_last_segment[11], 900.0f);
  EXPECT_EQ(s.segment_to_point[900], 1000.0f);
  EXPECT_EQ(s.point_view_z[1000], half);
  EXPECT_EQ(s.point_view_y[1000], (half - -half) * (99 / 100.0f) + -half);
  EXPECT_EQ(s.point_view_x[1001], 0.0f);
  EXPECT_EQ(s.point_view_y[1001], 0.0f);
  EXPECT_EQ(s.point_view_z[1001], 1.0f);
  EXPECT_TRUE(backend.boxes.empty());
}

// A count past the scratch points draws the closing line, then fails before any scratch point,
// segment or the reference point is written.
TEST_F(GridLines, CountAboveHundredFailsBeforeWritingAnything) {
  square_plane(1, 1, half);
  s.grid_count_a[1] = 150;
  s.point_view_x[801] = -7;
  s.segment_from_point[801] = 5;
  s.group_last_segment[11] = 42;
  draw_plane_grid(program, 1);
  EXPECT_EQ(backend.boxes, std::vector<int>{9});
  EXPECT_EQ(pixel_at(Vec3{0, half, 0}), pen);  // the closing line, corner 2 to corner 4
  EXPECT_EQ(s.point_view_x[801], -7.0f);
  EXPECT_EQ(s.segment_from_point[801], 5.0f);
  EXPECT_EQ(s.group_last_segment[11], 42.0f);
  EXPECT_EQ(s.point_view_z[1001], 1.0f);

  program.errors.error_handler_index = 1;  // an armed path abandons the render
  EXPECT_THROW(draw_plane_grid(program, 1), RunTimeError);
  EXPECT_EQ(s.point_view_x[801], -7.0f);
}

class SharedSlots : public ShadedTest, public testing::WithParamInterface<float> {};

// The scratch segments are the model's own segments 801.. when the model has more than 800:
// those are put back once the direction is drawn; a smaller model's slots keep the grid.
TEST_P(SharedSlots, ModelSegmentsSurviveTheGrid) {
  const float model_segments = GetParam();
  s.group1_segment_count = model_segments;
  s.group_first_segment[1] = 1;
  s.group_last_segment[1] = model_segments;
  for (int i = 801; i <= 900; ++i) {
    s.segment_from_point[i] = 1;
    s.segment_to_point[i] = 2;
  }
  square_plane(1, 1, half);
  s.grid_count_a[1] = 3;
  draw_plane_grid(program, 1);
  EXPECT_EQ(pixel_at(Vec3{0, -half + 2 * half / 3, 0}), pen);  // the grid was drawn all the same
  for (int i = 801; i <= 803; ++i) {
    SCOPED_TRACE(i);
    const bool model_segment = static_cast<float>(i) <= model_segments;
    EXPECT_EQ(s.segment_from_point[i], model_segment ? 1.0f : static_cast<float>(i));
    EXPECT_EQ(s.segment_to_point[i], model_segment ? 2.0f : static_cast<float>(i + 3));
  }
  EXPECT_EQ(s.segment_from_point[804], 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SharedSlots, testing::Values(800.0f, 802.0f, 960.0f));

}  // namespace
}  // namespace velmor::test
