// The drawing pass: screen mapping, clipping at the picture plane, the Hide/Show setting and
// the exits.
#include "entry_functions.h"

#include <cmath>

#include "view_test_support.h"

namespace velmor::test {
namespace {

constexpr int line_colour = 40;
constexpr int fill_colour = 3;

// Eye at (10, 0, 0) relative to a focal point at the origin: the picture plane is x = 9.4,
// so a point is hidden from x = 9.4 on. One group of one segment between points 1 and 2.
class DrawingPass : public ViewTest {
 protected:
  void SetUp() override {
    set_relative_view({10, 0, 0});
    prepare_projection();
    s.group1_segment_count = 1;
    s.group1_colour = line_colour;
    s.group_first_segment[1] = 1;
    s.group_last_segment[1] = 1;
    s.view_fill_colour = fill_colour;
    set_segment(1, 1, 2);
  }
  // Points in coordinates relative to the focal point at the origin, unclipped copies made.
  void set_ends(Vec3 first, Vec3 second) {
    set_point(1, first);
    set_point(2, second);
    for (int i : {1, 2}) {
      s.point_unclipped_x[i] = s.point_view_x[i];
      s.point_unclipped_y[i] = s.point_view_y[i];
      s.point_unclipped_z[i] = s.point_view_z[i];
    }
  }
  // Where a point at this relative position appears (projected as point 3).
  std::pair<float, float> screen_of(Vec3 v) {
    set_point(3, v);
    s.project_point_index = 3;
    project_point(s);
    map_to_screen(s, 3);
    return {s.point_screen_x[3], s.point_screen_y[3]};
  }
};

TEST_F(DrawingPass, ScreenMappingScalesByMagnificationAndPans) {
  s.point_picture_u[7] = 1;
  s.point_picture_v[7] = 1;
  map_to_screen(s, 7);
  EXPECT_EQ(s.point_screen_x[7], 832.0f);
  EXPECT_EQ(s.point_screen_y[7], 358.0f);
  s.screen_pan_x = 5;
  s.screen_pan_y = 3;
  map_to_screen(s, 7);
  EXPECT_EQ(s.point_screen_x[7], 837.0f);
  EXPECT_EQ(s.point_screen_y[7], 355.0f);
}

TEST_F(DrawingPass, VisibleSegmentIsDrawnAndItsEndsRestored) {
  set_ends({0, 1, 0}, {0, -1, 1});
  EXPECT_EQ(drawing_pass(program), Entry::main_menu_return);
  EXPECT_GT(count_pixels(line_colour), 0);
  EXPECT_EQ(program.screen.pixel(1360, 1020), fill_colour);
  EXPECT_NEAR(s.point_screen_x[1], 680.0f + 152.0f * 0.06f, 1e-3);
  EXPECT_EQ(s.endpoint_toggle, 0.0f);
  EXPECT_EQ(s.clip_step_counter, 299.0f);
}

// The second end lies behind the eye's plane: it is pulled toward the first end to the last
// trial position in front of the plane, x = 20 k / 299 <= 9.4 for k = 140.
TEST_F(DrawingPass, SegmentCrossingThePlaneIsCutWithinOneStep) {
  set_ends({0, 1, 0}, {20, 1, 0});
  const float t = 140.0f / 299.0f;
  const auto expected = screen_of({0 + t * (20 - 0), 1, 0});
  EXPECT_EQ(drawing_pass(program), Entry::main_menu_return);
  EXPECT_EQ(s.clip_step_counter, 140.0f);
  EXPECT_EQ(s.point_screen_x[2], expected.first);
  EXPECT_EQ(s.point_screen_y[2], expected.second);
  EXPECT_EQ(s.point_view_x[2], 20.0f);  // restored after the projection
  EXPECT_GT(count_pixels(line_colour), 0);
}

struct TrialCase {
  float far_x;  // the first end's x; the second end is at the focal point's height
  bool drawn;
};

class ClippingTrials : public DrawingPass, public testing::WithParamInterface<TrialCase> {};

// The hidden first end tries J + k/299 (I0 - J) for k = 298 down to 1, never J itself: at
// x = 2000 only k = 1 lies in front of the plane; at x = 3000 none does.
TEST_P(ClippingTrials, LastTrialIsOneStepFromTheOtherEnd) {
  set_ends({GetParam().far_x, 1, 0}, {0, 1, 0});
  s.point_screen_x[1] = 11;
  s.point_screen_x[2] = 22;
  s.point_screen_y[2] = 33;
  drawing_pass(program);
  EXPECT_EQ(s.point_view_x[1], GetParam().far_x);
  EXPECT_EQ(s.endpoint_toggle, 0.0f);
  if (GetParam().drawn) {
    EXPECT_EQ(s.clip_step_counter, 1.0f);
    EXPECT_GT(count_pixels(line_colour), 0);
    return;
  }
  EXPECT_EQ(s.clip_step_counter, 299.0f);
  EXPECT_EQ(s.point_screen_y[1], 999.0f);
  EXPECT_EQ(s.point_screen_x[1], 11.0f);
  EXPECT_EQ(s.point_screen_x[2], 22.0f);  // the second end is not visited
  EXPECT_EQ(s.point_screen_y[2], 33.0f);
  EXPECT_EQ(count_pixels(line_colour), 0);
}

INSTANTIATE_TEST_SUITE_P(Trials, ClippingTrials,
                         testing::Values(TrialCase{2000, true}, TrialCase{3000, false}));

TEST_F(DrawingPass, SegmentWhollyBehindThePlaneIsDropped) {
  set_ends({20, 1, 0}, {20, -1, 0});
  EXPECT_EQ(drawing_pass(program), Entry::main_menu_return);
  EXPECT_EQ(s.point_screen_y[1], 999.0f);
  EXPECT_EQ(count_pixels(line_colour), 0);
}

struct ExitCase {
  const char* hide_show;
  float draw_mode, reload_kind;
  bool drawn;
  Entry exit;
  float show_flag_after;
};

class PassExits : public DrawingPass, public testing::WithParamInterface<ExitCase> {};

TEST_P(PassExits, HideShowSettingAndReloadKindDecide) {
  const ExitCase& c = GetParam();
  set_ends({0, 1, 0}, {0, -1, 1});
  s.hide_show_string = c.hide_show;
  s.draw_mode = c.draw_mode;
  s.reload_kind = c.reload_kind;
  EXPECT_EQ(drawing_pass(program), c.exit);
  EXPECT_EQ(count_pixels(line_colour) > 0, c.drawn);
  EXPECT_EQ(s.draw_mode, 0.0f);
  EXPECT_EQ(s.show_return_flag, c.show_flag_after);
}

INSTANTIATE_TEST_SUITE_P(Settings, PassExits,
                         testing::Values(ExitCase{"", 0, 0, true, Entry::main_menu_return, 0},
                                         ExitCase{"hide", 2, 0, true, Entry::main_menu_return, 0},
                                         ExitCase{"hide", 1, 0, false, Entry::enhance_entry, 0},
                                         ExitCase{"Hide", 2, 0, false, Entry::enhance_entry, 0},
                                         ExitCase{"Show", 0, 0, true, Entry::enhance_entry, 0},
                                         ExitCase{"Hide", 2, 2, false, Entry::main_menu_return, 0},
                                         ExitCase{"Show", 2, 2, true, Entry::main_menu_return, 1}));

TEST_F(DrawingPass, EmptyModelFillsTheAreaOnlyForAPlainRedrawAndKeepsTheCallersMode) {
  s.group1_segment_count = 0;
  s.hide_show_string = "Hide";
  program.screen.set_pixel(100, 100, 9);
  EXPECT_EQ(drawing_pass(program), Entry::main_menu_return);
  EXPECT_EQ(program.screen.pixel(100, 100), fill_colour);

  program.screen.set_pixel(100, 100, 9);
  s.draw_mode = 1;  // a hidden reload with nothing to draw: the caller's mode decides
  EXPECT_EQ(drawing_pass(program), Entry::enhance_entry);
  EXPECT_EQ(program.screen.pixel(100, 100), 9);
  EXPECT_EQ(program.screen.pixel(1361, 100), 0);  // outside the drawing area
}

TEST_F(DrawingPass, EyeAtTheFocalPointDrawsNothingAndGoesOn) {
  set_ends({0, 1, 0}, {0, -1, 1});
  set_relative_view({0, 0, 0});
  prepare_projection();
  EXPECT_EQ(drawing_pass(program), Entry::main_menu_return);
  EXPECT_EQ(count_pixels(line_colour), 0);
  EXPECT_TRUE(backend.boxes.empty());
}

TEST_F(DrawingPass, HugeMagnificationDoesNotStopThePass) {
  set_ends({0, 1, 0}, {0, -1, 1});
  s.magnification = 1e31f;
  EXPECT_EQ(drawing_pass(program), Entry::main_menu_return);
  EXPECT_TRUE(backend.boxes.empty());
}

TEST_F(DrawingPass, GroupColourOutsideThePaletteIsError5) {
  set_ends({0, 1, 0}, {0, -1, 1});
  s.group1_colour = 256;
  drawing_pass(program);
  EXPECT_EQ(backend.boxes, std::vector<int>{5});
}

TEST_F(DrawingPass, SegmentNumbersPastTheTableStopTheGroupAtTheFirstFailure) {
  set_ends({0, 1, 0}, {0, -1, 1});
  s.group_first_segment[1] = 1999;
  s.group_last_segment[1] = 1e30f;
  set_segment(1999, 1, 2);
  set_segment(2000, 1, 2);
  EXPECT_EQ(drawing_pass(program), Entry::main_menu_return);
  EXPECT_EQ(backend.boxes, std::vector<int>{9});
  EXPECT_GT(count_pixels(line_colour), 0);
}

TEST_F(DrawingPass, SegmentEndOutsideThePointTableIsOneErrorAndTheNextSegmentIsDrawn) {
  set_ends({0, 1, 0}, {0, -1, 1});
  set_segment(1, 5000, 2);
  set_segment(2, 1, 2);
  s.group_last_segment[1] = 2;
  EXPECT_EQ(drawing_pass(program), Entry::main_menu_return);
  EXPECT_EQ(backend.boxes, std::vector<int>{9});
  EXPECT_EQ(s.endpoint_toggle, 0.0f);
  EXPECT_GT(count_pixels(line_colour), 0);
}

TEST_F(DrawingPass, ReferenceStepProjectsTheReferencePointFirst) {
  set_ends({0, 1, 0}, {0, -1, 1});
  s.reference_point_projected = 0;
  EXPECT_EQ(reference_step(program), Entry::projection_step);
  EXPECT_EQ(s.project_point_index, 1001.0f);
  EXPECT_EQ(projection_step(program), Entry::drawing_pass);
  EXPECT_EQ(s.reference_point_projected, 1.0f);
  EXPECT_EQ(reference_step(program), Entry::drawing_pass);
}

TEST_F(DrawingPass, EnhancePointIsProjectedAndHandedToTheEnhanceEntry) {
  set_ends({0, 1, 0}, {0, -1, 1});
  s.point_entry_pending = 1;
  s.project_point_index = 1;
  EXPECT_EQ(projection_step(program), Entry::enhance_entry);
  EXPECT_NEAR(s.point_picture_u[1], 0.06f, 1e-7);
  EXPECT_EQ(s.point_entry_pending, 1.0f);
  EXPECT_EQ(count_pixels(line_colour), 0);
}

// A ruled line's second end behind the plane is pulled toward where its first end really is,
// though scratch points have no world coordinates (and the focal point is not the origin).
TEST_F(DrawingPass, ScratchSegmentIsPulledTowardItsOwnFirstEnd) {
  s.focal_point_x = 1;
  s.focal_point_y = 2;
  s.focal_point_z = 3;
  const Vec3 a{0, 1, 0}, b{20, 1, 0};
  const float t = 140.0f / 299.0f;
  const auto expected = screen_of({a.x + t * (b.x - a.x), 1, 0});
  s.point_view_x[801] = a.x, s.point_view_y[801] = a.y, s.point_view_z[801] = a.z;
  s.point_view_x[802] = b.x, s.point_view_y[802] = b.y, s.point_view_z[802] = b.z;
  set_segment(801, 801, 802);
  s.group_first_segment[11] = 801;
  s.group_last_segment[11] = 801;
  s.current_line_group = 11;
  s.ruled_lines_pending = 1;
  EXPECT_EQ(scratch_group_redraw(program), Entry::enhance_entry);
  EXPECT_EQ(s.point_screen_x[802], expected.first);
  EXPECT_EQ(s.point_screen_y[802], expected.second);
  EXPECT_EQ(s.point_view_x[801], a.x);
  EXPECT_EQ(s.point_view_x[802], b.x);
}

}  // namespace
}  // namespace velmor::test
