// Curve grids: rungs, arc chains, planes between neighbouring rungs, the cursors and group
// 10's count.
#include "geometry/curve_join.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "model_store/store.h"
#include "support/yes_box.h"

namespace velmor {
namespace {

using Segment = std::pair<float, float>;
using Corners = std::array<float, 4>;  // plane corners 1, 2, 3, 4

using test::YesBox;

// Each test builds curve records with set_curves, runs a join, and reads segments and planes back
// by slot. Unlike the box test, plane() reads corners in 1, 2, 3, 4 order.
class CurveJoinTest : public ::testing::Test {
 protected:
  // Curve records as the curve loader leaves them for `points` points per curve.
  void set_curves(std::initializer_list<float> points) {
    // For n points per curve the records hold n/2 points per arc, n/2 - 1 segments per arc and
    // 2*(n/2) points in the curve. As floats, n = 8 gives 4, 3 and 8, and n = 5 gives 2.5, 1.5 and
    // 5.
    int k = 0;
    for (float n : points) {
      ++k;
      s.curve_row_points[k] = n / 2;
      s.curve_segments[k] = n / 2 - 1;
      s.curve_group_points[k] = 2 * (n / 2);
    }
    s.curve_group_count = static_cast<float>(k);
  }
  std::vector<Segment> segments(int first, int last) {
    std::vector<Segment> out;
    for (int i = first; i <= last; ++i) {
      out.emplace_back(s.segment_from_point.raw(i), s.segment_to_point.raw(i));
    }
    return out;
  }
  Corners plane(int i) {
    return {s.plane_corner_1.raw(i), s.plane_corner_2.raw(i), s.plane_corner_3.raw(i),
            s.plane_corner_4.raw(i)};
  }

