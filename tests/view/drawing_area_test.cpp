// The drawing area left of the text panel: clipping to it, and filling it so that the panel
// keeps its text.
#include "view/drawing_area.h"

#include <gtest/gtest.h>

#include "view_test_support.h"

namespace velmor::test {
namespace {

class DrawingAreaTest : public ViewTest {
 protected:
  Screen& screen = program.screen;

  // Pixels of colour `c` in the rectangle (x0, y0)-(x1, y1), both corners included.
  int count(int c, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) n += screen.pixel(x, y) == c ? 1 : 0;
    }
    return n;
  }

  // The whole screen in colour 9 with a word in the panel, the clip on the whole screen.
  void paint_whole_screen() {
    screen.set_clip_rectangle(0, 0, screen_width - 1, screen_height - 1, 9);
    screen.move_text_cursor(5, 175);
    screen.print_string("panel");
  }
};

TEST_F(DrawingAreaTest, ClippedFirstTheFillCoversTheAreaAndSparesThePanel) {
  paint_whole_screen();
  clip_to_drawing_area(screen);
  fill_drawing_area(screen, 4.0);

  const ClipRect clip = screen.clip_rectangle();
  EXPECT_EQ(clip.x0, 0);
  EXPECT_EQ(clip.y0, 0);
  EXPECT_EQ(clip.x1, 1360);
  EXPECT_EQ(clip.y1, 1020);
  EXPECT_EQ(count(4, 0, 0, 1360, 1020), 1361 * 1021);
  EXPECT_EQ(count(4, 1361, 0, screen_width - 1, screen_height - 1), 0);
  EXPECT_EQ(screen.pixel(500, 1021), 9);
  EXPECT_EQ(screen.text_row(5).substr(174, 5), "panel");
}

TEST_F(DrawingAreaTest, TheClearWorksOnTheClipInForce) {
  // Left on the whole screen, the clear reaches the panel too; the fill still keeps to the area.
  paint_whole_screen();
  fill_drawing_area(screen, 4.0);
  EXPECT_EQ(count(4, 0, 0, 1360, 1020), 1361 * 1021);
  EXPECT_EQ(screen.pixel(1361, 0), 0);
  EXPECT_EQ(screen.pixel(screen_width - 1, screen_height - 1), 0);
  EXPECT_EQ(screen.text_row(5).substr(174, 5), "     ");
}

}  // namespace
}  // namespace velmor::test
