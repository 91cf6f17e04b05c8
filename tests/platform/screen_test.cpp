// The screen's palette, draw colour, clip rectangle, clearing and single pixels.
#include <cmath>
#include <limits>

#include "screen_fixture.h"

namespace velmor::testing {
namespace {

// Quiet NaN is passed wherever a call must refuse an argument that is not a number. The setters
// then raise error 5 and keep their state, and read_pixel returns -1.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Two colours count as equal only when red, green and blue all match. The checks use this with
// EXPECT_TRUE so that a failure can name the entry index.
bool same(const Rgb6& a, const Rgb6& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Spot-checks entries spread across the 256-entry table rather than every entry; each failed case
// reports its index.
TEST(DefaultPalette, HoldsTheStandardVgaColours) {
  const auto& p = default_palette();
  struct Case {
    int index;
    Rgb6 colour;
  };
  const Case cases[] = {
      {0, {0, 0, 0}},      {1, {0, 0, 42}},    {6, {42, 21, 0}},  {7, {42, 42, 42}},
      {8, {21, 21, 21}},   {15, {63, 63, 63}}, {16, {0, 0, 0}},   {23, {24, 24, 24}},
      {31, {63, 63, 63}},  {32, {0, 0, 63}},   {36, {63, 0, 63}}, {40, {63, 0, 0}},
      {44, {63, 63, 0}},   {48, {0, 63, 0}},   {52, {0, 63, 63}}, {55, {0, 16, 63}},
      {56, {31, 31, 63}},  {80, {45, 45, 63}}, {104, {0, 0, 28}}, {128, {14, 14, 28}},
      {152, {20, 20, 28}}, {176, {0, 0, 16}},  {200, {8, 8, 16}}, {224, {11, 11, 16}},
      {247, {11, 12, 16}}, {248, {0, 0, 0}},   {255, {0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_TRUE(same(p[c.index], c.colour)) << "entry " << c.index;
}

// The four points fit scaling 0..63 onto 0..255 with both ends fixed. For example, 21 × 255 / 63 =
// 85 and 42 × 255 / 63 = 170.
TEST(DisplayChannel, WidensSixBitsToEight) {
  EXPECT_EQ(display_channel(0), 0);
  EXPECT_EQ(display_channel(21), 85);
  EXPECT_EQ(display_channel(42), 170);
  EXPECT_EQ(display_channel(63), 255);
}

// Every call before new_image changes one piece of state away from its start value: draw colour,
// clip rectangle plus fill, palette entry 1, text cursor, and one text cell. The checks then show
// new_image resets each of them.
TEST_F(ScreenTest, NewImageRestoresTheCreationDefaults) {
  screen.set_draw_colour(3);
  screen.set_clip_rectangle(10, 10, 20, 20, 9);
  screen.set_palette_entry(1, 63);
  screen.move_text_cursor(50, 60);
  screen.print_string("x");
  screen.new_image();
  EXPECT_EQ(screen.draw_colour(), 15);
  const ClipRect c = screen.clip_rectangle();
  EXPECT_EQ(c.x0, 0);
  EXPECT_EQ(c.y0, 0);
  EXPECT_EQ(c.x1, screen_width - 1);
  EXPECT_EQ(c.y1, screen_height - 1);
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
  EXPECT_TRUE(same(screen.palette()[1], default_palette()[1]));
  // count(colour, x0, y0, x1, y1) counts the pixels of that colour in an inclusive rectangle, so
  // the whole screen must be back to colour 0.
  EXPECT_EQ(count(0, 0, 0, screen_width - 1, screen_height - 1), screen_width * screen_height);
  EXPECT_EQ(screen.text_cell(50, 60), ' ');
}

// The value packs red + 256 × green + 65536 × blue. For example, 1315860 = 20 + 256 × 20 + 65536 ×
// 20 gives {20, 20, 20}.
TEST_F(ScreenTest, PaletteEntryTakesTheComponentsOfItsValue) {
  struct Case {
    double index, value;
    int entry;
    Rgb6 colour;
  };
  // The last two cases show ties going to the even neighbour in both directions: index 3.5 becomes
  // 4 and value 1.5 becomes 2.
  const Case cases[] = {
      {1, 63 + 256 * 2 + 65536 * 3, 1, {63, 2, 3}},
      {255, 63 + 256 * 63 + 65536 * 63, 255, {63, 63, 63}},
      {0, 1315860, 0, {20, 20, 20}},
      {2.5, 20.5, 2, {20, 0, 0}},  // both rounded half to even
      {3.5, 1.5, 4, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    screen.set_palette_entry(c.index, c.value);
    EXPECT_TRUE(same(screen.palette()[c.entry], c.colour)) << "value " << c.value;
  }
  EXPECT_TRUE(raised().empty());
  // With no arguments the call restores the whole default palette, including entries 1 and 255,
  // which were both changed above.
  screen.set_palette_entry();
  EXPECT_TRUE(same(screen.palette()[1], default_palette()[1]));
  EXPECT_TRUE(same(screen.palette()[255], default_palette()[255]));
}

// Each unpacked channel must lie in 0..63 and the index in 0..255. Even the largest valid value
// plus 1 is refused.
TEST_F(ScreenTest, PaletteEntryOutOfRangeIsErrorFiveAndKeepsTheEntry) {
  const double cases[][2] = {
      {5, 64},          // red above 63
      {5, 256 * 64},    // green above 63
      {5, 65536 * 64},  // blue above 63
      {5, 63 + 256 * 63 + 65536 * 63 + 1},
      {5, -1},
      {5, nan},
      {256, 0},
      {-1, 0},
      {nan, 0},
  };
  for (const auto& c : cases) {
    // Entry 5 and the error count are captured per case, so each refusal must add exactly one
    // error 5 and leave that entry unchanged.
    const Rgb6 before = screen.palette()[5];
    const size_t errors_before = raised().size();
    screen.set_palette_entry(c[0], c[1]);
    EXPECT_EQ(raised().size(), errors_before + 1) << c[0] << " " << c[1];
    EXPECT_EQ(raised().back(), 5);
    EXPECT_TRUE(same(screen.palette()[5], before));
  }
}

// The colour is rounded half to even before the 0..255 check, so 254.5 gives 254 and -0.5 gives 0.
// By contrast, 255.5 rounds to 256 and -0.6 to -1; both are refused.
TEST_F(ScreenTest, DrawColourIsRoundedAndCheckedAndStaysOnError) {
  screen.set_draw_colour(254.5);
  EXPECT_EQ(screen.draw_colour(), 254);
  screen.set_draw_colour(-0.5);
  EXPECT_EQ(screen.draw_colour(), 0);
  screen.set_draw_colour(7);
  for (double bad : {255.5, 256.0, -0.6, nan}) screen.set_draw_colour(bad);
  EXPECT_EQ(screen.draw_colour(), 7);
  EXPECT_EQ(raised(), (std::vector<int>{5, 5, 5, 5}));
}

// Corners given as (1360, 1020) and (0, 0) are stored with x0 ≤ x1 and y0 ≤ y1. The fill covers
// the inclusive 1361 × 1021 block, while the strip to its right and the row just below it stay
// colour 0.
TEST_F(ScreenTest, ClipRectangleWithFillFillsExactlyTheRectangle) {
  screen.set_clip_rectangle(1360, 1020, 0, 0, 11);  // corners in either order
  const ClipRect c = screen.clip_rectangle();
  EXPECT_EQ(c.x0, 0);
  EXPECT_EQ(c.y0, 0);
  EXPECT_EQ(c.x1, 1360);
  EXPECT_EQ(c.y1, 1020);
  EXPECT_EQ(count(11, 0, 0, 1360, 1020), 1361 * 1021);
  EXPECT_EQ(count(0, 1361, 0, screen_width - 1, screen_height - 1), (screen_width - 1361) * 1022);
  EXPECT_EQ(count(0, 0, 1021, 1360, 1021), 1361);
  // Called with four arguments, set_clip_rectangle only moves the clip, so pixel (6, 7) keeps the
  // earlier fill colour 11.
  screen.set_clip_rectangle(5, 6, 7, 8);  // without a fill nothing is drawn
  EXPECT_EQ(screen.pixel(6, 7), 11);
}

// Four calls are refused: fill colour 256, x1 equal to screen_width (one past the last column), a
// negative x0, and a NaN corner. Each raises error 5. None of them moves the clip set by the first
// call or paints a pixel, even the two that carry a fill.
TEST_F(ScreenTest, ClipRectangleErrorsLeaveRectangleAndPixels) {
  screen.set_clip_rectangle(10, 10, 20, 20);
  screen.set_clip_rectangle(0, 0, 100, 100, 256);
  screen.set_clip_rectangle(0, 0, screen_width, 100);
  screen.set_clip_rectangle(-1, 0, 100, 100, 3);
  screen.set_clip_rectangle(nan, 0, 100, 100);
  EXPECT_EQ(raised(), (std::vector<int>{5, 5, 5, 5}));
  EXPECT_EQ(screen.clip_rectangle().x0, 10);
  EXPECT_EQ(screen.clip_rectangle().x1, 20);
  EXPECT_EQ(count(0, 0, 0, 200, 200), 201 * 201);
}

TEST_F(ScreenTest, ClearFillsOnlyTheClipAndKeepsTextOutsideIt) {
  // Painting the whole screen 9 first makes any pixel that clear_screen leaves alone visible.
  screen.set_clip_rectangle(0, 0, screen_width - 1, screen_height - 1, 9);
  screen.move_text_cursor(3, 170);  // column 170 lies inside the drawing area, 171 straddles it
  screen.print_string("abcdef");
  screen.set_clip_rectangle(0, 0, 1360, 1020);
  screen.clear_screen();
  EXPECT_EQ(count(0, 0, 0, 1360, 1020), 1361 * 1021);
  EXPECT_EQ(screen.pixel(1361, 500), 9);
  EXPECT_EQ(screen.pixel(500, 1021), 9);
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_column(), 1);
  // Columns 170..175: clear_screen blanks only the cells wholly inside the clip. So 'a' at column
  // 170 (x 1352..1359) is cleared, while 'b' at column 171, which reaches x 1367, survives.
  EXPECT_EQ(screen.text_row(3).substr(169, 6), " bcdef");
}

TEST_F(ScreenTest, SetPixelTakesTheLowEightBitsInsideTheClip) {
  const double cases[][2] = {{256, 0}, {-1, 255}, {511, 255}, {300.5, 44},
                             {2.5, 2}, {-256, 0}, {1e20, 0},  {-257, 255}};
  for (const auto& c : cases) {
    screen.set_pixel(3, 4, c[0]);
    EXPECT_EQ(screen.read_pixel(3, 4), c[1]) << "colour " << c[0];
  }
  screen.set_pixel(2.5, 3.5, 7);  // coordinates rounded half to even: (2, 4)
  EXPECT_EQ(screen.pixel(2, 4), 7);
  // Pixels just outside the clip are skipped silently: nothing is drawn and no error is raised.
  screen.set_clip_rectangle(10, 10, 20, 20);
  screen.set_pixel(9, 15, 7);
  screen.set_pixel(21, 15, 7);
  EXPECT_EQ(screen.pixel(9, 15), 0);
  EXPECT_EQ(screen.pixel(21, 15), 0);
  EXPECT_TRUE(raised().empty());
  // A NaN colour is refused with error 5 even inside the clip, and the pixel stays 0.
  screen.set_pixel(15, 15, nan);
  EXPECT_EQ(raised(), std::vector<int>{5});
  EXPECT_EQ(screen.pixel(15, 15), 0);
}

// read_pixel rounds its coordinates before the clip test, so 9.6 reads column 10 but 9.4 falls to
// column 9, outside the clip.
TEST_F(ScreenTest, ReadPixelIsMinusOneOutsideTheClip) {
  screen.set_pixel(10, 10, 42);
  screen.set_clip_rectangle(10, 10, 20, 20);
  EXPECT_EQ(screen.read_pixel(10, 10), 42);
  EXPECT_EQ(screen.read_pixel(9.6, 10.4), 42);
  EXPECT_EQ(screen.read_pixel(9.4, 10), -1);
  EXPECT_EQ(screen.read_pixel(10, 21), -1);
  EXPECT_EQ(screen.read_pixel(nan, 10), -1);
  EXPECT_EQ(screen.read_pixel(1e30, 10), -1);
}

// backend.ticks counts one per drawing call, so the line and the flood fill add one each, however
// many pixels they touch.
TEST_F(ScreenTest, EachDrawingCallTicksOnceNotPerPixel) {
  screen.draw_line(0, 0, 1000, 700);
  screen.flood_fill(500, 10, 3, 15);
  screen.clear_screen();
  screen.print_string("a long line of text");
  EXPECT_EQ(backend.ticks, 4);
}

}  // namespace
}  // namespace velmor::testing
