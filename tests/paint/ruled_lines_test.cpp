// The Enhance "F": the scratch points and segments of line group 11, the count of spaces asked
// again, and the group drawn through the redraw's short cut, projected and clipped.
#include "paint/ruled_lines.h"

#include "paint_test_support.h"
#include "view/projection.h"
#include "view/segment_loop.h"
#include "view/view_transform.h"

namespace velmor::test {
namespace {

struct Vec3 {
  float x, y, z;
};

class RuledLines : public PaintTest {
 protected:
  RuledLines() {
    // The eye at (10, 0, 0) from the focal point: the picture plane passes through x = 9.4.
    s().perspective_point_x = 10;
    s().perspective_relative_flag = 1;
    s().magnification = 10;
    compute_picture_plane(s());
    s().point_view_z[1001] = 1;
    s().project_point_index = 1001;
    project_point(s());
    s().reference_point_projected = 1;
    // Edge A from point 1 to point 2, edge B from point 3 to point 4.
    set_point(1, {0, 0, 0});
    set_point(2, {4, 8, 12});
    set_point(3, {1, 1, 1});
    set_point(4, {5, 9, 13});
    set_screen_point(2, 100, 100);
    set_screen_point(4, 100, 300);
  }
  void set_point(int i, Vec3 v) {
    s().point_world_x[i] = s().point_view_x[i] = v.x;
    s().point_world_y[i] = s().point_view_y[i] = v.y;
    s().point_world_z[i] = s().point_view_z[i] = v.z;
  }
  Vec3 view(int i) { return {s().point_view_x[i], s().point_view_y[i], s().point_view_z[i]}; }
  void expect_point(int i, Vec3 v) {
    EXPECT_EQ(s().point_view_x[i], v.x) << i;
    EXPECT_EQ(s().point_view_y[i], v.y) << i;
    EXPECT_EQ(s().point_view_z[i], v.z) << i;
  }
  // The cycle from the command until it reaches the Enhance entry.
  void run_to_enhance_entry(std::string_view keys) {
    Entry next = run(Entry::ruled_lines_command, keys);
    for (int steps = 0; next != Entry::enhance_entry && steps < 100; ++steps) {
      next = dispatch(p(), next);
    }
    ASSERT_EQ(next, Entry::enhance_entry);
  }
};

TEST_F(RuledLines, ScratchPointsSegmentsAndGroup11) {
  screen().set_clip_rectangle(0, 0, 1360, 1020, 2);
  // TOP' point, BOTTOM' point, `TOP' point, BOTTOM' point, spaces, colour.
  EXPECT_EQ(run(Entry::ruled_lines_command, "1\n3\n2\n4\n4\n0\n7\n"), Entry::redraw_entry);
  EXPECT_EQ(s().edge_a_from, 1);
  EXPECT_EQ(s().edge_b_from, 3);
  EXPECT_EQ(s().edge_a_to, 2);
  EXPECT_EQ(s().edge_b_to, 4);
  const Vec3 a[] = {{0, 0, 0}, {1, 2, 3}, {2, 4, 6}, {3, 6, 9}};
  const Vec3 b[] = {{1, 1, 1}, {2, 3, 4}, {3, 5, 7}, {4, 7, 10}};
  for (int k = 0; k < 4; ++k) {
    expect_point(801 + k, a[k]);
    expect_point(805 + k, b[k]);
    EXPECT_EQ(s().segment_from_point[801 + k], 801 + k);
    EXPECT_EQ(s().segment_to_point[801 + k], 805 + k);
  }
  EXPECT_EQ(s().group_first_segment[11], 801);
  EXPECT_EQ(s().group_last_segment[11], 804);
  EXPECT_EQ(s().current_line_group, 11);
  EXPECT_EQ(s().ruled_lines_pending, 1);
  // The line at fraction 1 is drawn at once, on the screen.
  EXPECT_EQ(count_pixels(7), 201);
  EXPECT_EQ(screen().pixel(100, 200), 7);
  EXPECT_EQ(s().point_world_x[1], 0);  // the model is not touched

  EXPECT_EQ(prompts.asked_at(114), std::vector<std::string>{"   TOP' POINT ? "});
  EXPECT_EQ(prompts.asked_at(115), std::vector<std::string>{"BOTTOM' POINT ? "});
  EXPECT_EQ(prompts.asked_at(116), std::vector<std::string>{"  `TOP' POINT ? "});
  EXPECT_EQ(prompts.asked_at(117), std::vector<std::string>{"BOTTOM' POINT ? "});
  EXPECT_EQ(prompts.asked_at(119), std::vector<std::string>{"# SPACES ? "});
  EXPECT_EQ(prompts.asked_at(121), std::vector<std::string>(2, "COLOR (1-255) ? "));
  EXPECT_EQ(panel_text(screen(), 121), "");
}

// A count above 100, or one that is not whole (its scratch points would share slots), is asked
// for again; whole counts up to 100 are taken, 0 and below building an empty group.
TEST_F(RuledLines, TheCountOfSpacesIsWholeAndAtMost100) {
  const struct {
    const char* typed;
    bool taken;
  } cases[] = {{"101", false}, {"2.5", false}, {"100.5", false}, {"-0.5", false}, {"1E30", false},
               {"100", true},  {"1", true},    {"0", true},      {"-3", true}};
  for (const auto& c : cases) {
    prompts.clear();
    run(Entry::ruled_lines_command, std::string("1\n3\n2\n4\n") + c.typed + "\n2\n7\n");
    t.backend.late_keys.clear();
    EXPECT_EQ(prompts.asked_at(119).size(), c.taken ? 1u : 2u) << c.typed;
    EXPECT_EQ(s().edge_divisions, c.taken ? std::stof(c.typed) : 2.0f) << c.typed;
    EXPECT_EQ(screen().text_row(119).substr(188, 9), "LIMIT:100") << c.typed;
  }
  EXPECT_EQ(s().group_last_segment[11], 797);  // -3 spaces: an empty group
}

TEST_F(RuledLines, A100SpacesFillTheScratchPointsExactly) {
  set_point(1000, {-7, -7, -7});
  set_point(1001, {0, 0, 1});
  run(Entry::ruled_lines_command, "1\n3\n2\n4\n100\n7\n");
  expect_point(900, {3.96f, 7.92f, 11.88f});
  expect_point(1000, {1 + 4 * 0.99f, 1 + 8 * 0.99f, 1 + 12 * 0.99f});
  expect_point(1001, {0, 0, 1});
  EXPECT_EQ(s().segment_to_point[900], 1000);
  EXPECT_EQ(s().group_last_segment[11], 900);
}

// An edge end that is a scratch point is read again for every point placed: placing the
// middle of edge A moves its own end.
TEST_F(RuledLines, EdgeEndsAreReadAgainForEveryPoint) {
  set_point(803, {8, 8, 8});
  run(Entry::ruled_lines_command, "1\n3\n803\n4\n4\n7\n");
  expect_point(802, {2, 2, 2});  // a quarter of the way to 803 as it was
  expect_point(803, {4, 4, 4});  // half way: 803 itself moves
  expect_point(804, {3, 3, 3});  // three quarters of the way to 803 as it now is
}

TEST_F(RuledLines, ThePlainBuilderForOtherCallers) {
  build_ruled_lines(p(), 1, 2, 3, 4, 2, 9);
  EXPECT_EQ(screen().draw_colour(), 9);
  EXPECT_EQ(s().current_line_group, 11);
  expect_point(802, {2, 4, 6});
  expect_point(804, {3, 5, 7});
  EXPECT_EQ(s().group_last_segment[11], 802);
  EXPECT_EQ(s().ruled_lines_pending, 0);
  EXPECT_TRUE(t.backend.boxes.empty());
  EXPECT_FALSE(build_ruled_lines(p(), 1, 2, 3, 1002, 2, 9));
  EXPECT_EQ(t.backend.boxes, std::vector<int>{9});
}

// Through the redraw's short cut: group 11 alone is projected, clipped and drawn in the pen
// colour over the picture, and the Enhance entry follows.
TEST_F(RuledLines, TheGroupIsDrawnByTheRedrawAndClippedAtThePicturePlane) {
  screen().set_clip_rectangle(0, 0, 1360, 1020, 2);
  screen().set_pixel(5, 5, 3);
  // Edge A lies in the picture, edge B beyond the picture plane on the eye's side for its
  // first half: those lines are cut at the plane.
  set_point(1, {0, -1, -1});
  set_point(2, {0, 1, -1});
  set_point(3, {20, -1, 1});
  set_point(4, {-20, 1, 1});
  run_to_enhance_entry("1\n3\n2\n4\n10\n7\n");
  EXPECT_EQ(s().ruled_lines_pending, 0);
  EXPECT_EQ(screen().pixel(5, 5), 3);  // not cleared
  EXPECT_GT(count_pixels(7), 500);
  // Every segment's first end (on edge A) is drawn where the projection puts it.
  for (int k = 801; k <= 810; ++k) {
    const float x = s().point_screen_x[k], y = s().point_screen_y[k];
    EXPECT_EQ(
        screen().pixel(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))), 7)
        << k;
  }
  // The unclipped copies hold the built positions, the clipped ends their pulled-in place.
  EXPECT_EQ(s().point_unclipped_x[811], 20);
  EXPECT_EQ(s().point_view_x[811], 20);
  EXPECT_NE(s().point_screen_y[811], 999);
}

}  // namespace
}  // namespace velmor::test
