// Lines drawn in bands: each band sets exactly the pixels of draw_line that lie in it, with
// the banded drawing's own stepping for near ends and the common one for far ends, and no
// frame tick.
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "screen_fixture.h"

namespace velmor::testing {
namespace {

class BandTest : public ScreenTest {
 protected:
  // The part of the screen that the random lines reach (their ends lie below 210).
  static constexpr int reach = 216;
  static std::vector<uint8_t> window(const Screen& from) {
    std::vector<uint8_t> out;
    for (int y = 0; y < reach; ++y) {
      const auto row = from.pixels().begin() + y * screen_width;
      out.insert(out.end(), row, row + reach);
    }
    return out;
  }
  // That part cleared to colour 0, the clip left on it.
  static void blank(Screen& on) { on.set_clip_rectangle(0, 0, reach - 1, reach - 1, 0); }
  // The pixels draw_line sets inside `band` (and the clip), on a screen of its own.
  std::vector<uint8_t> reference(const ClipRect& clip, const ClipRect& band, double x1, double y1,
                                 double x2, double y2) {
    blank(other);
    const ClipRect both{std::max(clip.x0, band.x0), std::max(clip.y0, band.y0),
                        std::min(clip.x1, band.x1), std::min(clip.y1, band.y1)};
    if (both.x0 <= both.x1 && both.y0 <= both.y1) {
      other.set_clip_rectangle(both.x0, both.y0, both.x1, both.y1);
      other.set_draw_colour(screen.draw_colour());
      other.draw_line(x1, y1, x2, y2);
    }
    return window(other);
  }
  Screen other{errors, nullptr};
};

TEST_F(BandTest, EachBandHoldsThePixelsOfTheWholeLineThatFallInIt) {
  std::mt19937 random(6102);
  std::uniform_int_distribution<int> half_pixels(-120, 420);  // ends in steps of 0.5 pixel
  std::uniform_int_distribution<int> corner(0, 120);
  std::uniform_int_distribution<int> far_sometimes(0, 9);
  for (int round = 0; round < 3000; ++round) {
    blank(screen);
    // Every fourth line is short, about the screen's corner where the rounding turns, in a
    // clip and band that start at 0.
    const bool short_line = round % 4 == 0;
    const int cx = short_line ? 0 : corner(random) / 4, cy = short_line ? 0 : corner(random) / 4;
    const ClipRect clip{cx, cy, cx + 2 * corner(random), cy + 2 * corner(random)};
    screen.set_clip_rectangle(clip.x0, clip.y0, clip.x1, clip.y1);
    const int bx = short_line ? 0 : corner(random) - 20, by = short_line ? 0 : corner(random) - 20;
    const ClipRect band{bx, by, bx + corner(random), by + corner(random)};
    double x1 = half_pixels(random) / 2.0, y1 = half_pixels(random) / 2.0;
    double x2 = half_pixels(random) / 2.0, y2 = half_pixels(random) / 2.0;
    if (short_line) {
      x1 = std::nearbyint(x1 / 40 - 1), y1 = std::nearbyint(y1 / 40 - 1);
      x2 = std::nearbyint(x2 / 40 - 1), y2 = std::nearbyint(y2 / 40 - 1);
    }
    if (far_sometimes(random) == 0) x1 *= 3e7;                 // beyond the banded stepping's reach
    if (far_sometimes(random) == 0) y1 = x1 > 0 ? -0.5 : 0.5;  // halves next to zero
    const int ticks = backend.ticks;
    screen.draw_line_in(band, x1, y1, x2, y2);
    EXPECT_EQ(backend.ticks, ticks);
    ASSERT_EQ(window(screen), reference(clip, band, x1, y1, x2, y2))
        << "(" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ") band " << band.x0 << " "
        << band.y0 << " " << band.x1 << " " << band.y1;
  }
}

// Many lines in one call, of every slope and both directions, starting and ending on
// different rows: the pixels of drawing each alone.
TEST_F(BandTest, ManyLinesAtOnceSetThePixelsOfEachDrawnAlone) {
  std::mt19937 random(6103);
  std::uniform_int_distribution<int64_t> end(-20, 230);
  std::uniform_int_distribution<int> corner(0, 40);
  for (int round = 0; round < 60; ++round) {
    std::vector<PixelEnds> lines(80);
    for (PixelEnds& l : lines) l = {end(random), end(random), end(random), end(random)};
    lines[3].x1 = int64_t{1} << 29;  // beyond the quick reach
    const int c = corner(random);
    const ClipRect clip{c, c / 2, 150 + c, 170 - c};
    const ClipRect band{0, corner(random), 400, 120 + corner(random)};
    blank(screen);
    screen.set_clip_rectangle(clip.x0, clip.y0, clip.x1, clip.y1);
    screen.draw_lines_in(band, lines);
    blank(other);
    other.set_clip_rectangle(std::max(clip.x0, band.x0), std::max(clip.y0, band.y0),
                             std::min(clip.x1, band.x1), std::min(clip.y1, band.y1));
    other.set_draw_colour(screen.draw_colour());
    for (const PixelEnds& l : lines) {
      other.draw_line(static_cast<double>(l.x1), static_cast<double>(l.y1),
                      static_cast<double>(l.x2), static_cast<double>(l.y2));
    }
    ASSERT_EQ(window(screen), window(other)) << "round " << round;
  }
}

// The interpolated coordinate -1/2 rounds away from zero, to -1: off the screen.
TEST_F(BandTest, HalvesJustBelowZeroStayOffTheScreen) {
  const double lines[][4] = {{0, -1, 2, 0},  {2, 0, 0, -1}, {-1, 0, 0, 2}, {0, 2, -1, 0},
                             {0, -3, 6, 0},  {4, -1, 8, 1}, {-1, 4, 1, 8}, {5, 1, 1, -1},
                             {0, -1, 2, 30}, {-1, 5, 1, 9}, {6, -3, 0, 0}};
  const ClipRect all{0, 0, 1360, 1020};
  for (const auto& l : lines) {
    screen.new_image();
    screen.set_clip_rectangle(0, 0, 1360, 1020);
    screen.draw_line_in(all, l[0], l[1], l[2], l[3]);
    EXPECT_EQ(window(screen), reference(all, all, l[0], l[1], l[2], l[3]))
        << "(" << l[0] << ", " << l[1] << ")-(" << l[2] << ", " << l[3] << ")";
  }
}

// Far ends (beyond the banded stepping's reach, and beyond 64-bit stepping) exactly on a line
// through the screen's corner: with a slope of even denominator the other coordinate lands on
// halves, -1/2 among them, at the first step of a band too; a diagonal reaches the band's edge
// only at its last step. Drawn in bands, the pixels of draw_line.
TEST_F(BandTest, FarEndsThroughHalvesSetThePixelsOfDrawLine) {
  // Diagonals reach the band's edge at their last step inside it.
  const std::pair<double, double> directions[] = {{2, 1},  {2, -1}, {-2, 1},  {-2, -1}, {1, 2},
                                                  {1, -2}, {-1, 2}, {-1, -2}, {4, -3},  {6, 1},
                                                  {1, 1},  {1, -1}, {-1, 1},  {-1, -1}};
  const ClipRect bands[] = {
      {0, 0, 1360, 1020}, {1, 1, 1359, 1019}, {3, 0, 600, 701}, {3, 0, 600, 3}};
  for (const double far : {std::ldexp(1.0, 40), std::ldexp(1.0, 99)}) {
    for (const auto& [dx, dy] : directions) {
      for (const ClipRect& band : bands) {
        // From far away through (0, 0) to as far, or to a near end, or the other way.
        const double lines[][4] = {{-far * dx, -far * dy, far * dx, far * dy},
                                   {-far * dx, -far * dy, 900 * dx, 900 * dy},
                                   {900 * dx, 900 * dy, -far * dx, -far * dy}};
        for (const auto& l : lines) {
          screen.new_image();
          screen.set_clip_rectangle(0, 0, 1360, 1020);
          screen.draw_line_in(band, l[0], l[1], l[2], l[3]);
          other.new_image();
          other.set_clip_rectangle(band.x0, band.y0, band.x1, band.y1);
          other.set_draw_colour(screen.draw_colour());
          other.draw_line(l[0], l[1], l[2], l[3]);
          ASSERT_TRUE(screen.pixels() == other.pixels())
              << "(" << l[0] << ", " << l[1] << ")-(" << l[2] << ", " << l[3] << ") band "
              << band.x0 << " " << band.y0;
        }
      }
    }
  }
}

TEST_F(BandTest, BandsTogetherDrawTheWholeLine) {
  screen.set_clip_rectangle(0, 0, 1360, 1020);
  screen.draw_line(-3.5, 1015.5, 1400.5, -7.5);
  const std::vector<uint8_t> whole = screen.pixels();
  screen.new_image();
  screen.set_clip_rectangle(0, 0, 1360, 1020);
  for (int x = -50; x <= 1400; x += 97)
    screen.draw_line_in({x, 0, x + 96, 1020}, -3.5, 1015.5, 1400.5, -7.5);
  EXPECT_EQ(screen.pixels(), whole);
}

}  // namespace
}  // namespace velmor::testing
