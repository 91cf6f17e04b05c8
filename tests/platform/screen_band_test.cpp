// Lines drawn in bands: each band sets exactly the pixels of draw_line that lie in it, with
// the banded drawing's own stepping for near ends and the common one for far ends, and no
// frame tick.
#include <random>
#include <vector>

#include "screen_fixture.h"

namespace velmor::testing {
namespace {

class BandTest : public ScreenTest {
 protected:
  // The part of the screen that the random lines reach (their ends lie below 210).
  static std::vector<uint8_t> window(const Screen& from) {
    std::vector<uint8_t> out;
    for (int y = 0; y <= 215; ++y) {
      for (int x = 0; x <= 215; ++x) out.push_back(from.pixel(x, y));
    }
    return out;
  }
  // The pixels draw_line sets inside `band` (and the clip), on a screen of its own.
  std::vector<uint8_t> reference(const ClipRect& clip, const ClipRect& band, double x1, double y1,
                                 double x2, double y2) {
    other.new_image();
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
  for (int round = 0; round < 1000; ++round) {
    screen.new_image();
    const int cx = corner(random) / 4, cy = corner(random) / 4;  // the clip often at 0
    const ClipRect clip{cx, cy, cx + 2 * corner(random), cy + 2 * corner(random)};
    screen.set_clip_rectangle(clip.x0, clip.y0, clip.x1, clip.y1);
    const int bx = corner(random) - 20, by = corner(random) - 20;
    const ClipRect band{bx, by, bx + corner(random), by + corner(random)};
    double x1 = half_pixels(random) / 2.0, y1 = half_pixels(random) / 2.0;
    const double x2 = half_pixels(random) / 2.0, y2 = half_pixels(random) / 2.0;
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
