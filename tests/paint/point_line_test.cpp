// The Enhance "A" (one typed point) and "L" (a line between two stored screen positions).
#include <cmath>
#include <limits>

#include "paint_test_support.h"
#include "view/projection.h"
#include "view/view_transform.h"

namespace velmor::test {
namespace {

// The eye at (10, 0, 0) from the focal point: the picture plane passes through (9.4, 0, 0).
class PointCommand : public PaintTest {
 protected:
  PointCommand() {
    s().perspective_point_x = 10;
    s().perspective_relative_flag = 1;
    s().magnification = 10;
    compute_picture_plane(s());
    s().point_world_x[5] = 7;
    s().point_world_y[5] = 7;
    s().point_world_z[5] = 7;
  }
};

TEST_F(PointCommand, AnAcceptedPointIsProjectedAloneByTheRedraw) {
  s().focal_point_x = 1;
  s().focal_point_y = 1;
  s().focal_point_z = 1;
  compute_picture_plane(s());
  EXPECT_EQ(run(Entry::enhance_point_command, "5\n1\n2\n3\n"), Entry::redraw_entry);
  EXPECT_EQ(s().point_view_x[5], 0);
  EXPECT_EQ(s().point_view_y[5], 1);
  EXPECT_EQ(s().point_view_z[5], 2);
  EXPECT_EQ(s().point_world_x[5], 7);  // the model keeps its point
  EXPECT_EQ(s().project_point_index, 5);
  EXPECT_EQ(s().point_entry_pending, 1);
  EXPECT_EQ(prompts.asked_at(111), std::vector<std::string>{"POINT # ? "});
  EXPECT_EQ(prompts.asked_at(113), std::vector<std::string>{"X ? "});
  EXPECT_EQ(prompts.asked_at(115), std::vector<std::string>{"Y ? "});
  EXPECT_EQ(prompts.asked_at(117), std::vector<std::string>{"Z ? "});
}

TEST_F(PointCommand, ANumberAbove800IsAskedOnceMore) {
  run(Entry::enhance_point_command, "900\n950\n0\n0\n0\n");
  EXPECT_EQ(prompts.asked_at(111), (std::vector<std::string>{"POINT # ? ", "max is #800  ? "}));
  EXPECT_EQ(s().project_point_index, 950);
}

// A point on the picture plane or on the eye's side of it is refused and the command starts
// again; the focal point's side is accepted.
TEST_F(PointCommand, PointsOnOrBeyondThePicturePlaneAreAskedAgain) {
  const struct {
    const char* typed;
    bool accepted;
  } cases[] = {{"9.4\n0\n0\n", false}, {"9.39\n0\n0\n", true},  {"20\n0\n0\n", false},
               {"0\n0\n0\n", true},    {"9.4\n5\n-3\n", false}, {"-50\n9\n9\n", true}};
  for (const auto& c : cases) {
    prompts.clear();
    EXPECT_EQ(run(Entry::enhance_point_command, std::string("5\n") + c.typed + "6\n0\n0\n0\n"),
              Entry::redraw_entry);
    EXPECT_EQ(prompts.asked_at(111).size(), c.accepted ? 1u : 2u) << c.typed;
    t.backend.late_keys.clear();  // the second point, when the first was accepted
    EXPECT_EQ(s().project_point_index, c.accepted ? 5 : 6) << c.typed;
    EXPECT_EQ(panel_text(screen(), 119), "");
  }
}

// Without a picture plane (its centre not a number) no point can pass: the refusal is shown
// once, stays until a key is pressed, and the command leaves for the Enhance entry.
TEST_F(PointCommand, NoPicturePlaneRefusesOnceAndLeaves) {
  s().picture_plane_centre_y = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(run(Entry::enhance_point_command, "5\n1\n2\n3\n "), Entry::enhance_entry);
  EXPECT_EQ(prompts.asked_at(111).size(), 1u);
  EXPECT_EQ(prompts.waits.back().shown(119), "POINT WAS BEHIND IMAGE PLANE");
  EXPECT_TRUE(t.backend.keys_used_up());
  EXPECT_EQ(s().point_entry_pending, 0);
}

TEST_F(PointCommand, ThePointIsDrawnAtTheDrawingPassesScreenPosition) {
  s().project_point_index = 12;
  s().point_picture_u[12] = 1;
  s().point_picture_v[12] = 1;
  screen().set_clip_rectangle(0, 0, 1360, 1020, 2);
  EXPECT_EQ(run(Entry::enhance_point_draw, "0\n16\n4\n"), Entry::enhance_menu);
  EXPECT_EQ(prompts.asked_at(121), std::vector<std::string>(3, "COLOR (1-15 ONLY) ? "));
  EXPECT_EQ(panel_text(screen(), 121), "");
  EXPECT_EQ(s().point_screen_x[12], 832);
  EXPECT_EQ(s().point_screen_y[12], 358);
  EXPECT_EQ(screen().pixel(832, 358), 4);
  EXPECT_EQ(count_pixels(4), 1);
}

TEST_F(PaintTest, LineBetweenTwoStoredScreenPositions) {
  screen().set_clip_rectangle(0, 0, 1360, 1020, 2);
  set_screen_point(1, 100, 100);
  set_screen_point(2, 200, 150);
  EXPECT_EQ(run(Entry::single_line_command, "1\n2\n0\n256\n9\n"), Entry::enhance_entry);
  EXPECT_EQ(prompts.asked_at(111), std::vector<std::string>{" FIRST POINT ? "});
  EXPECT_EQ(prompts.asked_at(113), std::vector<std::string>{"SECOND POINT ? "});
  EXPECT_EQ(prompts.asked_at(115), std::vector<std::string>(3, "COLOR (1-255 ONLY) ? "));
  EXPECT_EQ(screen().pixel(100, 100), 9);
  EXPECT_EQ(screen().pixel(200, 150), 9);
  EXPECT_EQ(count_pixels(9), 101);

  run(Entry::single_line_command, "1\n1500\n9\n");
  EXPECT_EQ(t.backend.boxes, std::vector<int>{9});
}

}  // namespace
}  // namespace velmor::test
