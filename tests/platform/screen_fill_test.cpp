// Flood fill: 4-connected regions bounded by the border colour and the clip rectangle.
#include "screen_fixture.h"

namespace velmor::testing {
namespace {

class FillTest : public ScreenTest {
 protected:
  // The outline of a rectangle in colour 4.
  void box(int x0, int y0, int x1, int y1) {
    screen.set_draw_colour(4);
    screen.draw_line(x0, y0, x1, y0);
    screen.draw_line(x1, y0, x1, y1);
    screen.draw_line(x1, y1, x0, y1);
    screen.draw_line(x0, y1, x0, y0);
  }
};

TEST_F(FillTest, FillsTheBoundedRegionAcrossPixelsOfAnyOtherColour) {
  box(10, 10, 50, 40);
  screen.set_draw_colour(9);
  screen.draw_line(30, 11, 30, 39);  // a wall in the fill colour itself does not bound
  screen.set_pixel(20, 20, 4);       // an island of border colour stays
  screen.flood_fill(15, 15, 9, 4);
  EXPECT_EQ(count(9, 11, 11, 49, 39), 39 * 29 - 1);
  EXPECT_EQ(screen.pixel(20, 20), 4);
  EXPECT_EQ(count(4, 10, 10, 50, 40), 2 * 41 + 2 * 29 + 1);
  EXPECT_EQ(count(0, 0, 0, 100, 100), 101 * 101 - 41 * 31);
}

TEST_F(FillTest, DiagonalGapsDoNotLeak) {
  screen.set_clip_rectangle(0, 0, 100, 100);
  screen.set_draw_colour(4);
  screen.draw_line(0, 0, 100, 100);  // splits the clip; its pixels touch only at corners
  screen.flood_fill(0, 50, 9, 4);
  EXPECT_EQ(screen.pixel(50, 0), 0);
  EXPECT_EQ(screen.pixel(0, 50), 9);
  EXPECT_EQ(screen.pixel(99, 100), 9);
  EXPECT_EQ(screen.pixel(100, 99), 0);
}

TEST_F(FillTest, StaysInsideTheClipRectangle) {
  screen.set_clip_rectangle(100, 200, 300, 250);
  screen.flood_fill(150, 220, 7, 4);
  EXPECT_EQ(count(7, 0, 0, screen_width - 1, screen_height - 1), 201 * 51);
  EXPECT_EQ(count(7, 100, 200, 300, 250), 201 * 51);
}

TEST_F(FillTest, SeedOnTheBorderOrOutsideTheClipFillsNothing) {
  box(10, 10, 50, 40);
  screen.flood_fill(10, 20, 9, 4);
  screen.set_clip_rectangle(0, 0, 60, 60);
  screen.flood_fill(61, 20, 9, 4);
  screen.flood_fill(20, 20, 9, 4.4);  // the border colour is rounded: still 4
  EXPECT_EQ(count(9, 0, 0, 60, 60), 39 * 29);
  EXPECT_EQ(screen.pixel(5, 5), 0);
  EXPECT_TRUE(raised().empty());
}

TEST_F(FillTest, ColoursOutOfRangeAreErrorFiveAndFillNothing) {
  screen.flood_fill(5, 5, 256, 4);
  screen.flood_fill(5, 5, 3, -1);
  EXPECT_EQ(raised(), (std::vector<int>{5, 5}));
  EXPECT_EQ(count(0, 0, 0, 50, 50), 51 * 51);
}

// A serpentine corridor through the whole screen, some 800,000 pixels long: a fill that
// recursed per pixel would run out of stack long before its end.
TEST_F(FillTest, ReachesTheEndOfAScreenLongCorridor) {
  screen.set_draw_colour(4);
  for (int y = 1; y < screen_height; y += 2) {
    const bool gap_right = (y / 2) % 2 == 0;
    screen.draw_line(gap_right ? 0 : 1, y, gap_right ? screen_width - 2 : screen_width - 1, y);
  }
  screen.flood_fill(0, 0, 9, 4);
  EXPECT_EQ(screen.pixel(0, screen_height - 3), 9);
  EXPECT_EQ(count(0, 0, 0, screen_width - 1, screen_height - 1), 0);
}

}  // namespace
}  // namespace velmor::testing