  YesBox box;
  Errors e;
  Store s{e};
};

TEST_F(CurveJoinTest, OneCurveOfEightPointsFromPointOne) {
  set_curves({8});
  s.next_line = 1;
  // Slot 4 is the last rung's point, which gets no plane; the -1 shows that it stays unwritten.
  s.plane_corner_1[4] = -1;
  join_curve_grid(s);
  // Rungs join point i of the first arc to point i + 4 of the second, then each arc is chained in
  // turn; segment 11 stays empty.
  EXPECT_EQ(segments(1, 10),
            (std::vector<Segment>{
                {1, 5}, {2, 6}, {3, 7}, {4, 8}, {1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8}}));
  EXPECT_EQ(segments(11, 11), (std::vector<Segment>{{0, 0}}));
  // A plane sits at the slot of its rung's first point: corners 1 and 2 are the next rung, and
  // corners 3 and 4 this rung.
  EXPECT_EQ(plane(1), (Corners{2, 6, 1, 5}));
  EXPECT_EQ(plane(2), (Corners{3, 7, 2, 6}));
  EXPECT_EQ(plane(3), (Corners{4, 8, 3, 7}));
  EXPECT_EQ(plane(4), (Corners{-1, 0, 0, 0}));
  EXPECT_EQ(s.next_line, 9);
  EXPECT_EQ(s.group10_segment_count, 9);
  // next_plane ends one past the grid's last point: 1 + 8.
  EXPECT_EQ(s.next_plane, 9);
}

TEST_F(CurveJoinTest, GroupTenCountLeavesOutTheOtherGroups) {
  set_curves({8});
  s.next_line = 6;
  // Groups 1 and 9 get counts to show that group 10's count does not depend on them.
  s.group1_segment_count = 3;
  s.group9_segment_count = 2;
  join_curve_grid(s);
  EXPECT_EQ(s.next_line, 14);
  EXPECT_EQ(s.group10_segment_count, 9);
}

TEST_F(CurveJoinTest, TwoCurvesFrom601RunOnFromEachOther) {
  set_curves({8, 6});
  s.next_line = 50;
  // join_curve_grid_601 places the points from 601 and leaves group 10's count as it was.
  s.group10_segment_count = 77;
  // Slots 604-608 are the first curve's last rung and its second arc, none of which gets a plane.
  for (int slot = 604; slot <= 608; ++slot) s.plane_corner_3[slot] = -1;
  join_curve_grid_601(s);
  EXPECT_EQ(segments(50, 53),
            (std::vector<Segment>{{601, 605}, {602, 606}, {603, 607}, {604, 608}}));
  // The second curve starts at point 609 = 601 + 8, and its segments start at 60, right after the
  // first curve's ten at 50-59.
  EXPECT_EQ(
      segments(60, 66),
      (std::vector<Segment>{
          {609, 612}, {610, 613}, {611, 614}, {609, 610}, {610, 611}, {612, 613}, {613, 614}}));
  EXPECT_EQ(plane(601), (Corners{602, 606, 601, 605}));
  EXPECT_EQ(plane(603), (Corners{604, 608, 603, 607}));
  for (int slot = 604; slot <= 608; ++slot) EXPECT_EQ(plane(slot), (Corners{0, 0, -1, 0}));
  EXPECT_EQ(plane(609), (Corners{610, 613, 609, 612}));
  EXPECT_EQ(plane(610), (Corners{611, 614, 610, 613}));
  EXPECT_EQ(plane(611), (Corners{0, 0, 0, 0}));
  EXPECT_EQ(s.next_line, 67);
  // 601 + 8 + 6 points.
  EXPECT_EQ(s.next_plane, 615);
  EXPECT_EQ(s.group10_segment_count, 77);
}

TEST_F(CurveJoinTest, ShortAndEmptyCurveLists) {
  struct Case {
    const char* name;
    std::initializer_list<float> curves;
    float next_line, group10;
  };
  // Two points make one rung and no plane; with no curves nothing is written.
  const Case cases[] = {{"two points: one rung only", {2}, 0, 0}, {"no curves", {}, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Errors errors;
    Store st(errors);
    for (size_t k = 0; k < c.curves.size(); ++k) {
      const float n = c.curves.begin()[k];
      st.curve_row_points[k + 1] = n / 2, st.curve_segments[k + 1] = n / 2 - 1;
      // Group points are set to n directly, which matches set_curves for these even counts.
      st.curve_group_points[k + 1] = n;
    }
    st.curve_group_count = static_cast<float>(c.curves.size());
    st.next_line = 1;
    join_curve_grid(st);
    EXPECT_EQ(st.next_line, c.next_line);
    EXPECT_EQ(st.group10_segment_count, c.group10);
    EXPECT_EQ(st.plane_corner_1.raw(1), 0);
    EXPECT_EQ(st.segment_from_point.raw(2), 0);
  }
}

// Five points: 2.5 points per arc. The loops run twice for the rungs and once per arc, and
// the second arc's indexes are half-integers, stored as they are.
TEST_F(CurveJoinTest, OddPointCountRunsTheWholeNumberOfTimesBelowTheArcLength) {
  set_curves({5});
  s.next_line = 1;
  join_curve_grid_601(s);
  EXPECT_EQ(segments(1, 4),
            (std::vector<Segment>{{601, 603.5f}, {602, 604.5f}, {601, 602}, {603.5f, 604.5f}}));
  EXPECT_EQ(plane(601), (Corners{602, 604.5f, 601, 603.5f}));
  EXPECT_EQ(plane(602), (Corners{0, 0, 0, 0}));
  EXPECT_EQ(s.next_line, 5);
  // 601 + 5 points.
  EXPECT_EQ(s.next_plane, 606);
}

TEST_F(CurveJoinTest, SegmentsPastTheTableRaiseErrorNineAtSegment2001) {
  e.error_handler_index = 1;
  // Ten points per arc give rungs {1, 11} to {10, 20}. From segment 1996, rungs 1 to 5 fit and
  // rung 6 fails at 2001.
  set_curves({20});
  s.next_line = 1996;
  EXPECT_THROW(join_curve_grid(s), RunTimeError);
  EXPECT_EQ(segments(1996, 2000),
            (std::vector<Segment>{{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}}));
  EXPECT_EQ(s.next_line, 2001);
  // No plane is written, because the join leaves before its planes.
  EXPECT_EQ(s.plane_corner_1.raw(1), 0);
}

// With the error box answered Yes the join stops at its first failed write: a runaway arc
// length would otherwise raise error 9 for ever.
TEST_F(CurveJoinTest, JoinStopsAtItsFirstFailureWhenTheErrorBoxGoesOn) {
  e.box = &box;
  // 1e9 points per arc: from segment 1990, rungs 1-11 fill 1990-2000 and rung 12 fails.
  set_curves({2e9f});
  s.next_line = 1990;
  s.group10_segment_count = 5;
  join_curve_grid(s);
  EXPECT_EQ(box.numbers, std::vector<int>{9});
  EXPECT_EQ(s.segment_from_point.raw(2000), 11);
  EXPECT_EQ(s.next_line, 2001);
  // Group 10's count is not updated once the join stops.
  EXPECT_EQ(s.group10_segment_count, 5);
}

}  // namespace
}  // namespace velmor
