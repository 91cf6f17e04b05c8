// The view transform: the picture plane, the relative eye, the walks over the model's points
// and the scratch copy of the ruled lines.
#include "entry_functions.h"

#include "view/segment_loop.h"
#include "view_test_support.h"

namespace velmor::test {
namespace {

// A relative eye, with the picture-plane anchor and centre that the transform is expected to
// leave.
struct PlaneCase {
  Vec3 eye, anchor, centre;
};

class PicturePlane : public ViewTest, public testing::WithParamInterface<PlaneCase> {};

// The focal point defaults to the origin and the magnification to 10, so only the eye varies.
TEST_P(PicturePlane, AnchorAndCentreFromTheRelativeEye) {
  const PlaneCase& c = GetParam();
  set_relative_view(c.eye);
  EXPECT_EQ(view_transform(program), Entry::reference_step);
  EXPECT_EQ(s.picture_plane_anchor_x, c.anchor.x);
  EXPECT_EQ(s.picture_plane_anchor_y, c.anchor.y);
  EXPECT_EQ(s.picture_plane_anchor_z, c.anchor.z);
  EXPECT_EQ(s.picture_plane_centre_x, c.centre.x);
  EXPECT_EQ(s.picture_plane_centre_y, c.centre.y);
  EXPECT_EQ(s.picture_plane_centre_z, c.centre.z);
}

// An eye at 10 on x gives 9.4 and an eye at 10 on z gives 9.5. At (10, 0, 10) the anchor takes
// each per-axis value, while the centre is 9.45 on both axes.
INSTANTIATE_TEST_SUITE_P(Views, PicturePlane,
                         testing::Values(PlaneCase{{10, 0, 0}, {9.4f, 0, 0}, {9.4f, 0, 0}},
                                         PlaneCase{{0, 0, 10}, {0, 0, 9.5f}, {0, 0, 9.5f}},
                                         PlaneCase{
                                             {10, 0, 10}, {9.4f, 0, 9.5f}, {9.45f, 0, 9.45f}}));

// The absolute eye (12, 3, 4) minus the focal point (2, 1, 1) gives (10, 2, 3). The flag is set
// and z is saved. The loop transforms a second time and checks that nothing is subtracted again.
TEST_F(ViewTest, EyeIsMadeRelativeOnceAndSaved) {
  s.perspective_point_x = 12;
  s.perspective_point_y = 3;
  s.perspective_point_z = 4;
  s.focal_point_x = 2;
  s.focal_point_y = 1;
  s.focal_point_z = 1;
  view_transform(program);
  EXPECT_EQ(s.perspective_relative_flag, 1.0f);
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(s.perspective_point_x, 10.0f);
    EXPECT_EQ(s.perspective_point_y, 2.0f);
    EXPECT_EQ(s.perspective_point_z, 3.0f);
    EXPECT_EQ(s.saved_perspective_z, 3.0f);
    view_transform(program);  // the second transform leaves the relative eye alone
  }
}

// With load_mode 1, points 1, 401 and 601 have the focal point subtracted: x 5 − 1 = 4, z 5 − 3 =
// 2 and unclipped y 5 − 2 = 3. Points 2, 201, 801 and 1000 keep 5. Point 1001 is reset to (0, 0,
// 1) even though its z was 7.
TEST_F(ViewTest, WalkMovesTheModelPointsOfTheLoadModeOnly) {
  set_relative_view({10, 0, 0}, {1, 2, 3});
  for (int i : {1, 2, 201, 401, 601, 801, 1000}) set_point(i, {5, 5, 5});
  s.point_view_z[1001] = 7;
  s.point_block_1_count = 1;
  s.point_block_2_count = 1;
  s.point_block_3_count = 1;
  s.point_block_4_count = 1;
  s.load_mode = 1;
  view_transform(program);
  for (int i : {1, 401, 601}) {
    EXPECT_EQ(s.point_view_x[i], 4.0f) << i;
    EXPECT_EQ(s.point_view_z[i], 2.0f) << i;
    EXPECT_EQ(s.point_unclipped_y[i], 3.0f) << i;
  }
  for (int i : {2, 201, 801, 1000}) EXPECT_EQ(s.point_view_x[i], 5.0f) << i;
  EXPECT_EQ(s.point_view_x[1001], 0.0f);
  EXPECT_EQ(s.point_view_y[1001], 0.0f);
  EXPECT_EQ(s.point_view_z[1001], 1.0f);
}

// A count of 2 moves points 1 and 2 and leaves point 3 at 5. With 5000, the walk still reaches
// point 1000, whose unset x gives 0 − 1 = −1, and only one error box, number 9, is raised.
TEST_F(ViewTest, CurveModelWalkStopsAtItsCountAndAtTheEndOfThePointTable) {
  set_relative_view({10, 0, 0}, {1, 0, 0});
  for (int i : {1, 2, 3}) set_point(i, {5, 0, 0});
  s.load_mode = 3;
  s.curve_points_used = 2;
  view_transform(program);
  EXPECT_EQ(s.point_view_x[2], 4.0f);
  EXPECT_EQ(s.point_view_x[3], 5.0f);

  s.curve_points_used = 5000;  // beyond the table: one error, not one per missing point
  view_transform(program);
  EXPECT_EQ(backend.boxes, std::vector<int>{9});
  EXPECT_EQ(s.point_view_x[1000], -1.0f);
}

TEST_F(ViewTest, ScratchRedrawCopiesTwoPointsPerRuledLineAndDrawsThemAlone) {
  set_relative_view({10, 0, 0}, {1, 2, 3});
  prepare_projection();
  const int n = 3;
  for (int k = 0; k < 2 * n + 1; ++k) {
    s.point_view_x[801 + k] = 0;
    s.point_view_y[801 + k] = static_cast<float>(k) * 0.1f;
    s.point_view_z[801 + k] = 0.5f;
  }
  for (int k = 0; k < n; ++k) set_segment(801 + k, 801 + k, 801 + n + k);
  s.group_first_segment[11] = 801;
  s.group_last_segment[11] = 800 + n;
  s.current_line_group = 11;
  s.ruled_lines_pending = 1;
  s.hide_show_string = "Hide";  // ruled lines are drawn whatever the setting
  s.group1_segment_count = 4;   // and the model's groups are not
  program.screen.set_draw_colour(77);

  EXPECT_EQ(scratch_group_redraw(program), Entry::enhance_entry);
  EXPECT_EQ(s.ruled_lines_pending, 0.0f);
  EXPECT_EQ(s.point_unclipped_y[800 + 2 * n], 0.5f);
  EXPECT_EQ(s.point_unclipped_y[801 + 2 * n], 0.0f);  // one past the last scratch point
  EXPECT_GT(count_pixels(77), 0);
  EXPECT_EQ(s.draw_mode, 0.0f);
}

}  // namespace
}  // namespace velmor::test
