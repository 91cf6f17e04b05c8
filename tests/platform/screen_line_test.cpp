// Lines: the stepping rule, clipping, and far or non-finite ends. A slow reference steps the
// whole line in exact integer arithmetic; the screen must set exactly its pixels inside the clip.
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "screen_fixture.h"

namespace velmor::testing {
namespace {

using Pixels = std::set<std::pair<int64_t, int64_t>>;

// n / d rounded half away from zero, d > 0.
int64_t round_away(int64_t n, int64_t d) {
  return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d));
}

// Every pixel of the full stepping from the first end, kept when inside the clip.
Pixels reference_line(double x1, double y1, double x2, double y2, const ClipRect& clip) {
  const auto X1 = static_cast<int64_t>(std::nearbyint(x1)),
             Y1 = static_cast<int64_t>(std::nearbyint(y1));
  const auto X2 = static_cast<int64_t>(std::nearbyint(x2)),
             Y2 = static_cast<int64_t>(std::nearbyint(y2));
  const int64_t dx = X2 - X1, dy = Y2 - Y1;
  const int64_t n = std::max(std::abs(dx), std::abs(dy));
  Pixels out;
  for (int64_t i = 0; i <= n; ++i) {
    int64_t x = X1, y = Y1;
    if (n > 0 && std::abs(dx) >= std::abs(dy)) {
      x = X1 + (dx > 0 ? i : -i);
      y = round_away(Y1 * n + i * dy, n);
    } else if (n > 0) {
      y = Y1 + (dy > 0 ? i : -i);
      x = round_away(X1 * n + i * dx, n);
    }
    if (x >= clip.x0 && x <= clip.x1 && y >= clip.y0 && y <= clip.y1) out.insert({x, y});
  }
  return out;
}

class LineTest : public ScreenTest {
 protected:
  // The pixels of the draw colour in a window that reaches past the clip on every side.
  Pixels drawn(int x0, int y0, int x1, int y1) const {
    Pixels out;
    for (int y = std::max(y0, 0); y <= std::min(y1, screen_height - 1); ++y)
      for (int x = std::max(x0, 0); x <= std::min(x1, screen_width - 1); ++x)
        if (screen.pixel(x, y) == screen.draw_colour()) out.insert({x, y});
    return out;
  }
  Pixels drawn_all() const { return drawn(0, 0, screen_width - 1, screen_height - 1); }
};

TEST_F(LineTest, StepsAlongTheLongerAxisAndRoundsTheOtherHalfAway) {
  screen.draw_line(0, 0, 4, 2);
  EXPECT_EQ(drawn_all(), (Pixels{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}));
}

// The interpolated coordinate itself is rounded, so -0.5 goes to -1 (off the screen), not to 0.
TEST_F(LineTest, HalvesBelowZeroRoundAwayFromZero) {
  screen.draw_line(0, -1, 4, 1);  // y: -1, -0.5, 0, 0.5, 1
  EXPECT_EQ(drawn_all(), (Pixels{{2, 0}, {3, 1}, {4, 1}}));
  screen.new_image();
  screen.draw_line(-1, 0, 1, 4);  // x: -1, -0.5, 0, 0.5, 1
  EXPECT_EQ(drawn_all(), (Pixels{{0, 2}, {1, 3}, {1, 4}}));
}

TEST_F(LineTest, EndsAreRoundedHalfToEven) {
  screen.draw_line(0.5, 1.5, 2.5, 1.5);  // (0, 2) to (2, 2)
  EXPECT_EQ(drawn_all(), (Pixels{{0, 2}, {1, 2}, {2, 2}}));
}

TEST_F(LineTest, EndsOnOnePixelSetThatPixel) {
  screen.draw_line(5.4, 6.6, 4.6, 7.4);
  EXPECT_EQ(drawn_all(), (Pixels{{5, 7}}));
  screen.set_clip_rectangle(10, 10, 20, 20);
  screen.draw_line(9, 9, 9, 9);
  EXPECT_EQ(drawn_all(), (Pixels{{5, 7}}));
}

TEST_F(LineTest, MatchesTheFullSteppingForRandomLinesAndClips) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> half_pixels(-80, 240);  // ends in steps of 0.5 pixel
  std::uniform_int_distribution<int> corner(0, 60);
  for (int round = 0; round < 400; ++round) {
    screen.new_image();
    const int cx = corner(random), cy = corner(random);
    screen.set_clip_rectangle(cx, cy, cx + corner(random), cy + corner(random));
    const double x1 = half_pixels(random) / 2.0, y1 = half_pixels(random) / 2.0;
    const double x2 = half_pixels(random) / 2.0, y2 = half_pixels(random) / 2.0;
    screen.draw_line(x1, y1, x2, y2);
    ASSERT_EQ(drawn(0, 0, 200, 200), reference_line(x1, y1, x2, y2, screen.clip_rectangle()))
        << "(" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
  }
}

