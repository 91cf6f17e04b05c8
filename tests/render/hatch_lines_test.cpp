// The counts a hatch may be asked for, and the runs of hatch lines that set the same pixels,
// found by search, against every line formed one by one and the repeats left out: the same lines
// in the same order, also at millions of lines, with ends far off the screen, on a degenerate
// quadrilateral and on an edge that is a point.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/hatch_lines.h"

namespace velmor {
namespace {

// Finite counts up to 65536 fit, 0 and below included (they draw nothing). Infinities and NaN
// come only from arithmetic: neither a prompt nor a file gives them.
TEST(HatchLineCount, FinitesUpToTheLargestFit) {
  const float inf = INFINITY;
  struct Case {
    float n;
    bool fits;
  };
  const Case cases[] = {
      {65536, true},  {std::nextafter(65536.0f, inf), false},
      {65537, false}, {1e30f, false},
      {inf, false},   {-inf, false},
      {NAN, false},   {0.5f, true},
      {0, true},      {-0.0f, true},
      {-1e30f, true},
  };
  for (const Case& c : cases) EXPECT_EQ(line_count_fits(c.n), c.fits) << c.n;
}

struct Seen {
  RoundedEnds key;
  HatchLine first;  // the first line of the run
};

bool same_line(const HatchLine& a, const HatchLine& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

std::vector<Seen> searched(const HatchEdges& e, float n) {
  std::vector<Seen> out;
  for_each_line_run(e, n, rounded_ends, [&](const HatchLine& l, const RoundedEnds& key) {
    out.push_back({key, l});
  });
  return out;
}

TEST(HatchLineRuns, TheSearchFindsTheRunsThatSteppingFinds) {
  struct Case {
    const char* name;
    HatchEdges edges;
    float n;
  };
  // The search takes any count a counter can reach, far more than a hatch may be asked for.
  const Case cases[] = {
      {"drawing area, 2^24 - 1 lines", {{0, 0}, {1360, 0}, {0, 1020}, {1360, 1020}}, 16777215},
      {"crossing edges", {{0, 0}, {1360, 1020}, {1360, 0}, {0, 1020}}, 1048577},
      {"far off the screen",
       {{-3e6f, 17.25f}, {4e6f, 1900}, {-2.5e5f, -9e5f}, {1e6f, 3e6f}},
       2097151.5f},
      {"an edge that is a point",
       {{700.5f, 300.5f}, {700.5f, 300.5f}, {-40, 900}, {1500, 700}},
       1234567.5f},
      {"all corners on one spot",
       {{12.5f, 13.5f}, {12.5f, 13.5f}, {12.5f, 13.5f}, {12.5f, 13.5f}},
       99999},
      {"half pixels and a fractional count",
       {{0.5f, 1.5f}, {2.5f, 1000.5f}, {3.5f, -0.5f}, {1359.5f, 2.5f}},
       40000.25f},
      {"lines far apart", {{0, 0}, {1360, 0}, {0, 1020}, {1360, 1020}}, 7},
      {"beyond the reach of whole pixels",
       {{-1e30f, 5}, {1e30f, 6}, {3e9f, -7e9f}, {-4e9f, 8e9f}},
       300001},
      {"one line", {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ends_move_one_way(c.edges));
    const std::vector<Seen> got = searched(c.edges, c.n);
    // Every line formed one by one: a line that rounds unlike the one before starts the next
    // run found by search.
    size_t run = 0;
    bool matched = true;
    for_each_hatch_line(c.edges, c.n, [&](float, const HatchLine& l) {
      const RoundedEnds key = rounded_ends(l);
      if (run > 0 && run <= got.size() && got[run - 1].key == key) return;
      matched = matched && run < got.size() && got[run].key == key && same_line(got[run].first, l);
      ++run;
    });
    EXPECT_TRUE(matched);
    EXPECT_EQ(run, got.size());
  }
}

// Every end moves one way as k grows, the premise of the search, checked line by line.
TEST(HatchLineRuns, EachEndMovesOneWay) {
  const HatchEdges e{{-7.25f, 1e6f}, {1359.75f, -3.5f}, {2e-3f, 1020}, {-1e5f, 1020.5f}};
  const float n = 3e6f;
  HatchLine before = line_number(0, n, e);
  const auto sign = [](float from, float to) { return (to > from) - (to < from); };
  const int x1 = sign(e.a.x, e.b.x), y1 = sign(e.a.y, e.b.y);
  const int x2 = sign(e.c.x, e.d.x), y2 = sign(e.c.y, e.d.y);
  for_each_hatch_line(e, n, [&](float, const HatchLine& l) {
    ASSERT_GE(sign(before.x1, l.x1) * x1, 0);
    ASSERT_GE(sign(before.y1, l.y1) * y1, 0);
    ASSERT_GE(sign(before.x2, l.x2) * x2, 0);
    ASSERT_GE(sign(before.y2, l.y2) * y2, 0);
    before = l;
  });
}

// An edge whose difference is not finite gives every line an end that is not finite: the
// search is not used for it, and no line of it could set a pixel.
TEST(HatchLineRuns, EdgesWithoutFiniteDifferencesHaveNoFiniteLine) {
  const float inf = INFINITY;
  const HatchEdges cases[] = {
      {{0, 0}, {inf, 0}, {0, 10}, {10, 10}},
      {{-3e38f, 0}, {3e38f, 0}, {0, 10}, {10, 10}},  // the difference overflows
      {{0, 0}, {10, 0}, {0, NAN}, {10, 10}},
  };
  for (const HatchEdges& e : cases) {
    EXPECT_FALSE(ends_move_one_way(e));
    for_each_hatch_line(e, 50, [&](float, const HatchLine& l) {
      EXPECT_FALSE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) &&
                   std::isfinite(l.y2));
    });
  }
}

}  // namespace
}  // namespace velmor
