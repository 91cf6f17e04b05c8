// The depth sort: keys, the strict comparisons, the tie-break against slot c - 1 whatever it
// holds, start values and taken marks, sparse slots, and entries no plane passes.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "render/depth_order.h"
#include "render_test_support.h"

namespace velmor::render_test {
namespace {

// Each case lists planes by slot and corner distances, a hook that seeds the store before sorting,
// the expected painting order, and the raw draw_order value expected per entry.
struct SortCase {
  std::string name;
  DepthSort sort;
  std::vector<std::pair<int, std::array<float, 4>>> planes;  // slot, corner distances 1..4
  std::function<void(Store&)> earlier;                       // what earlier renders left
  std::vector<int> painted;                                  // planes, farthest first
  std::vector<std::pair<int, float>> draw_order;             // entry, plane
  int stale_plane = 0;  // a plane number left in the entries: its key must stay 5
};

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

std::vector<SortCase> sort_cases() {
  return {
      {"equal mean keys keep plane order, farthest first",
       depth_sorts::h3,
       {{1, {5, 5, 5, 5}}, {2, {5, 5, 5, 5}}, {3, {9, 9, 9, 9}}},
       nullptr,
       {3, 1, 2},
       {{1, 3}, {2, 1}, {3, 2}}},
      {"nearest key: the nearest plane is in the lowest entry and painted last",
       depth_sorts::h1,
       {{1, {3, 3, 3, 3}}, {2, {1.5, 8, 8, 8}}, {3, {9, 6, 7, 8}}},
       nullptr,
       {3, 1, 2},
       {{1, 2}, {2, 1}, {3, 3}}},
      {"farthest key ordered descending",
       depth_sorts::h2,
       {{1, {2, 2, 2, 12}}, {2, {10, 10, 10, 10}}, {3, {3, 3, 3, 3}}},
       nullptr,
       {1, 2, 3},
       {{1, 1}, {2, 2}, {3, 3}}},
      {"a tie: the later plane takes the entry when its tie key beats its lower neighbour's",
       depth_sorts::h1,
       {{1, {2, 3, 3, 3}}, {2, {2, 8, 8, 8}}},
       nullptr,
       {1, 2},
       {{1, 2}, {2, 1}}},
      {"a tie the later plane loses: its tie key is not greater",
       depth_sorts::h1,
       {{1, {2, 8, 8, 8}}, {2, {2, 3, 3, 3}}},
       nullptr,
       {2, 1},
       {{1, 1}, {2, 2}}},
      {"three equal keys: the bar moved by 0.1 keeps the third out of the entry",
       depth_sorts::h1,
       {{1, {4, 5, 5, 5}}, {2, {4, 9, 9, 9}}, {3, {4, 20, 20, 20}}},
       nullptr,
       {1, 3, 2},
       {{1, 2}, {2, 3}, {3, 1}}},
      {"the neighbour slot is empty and its stale tie key wins",
       depth_sorts::h1,
       {{1, {4, 5, 5, 5}}, {3, {4, 9, 9, 9}}},
       [](Store& s) { s.near_sort_tie_key[2] = 100; },
       {3, 1},
       {{1, 1}, {3, 3}}},
      {"the neighbour slot is empty and never had a tie key",
       depth_sorts::h1,
       {{1, {4, 5, 5, 5}}, {3, {4, 9, 9, 9}}},
       nullptr,
       {1, 3},
       {{1, 3}, {3, 1}}},
      {"H2's plane 1 at the start value is placed through the tie-break against slot 0",
       depth_sorts::h2,
       {{1, {1, 1, 1, 1}}},
       nullptr,
       {1},
       {{1, 1}}},
      {"H3's plane at the start value is never placed",
       depth_sorts::h3,
       {{1, {1, 1, 1, 1}}, {2, {4, 4, 4, 4}}},
       [](Store& s) { s.draw_order[2] = 7; },
       {2},
       {{1, 2}, {2, 7}}},
      {"sparse slots: only the entries of occupied slots are filled",
       depth_sorts::h3,
       {{601, {10, 10, 10, 10}}, {602, {30, 30, 30, 30}}, {603, {20, 20, 20, 20}}},
       [](Store& s) { s.draw_order[5] = 77; },
       {602, 603, 601},
       {{601, 602}, {602, 603}, {603, 601}, {5, 77}}},
      {"entries no plane passes keep their stale number and are not painted",
       depth_sorts::h2,
       {{1, {0.5, 0.5, 0.5, 0.5}}, {2, {nan, 3, 3, 3}}, {3, {7, 7, 7, 7}}},
       [](Store& s) {
         // Entries 1..3 are seeded with plane number 42, whose key is 5. Entries the sort never
         // fills therefore keep 42, and 42 must not receive the taken mark.
         for (int k = 1; k <= 3; ++k) s.draw_order[k] = 42;
         s.depth_key[42] = 5;
       },
       {3},
       {{1, 3}, {2, 42}, {3, 42}},
       42},
      {"MP1's second range leaves the first alone",
       depth_sorts::mp1_strips,
       {{598, {1, 1, 1, 1}}, {601, {6, 6, 6, 6}}, {798, {2, 2, 2, 2}}},
       [](Store& s) { s.draw_order[598] = 9; },
       {601, 798},
       {{598, 9}, {601, 798}, {798, 601}}},
  };
}

class DepthSortTable : public RenderTest, public ::testing::WithParamInterface<SortCase> {};

// The hook runs after plane_at, so it can overwrite what plane_at stored.
TEST_P(DepthSortTable, PlacesThePlanes) {
  const SortCase& c = GetParam();
  for (const auto& [slot, distances] : c.planes) plane_at(slot, distances);
  if (c.earlier) c.earlier(s);
  const DepthOrder order = sort_planes_by_depth(s, c.sort);
  EXPECT_TRUE(order.complete);
  std::vector<int> painted;
  // order.entries holds entry numbers in painting order, and each is turned into its plane number
  // through draw_order.
  for (int k : order.entries) painted.push_back(static_cast<int>(s.draw_order.raw(k)));
  EXPECT_EQ(painted, c.painted);
  for (const auto& [entry, plane] : c.draw_order) {
    EXPECT_EQ(s.draw_order.raw(entry), plane) << "entry " << entry;
  }
  // Every placed plane carries the taken mark; nothing else does.
  const float taken = c.sort.direction == SortDirection::ascending ? 2000000.0f : 0.0f;
  for (const auto& [slot, distances] : c.planes) {
    const bool placed = std::find(painted.begin(), painted.end(), slot) != painted.end();
    // The check holds both ways, so a plane left unplaced must not hold the mark by chance either.
    EXPECT_EQ(s.depth_key.raw(slot) == taken, placed) << "slot " << slot;
  }
  if (c.stale_plane != 0) {
    EXPECT_EQ(s.depth_key.raw(c.stale_plane), 5) << "no taken mark";
  }
}

// Test names keep only the letters and digits of each case's text, because gtest parameter names
// allow only alphanumerics and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DepthSortTable, ::testing::ValuesIn(sort_cases()),
                         [](const ::testing::TestParamInfo<SortCase>& info) {
                           std::string name;
                           for (char ch : info.param.name) {
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           }
                           return name;
                         });

using DepthSortStore = RenderTest;

TEST_F(DepthSortStore, KeysTieKeysAndTheBarAreLeftInTheStore) {
  plane_at(1, {4, 5, 6, 7});
  plane_at(2, {4, 9, 3.5, 8});
  sort_planes_by_depth(s, depth_sorts::h1);
  // Plane 2's third and second distances (3.5 and 9) are kept as given. Its H1 tie key, 9, matches
  // its largest distance, just as plane 1's tie key matches 7.
  EXPECT_EQ(s.plane_distance_3.raw(2), 3.5f);
  EXPECT_EQ(s.near_sort_distance_2.raw(2), 9.0f);
  EXPECT_EQ(s.near_sort_tie_key.raw(1), 7.0f);
  EXPECT_EQ(s.near_sort_tie_key.raw(2), 9.0f);
  EXPECT_EQ(s.far_sort_tie_key.raw(2), 0.0f) << "H1 keeps its tie keys in the near copies";
  EXPECT_EQ(s.best_min_key, 4.0f) << "the last entry's bar";

  // A mean key of 1 or less is never placed, so it stays in the store: summed 1, 3, 2, 4 in
  // single precision.
  const float d1 = 0.1f, d2 = 0.2f, d3 = 0.3f, d4 = 0.7f;
  plane_at(3, {d1, d2, d3, d4});
  sort_planes_by_depth(s, depth_sorts::h3);
  EXPECT_EQ(s.depth_key.raw(3), (((d1 + d3) + d2) + d4) / 4.0f);
}

TEST_F(DepthSortStore, DistancesAreFormedBeyondSinglePrecision) {
  // Squared in single precision these would overflow to infinity.
  const int far = next_point++;
  s.point_view_x[far] = 3e20f;
  s.point_view_y[far] = 4e20f;
  set_corners(1, {far, far, far, far});
  sort_planes_by_depth(s, depth_sorts::h3);
  EXPECT_EQ(s.plane_distance_1.raw(1), 5e20f);
  EXPECT_EQ(s.draw_order.raw(1), 1);
}

TEST_F(DepthSortStore, AModelWithoutPlanesFillsNoEntry) {
  // Entry 3 is seeded so the test can show that a model with no planes leaves the stale value
  // untouched.
  s.draw_order[3] = 5;
  const DepthOrder order = sort_planes_by_depth(s, depth_sorts::h1);
  EXPECT_TRUE(order.complete);
  EXPECT_TRUE(order.entries.empty());
  EXPECT_EQ(s.draw_order.raw(3), 5);
}

TEST_F(DepthSortStore, SlotsOutsideTheRendererRangeAreNeverSorted) {
  // Under H2, slot 10 is sorted but 799 and 800 are not. The zero distance stored for 799 shows
  // its distances were never formed.
  plane_at(799, {5, 5, 5, 5});
  plane_at(800, {5, 5, 5, 5});
  plane_at(10, {5, 5, 5, 5});
  const DepthOrder order = sort_planes_by_depth(s, depth_sorts::h2);
  EXPECT_EQ(order.entries, std::vector<int>{10});
  EXPECT_EQ(s.plane_distance_1.raw(799), 0);
}

TEST_F(DepthSortStore, ACornerOutsideThePointTableRaisesNineOnceAndEndsTheSort) {
  // Plane 1 is valid, yet once plane 2's corner 1002 fails, error 9 is shown once, the sort
  // returns incomplete, and no entry is reported.
  plane_at(1, {5, 5, 5, 5});
  set_corners(2, {1, 1, 1002, 1});
  const DepthOrder order = sort_planes_by_depth(s, depth_sorts::h1);
  EXPECT_FALSE(order.complete);
  EXPECT_TRUE(order.entries.empty());
  EXPECT_EQ(backend.boxes, std::vector<int>{9});
}

}  // namespace
}  // namespace velmor::render_test
