// The hatch fill and the outline: first and last lines, degenerate planes and counts, errors,
// and the fill with its shortcuts (skipped repeats, culling, bands on threads) against the
// plain line-by-line fill.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "program.h"
#include "render/hatch_fill.h"
#include "support/same_as_plain.h"
#include "support/test_backend.h"

namespace velmor::test {
namespace {

// A program filling as `mode` says, its screen fresh in the drawing area's clip with the draw
// colour 255, and points placed at chosen screen positions.
struct FillRig {
  explicit FillRig(const FillMode& mode = {}) : p(backend, mode) {
    p.screen.new_image();
    p.screen.set_clip_rectangle(0, 0, 1360, 1020);
    p.screen.set_draw_colour(255);
  }
  // A point with a stored screen position.
  int screen_point(float x, float y) {
    const int i = next_point++;
    s.point_screen_x[i] = x;
    s.point_screen_y[i] = y;
    return i;
  }
  std::array<int, 4> corners(const std::array<std::array<float, 2>, 4>& at) {
    return {screen_point(at[0][0], at[0][1]), screen_point(at[1][0], at[1][1]),
            screen_point(at[2][0], at[2][1]), screen_point(at[3][0], at[3][1])};
  }
  bool fill(const std::array<int, 4>& c, float n,
            HatchDirections directions = HatchDirections::both) {
    return hatch_fill(p, static_cast<float>(c[0]), static_cast<float>(c[1]),
                      static_cast<float>(c[2]), static_cast<float>(c[3]), n, directions);
  }
  int changed_pixels() const {
    int n = 0;
    for (uint8_t v : p.screen.pixels()) n += v != 0;
    return n;
  }