TEST_F(LineTest, FarEndsSetExactlyThePixelsOfTheFullStepping) {
  const double lines[][4] = {
      {-1e7 + 0.3, 2e6, 900.7, 500.2},             // far first end
      {200.5, 3.5, 1.3e7, 9.1e6},                  // far second end
      {-1e7 + 0.5, -3999740.3, 1.2e7, 4800260.5},  // both far, crossing the clip
      {700, -9999999.5, 701, 1e7},                 // steep, nearly vertical
  };
  for (const auto& l : lines) {
    screen.new_image();
    screen.set_clip_rectangle(0, 0, 1360, 1020);
    screen.draw_line(l[0], l[1], l[2], l[3]);
    const Pixels expected = reference_line(l[0], l[1], l[2], l[3], screen.clip_rectangle());
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(drawn_all(), expected) << l[0] << " " << l[1] << " " << l[2] << " " << l[3];
  }
}

// A far end that lies exactly on a short line's direction must not change a pixel inside the
// clip: the stepping is exact however far the ends are. (Far ends are whole multiples of a
// large power of two, so the line passes through an origin that is one as well.)
TEST_F(LineTest, FarEndsKeepTheirExactSlope) {
  struct Case {
    double far, ox, oy;
    std::vector<std::pair<double, double>> directions;
  };
  const Case cases[] = {
      {std::ldexp(1.0, 56), 512, 256, {{3, 1}, {-7, 2}, {5, -9}, {1, -1}, {0, 1}, {-11, -4}}},
      {std::ldexp(1.0, 99), 0, 0, {{3, 1}, {2, 7}, {1, 1}, {1, 0}, {13, 12}}},
  };
  const double near = 2000;  // the short line reaches past the clip either way
  for (const Case& c : cases) {
    for (const auto& [dx, dy] : c.directions) {
      for (const bool far_first : {true, false}) {
        screen.new_image();
        screen.set_clip_rectangle(0, 0, 1360, 1020);
        const double fx = c.ox - c.far * dx, fy = c.oy - c.far * dy;  // the far end
        const double sx = c.ox - near * dx, sy = c.oy - near * dy;    // its stand-in
        const double nx = c.ox + near * dx, ny = c.oy + near * dy;
        ASSERT_EQ(fx + c.far * dx, c.ox);  // the far end lies exactly on the line
        ASSERT_EQ(fy + c.far * dy, c.oy);
        const ClipRect clip = screen.clip_rectangle();
        Pixels expected;
        if (far_first) {
          screen.draw_line(fx, fy, nx, ny);
          expected = reference_line(sx, sy, nx, ny, clip);
        } else {
          screen.draw_line(nx, ny, fx, fy);
          expected = reference_line(nx, ny, sx, sy, clip);
        }
        EXPECT_EQ(drawn_all(), expected)
            << c.far << " direction " << dx << " " << dy << (far_first ? " far first" : "");
      }
    }
  }
}

TEST_F(LineTest, LinesThroughTheScreenFromPlusMinus1e30) {
  screen.set_clip_rectangle(0, 0, 1360, 1020);
  screen.draw_line(-1e30, 500.4, 1e30, 500.4);
  EXPECT_EQ(count(15, 0, 500, 1360, 500), 1361);
  EXPECT_EQ(count(15, 0, 0, screen_width - 1, screen_height - 1), 1361);
  screen.new_image();
  screen.set_clip_rectangle(0, 0, 1360, 1020);
  screen.draw_line(-1e30, -1e30, 1e30, 1e30);
  Pixels diagonal;
  for (int k = 0; k <= 1020; ++k) diagonal.insert({k, k});
  EXPECT_EQ(drawn_all(), diagonal);
}

TEST_F(LineTest, NonFiniteOrUnreachableEndsDrawNothing) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double lines[][4] = {{nan, 0, 100, 100},
                             {0, 0, 100, inf},
                             {-inf, 5, inf, 5},
                             {0, 0, 1e38, 1e38},
                             {0, 0, -3e38, 500}};
  for (const auto& l : lines) screen.draw_line(l[0], l[1], l[2], l[3]);
  EXPECT_TRUE(drawn_all().empty());
  EXPECT_TRUE(raised().empty());
}

}  // namespace
}  // namespace velmor::testing