  TestBackend backend;
  Program p;
  Store& s = p.store;
  int next_point = 1;
};

// Lines drawn one by one on a screen of their own, for comparison.
struct Reference {
  explicit Reference() {
    screen.new_image();
    screen.set_clip_rectangle(0, 0, 1360, 1020);
    screen.set_draw_colour(255);
  }
  TestBackend backend;
  Errors errors;
  Screen screen{errors, &backend};
};

const FillMode every_mode[] = {plain_fill, shortcuts_one_thread, shortcuts_in_bands};

TEST(HatchFill, OneLinePerEdgeAtACountOfOneInDrawingOrder) {
  // At n = 1 the lines are the edges: k = 0 is corner 1 to 3, then corner 2 to 4; the second
  // direction corner 1 to 2, then 3 to 4. Each is stepped from its first end.
  const std::array<std::array<float, 2>, 4> at = {
      {{10.5, 20.5}, {300.5, 60.5}, {40.5, 410.5}, {290.5, 385.5}}};
  for (const FillMode& mode : every_mode) {
    FillRig rig(mode);
    ASSERT_TRUE(rig.fill(rig.corners(at), 1));
    Reference ref;
    for (const auto& [a, b] :
         {std::pair{0, 2}, std::pair{1, 3}, std::pair{0, 1}, std::pair{2, 3}}) {
      ref.screen.draw_line(at[a][0], at[a][1], at[b][0], at[b][1]);
    }
    EXPECT_EQ(rig.p.screen.pixels(), ref.screen.pixels()) << mode.shortcuts << mode.threads;
  }
}

TEST(HatchFill, TheLastLineComesFromTheFormulaNotFromTheCorners) {
  // (1e-8 - 3) x 1 + 3 is 0 in single precision, not 1e-8.
  for (const FillMode& mode : {plain_fill, shortcuts_one_thread}) {
    FillRig rig(mode);
    const Store& s = rig.s;
    const auto c = rig.corners({{{3, 5}, {1e-8f, 7}, {3, 50}, {1e-8f, 70}}});
    ASSERT_TRUE(rig.fill(c, 4, HatchDirections::first_only));
    EXPECT_EQ(s.division_step, 4);
    EXPECT_EQ(s.hatch_x1, 0.0f);
    EXPECT_EQ(s.hatch_y1, 7.0f);
    EXPECT_EQ(s.hatch_x2, 0.0f);
    EXPECT_EQ(s.hatch_y2, 70.0f);
    // Both directions: the last line joins the k = n points of the edges 1-3 and 2-4.
    ASSERT_TRUE(rig.fill(c, 4));
    EXPECT_EQ(s.hatch_x1, 3.0f);
    EXPECT_EQ(s.hatch_y1, 50.0f);
    EXPECT_EQ(s.hatch_x2, 1e-8f);
    EXPECT_EQ(s.hatch_y2, 70.0f);
  }
}

TEST(HatchFill, TheKthLineJoinsTheKOverNPointsOfTheEdges) {
  // A count of 3 on a square: t = 0, 1/3, 2/3, 1 in single precision.
  FillRig rig(plain_fill);
  const auto c = rig.corners({{{0, 0}, {90, 0}, {0, 90}, {90, 90}}});
  ASSERT_TRUE(rig.fill(c, 3, HatchDirections::first_only));
  Reference ref;
  for (int k = 0; k <= 3; ++k) {
    const float t = static_cast<float>(k) / 3.0f;
    ref.screen.draw_line(90 * t, 0, 90 * t, 90);
  }
  EXPECT_EQ(rig.p.screen.pixels(), ref.screen.pixels());
}

TEST(HatchFill, APlaneOnOnePixelSetsThatPixelAlone) {
  for (const FillMode& mode : every_mode) {
    FillRig rig(mode);
    const int i = rig.screen_point(100.4f, 200.6f);
    ASSERT_TRUE(rig.fill({i, i, i, i}, 1800));
    EXPECT_EQ(rig.p.screen.pixel(100, 201), 255);
    EXPECT_EQ(rig.changed_pixels(), 1);
    EXPECT_EQ(rig.s.division_step, 1800);
  }
}

TEST(HatchFill, ACountOfZeroOrBelowAboveTheLargestOrNotANumberDrawsNothing) {
  for (const FillMode& mode : {plain_fill, shortcuts_one_thread}) {
    FillRig rig(mode);
    const auto c = rig.corners({{{0, 0}, {90, 0}, {0, 90}, {90, 90}}});
    rig.s.division_step = -1;
    for (float n :
         {0.0f, -0.0f, -5.0f, 65536.5f, 65537.0f, 1e30f, std::numeric_limits<float>::quiet_NaN(),
          std::numeric_limits<float>::infinity()}) {
      const int ticks = rig.backend.ticks;
      EXPECT_TRUE(rig.fill(c, n)) << n;
      EXPECT_EQ(rig.changed_pixels(), 0) << n;
      EXPECT_EQ(rig.s.division_step, -1) << n;
      EXPECT_EQ(rig.backend.ticks, ticks) << n;
    }
    EXPECT_TRUE(rig.backend.boxes.empty());
  }
}

TEST(HatchFill, ACornerOutsideThePointTableRaisesNineOnceAndDrawsNothing) {
  for (const FillMode& mode : {plain_fill, shortcuts_one_thread}) {
    FillRig rig(mode);
    const auto c = rig.corners({{{0, 0}, {90, 0}, {0, 90}, {90, 90}}});
    EXPECT_FALSE(hatch_fill(rig.p, 1002, static_cast<float>(c[1]), static_cast<float>(c[2]),
                            static_cast<float>(c[3]), 1800));
    EXPECT_FALSE(quad_outline(rig.p, static_cast<float>(c[0]), -1, 3, 4));
    EXPECT_EQ(rig.backend.boxes, (std::vector<int>{9, 9}));
    EXPECT_EQ(rig.changed_pixels(), 0);
  }
}

TEST(HatchFill, TheOutlineRunsOneToThreeTwoToFourOneToTwoThreeToFour) {
  FillRig rig;
  const std::array<std::array<float, 2>, 4> at = {
      {{10.5, 20.5}, {300.5, 61.5}, {40.5, 410.5}, {291.5, 385.5}}};
  const auto c = rig.corners(at);
  ASSERT_TRUE(quad_outline(rig.p, static_cast<float>(c[0]), static_cast<float>(c[1]),
                           static_cast<float>(c[2]), static_cast<float>(c[3])));
  Reference ref;
  ref.screen.set_draw_colour(rig.p.screen.draw_colour());
  ref.screen.draw_line(10.5, 20.5, 40.5, 410.5);
  ref.screen.draw_line(300.5, 61.5, 291.5, 385.5);
  ref.screen.draw_line(10.5, 20.5, 300.5, 61.5);
  ref.screen.draw_line(40.5, 410.5, 291.5, 385.5);
  EXPECT_EQ(rig.p.screen.pixels(), ref.screen.pixels());
}

// Random planes, some reaching beyond the drawing area or far away, some with a corner that
// is not a number, at random counts: every way of filling gives the screen and the working
// cells of the plain fill.
TEST(HatchFill, TheShortcutsGiveThePlainFillsPixelsAndValues) {
  std::mt19937 random(61102);
  std::uniform_real_distribution<float> near(-200.0f, 1560.0f);
  std::uniform_real_distribution<float> tiny(-3.0f, 3.0f);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> count(1, 700);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::array<std::array<float, 2>, 4> at{};
    const float cx = near(random), cy = near(random);
    for (auto& corner : at) {
      switch (kind(random)) {
        case 0:  // a small plane: many lines repeat
          corner = {cx + tiny(random), cy + tiny(random)};
          break;
        case 1:
          corner = {near(random) * 1e7f, near(random)};
          break;
        default:
          corner = {near(random), near(random)};
      }
    }
    if (round == 7) at[2][1] = std::numeric_limits<float>::quiet_NaN();
    const float n = round % 3 == 0 ? 1800.0f : static_cast<float>(count(random)) + 0.5f;
    const auto directions = round % 4 == 1 ? HatchDirections::first_only : HatchDirections::both;
    expect_same_as_plain([&](const FillMode& mode) {
      FillRig rig(mode);
      rig.p.screen.set_pixel(5, 5, 17);  // pixels the fill does not set stay as they were
      EXPECT_TRUE(rig.fill(rig.corners(at), n, directions));
      return outcome_of(rig.p);
    });
  }
}

// Counts far above the pixels between the edges, where the quick fill finds each run of lines
// that set the same pixels by search, on quadrilaterals of every kind: the pixels and the
// working cells of the plain fill drawn one line at a time.
TEST(HatchFill, LargeCountsGiveThePlainFillsPixelsAndValues) {
  struct Case {
    const char* name;
    std::array<std::array<float, 2>, 4> at;
    float n;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"the drawing area", {{{0, 0}, {1360, 0}, {0, 1020}, {1360, 1020}}}, 20000},
      {"crossing edges", {{{0, 0}, {1360, 1020}, {1360, 0}, {0, 1020}}}, 15001.5f},
      {"larger than the screen",
       {{{-5000, -3000}, {7000, -2500}, {-4000, 4000}, {6000, 5000}}},
       12345},
      {"far off the screen", {{{-3e6f, 500}, {4e6f, 600}, {500, -2e6f}, {700, 3e6f}}}, 30000},
      {"ends beyond whole pixels", {{{-1e9f, 10}, {1e9f, 1000}, {0, 0}, {1360, 1020}}}, 4000},
      {"one spot",
       {{{100.5f, 200.5f}, {100.5f, 200.5f}, {100.5f, 200.5f}, {100.5f, 200.5f}}},
       65536},
      {"an edge that is a point", {{{600, 500}, {600, 500}, {0, 1020}, {1360, 0}}}, 30000},
      {"half pixels", {{{0.5f, 1.5f}, {2.5f, 1000.5f}, {3.5f, -0.5f}, {1359.5f, 2.5f}}}, 7777.75f},
      {"an infinite corner", {{{inf, 0}, {1360, 0}, {0, 1020}, {1360, 1020}}}, 1000},
      {"a difference that overflows", {{{-3e38f, 0}, {3e38f, 0}, {0, 1020}, {1360, 1020}}}, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_same_as_plain([&](const FillMode& mode) {
      FillRig rig(mode);
      EXPECT_TRUE(rig.fill(rig.corners(c.at), c.n));
      return outcome_of(rig.p);
    });
  }
}

// The largest count with corners far off the screen, filled as "C" fills them (the first
// direction): consecutive lines end on different pixels, so every line is drawn on its own,
// clipped from ends up to 1e33 pixels away. The quick fill sets the plain fill's pixels and
// leaves its values.
TEST(HatchFill, FarCornersAtTheLargestCountGiveThePlainFillsPixelsAndValues) {
  struct Case {
    const char* name;
    std::array<std::array<float, 2>, 4> at;
  };
  // A fan through the centre of the drawing area from an edge `reach` pixels to its left to
  // one as far to its right.
  const auto fan = [](float reach) {
    const float left = 680 - reach, right = 680 + reach, top = 510 - reach, low = 510 + reach;
    return std::array<std::array<float, 2>, 4>{
        {{left, top}, {left, low}, {right, low}, {right, top}}};
  };
  const Case cases[] = {
      // Point 5 put at X = 1e20 by "A" on the shipped sample's view, "C" over 1, 5, 2, 2.
      {"a corner at screen x 1.1e21",
       {{{268.662079f, 932.524536f},
         {1022.78265f, 932.524536f},
         {1.14260137e21f, 932.524536f},
         {1022.78265f, 932.524536f}}}},
      {"a corner at screen x -1e33", {{{0, 0}, {1360, 0}, {-1e33f, 1e33f}, {1360, 0}}}},
      {"a fan from 1e6 either side", fan(1e6f)},
      {"a fan from 1e15 either side", fan(1e15f)},
      {"a fan from 1e30 either side", fan(1e30f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FillOutcome plain = expect_same_as_plain([&](const FillMode& mode) {
      FillRig rig(mode);
      EXPECT_TRUE(rig.fill(rig.corners(c.at), 65536, HatchDirections::first_only));
      EXPECT_EQ(rig.s.division_step, 65536);
      return outcome_of(rig.p);
    });
    int drawn = 0;
    for (uint8_t v : plain.pixels) drawn += v != 0;
    EXPECT_GT(drawn, 1000) << "the lines cross the drawing area";
  }
}

TEST(HatchFill, TheFillTicksTheBackEndSoTheWindowShowsItGrow) {
  for (const FillMode& mode : every_mode) {
    FillRig rig(mode);
    const auto c = rig.corners({{{0, 0}, {900, 0}, {0, 900}, {900, 900}}});
    const int ticks = rig.backend.ticks;
    ASSERT_TRUE(rig.fill(c, 1800));
    EXPECT_GT(rig.backend.ticks, ticks);
  }
}

}  // namespace
}  // namespace velmor::test
