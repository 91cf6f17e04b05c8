// The scratch line group 11 shared by the grid lines, the ruled lines "F" and the decoration
// section D: the counts it holds, its segment range, the unclipped copies of its points, the
// closing line and the lines drawn in space.
#include "view/scratch_group.h"

#include <cmath>
#include <limits>
#include <vector>

#include "view_test_support.h"

namespace velmor::test {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

struct TakenLine {
  float x1, y1, x2, y2;
  int colour;
  bool operator==(const TakenLine&) const = default;
};

class RecordingSink final : public LineSink {
 public:
  void take_line(float x1, float y1, float x2, float y2, int colour) override {
    lines.push_back({x1, y1, x2, y2, colour});
  }
  std::vector<TakenLine> lines;
};

class ScratchGroupTest : public ViewTest {
 protected:
  // Eye at (10, 0, 0), so every point at x = 0 lies beyond the picture plane x = 9.4.
  ScratchGroupTest() {
    set_relative_view({10, 0, 0});
    prepare_projection();
    program.screen.set_clip_rectangle(0, 0, 1360, 1020);
    program.screen.set_draw_colour(61);
  }

  // A build of n lines as a caller makes it: edge A's points 801 .. 800 + n at y = k, edge B's
  // 801 + n .. 800 + 2n at y = k, z = 5, segment 801 + k joining the two; the unclipped copies
  // hold a mark that no build leaves.
  void place_lines(int n) {
    s.current_line_group = scratch_line_group;
    set_scratch_range(s, static_cast<float>(n));
    for (int k = 0; k < n; ++k) {
      const int a = 801 + k, b = 801 + n + k;
      set_working(a, {0, static_cast<float>(k), 0});
      set_working(b, {0, static_cast<float>(k), 5});
      set_segment(801 + k, a, b);
    }
  }
  void set_working(int point, Vec3 v) {
    s.point_view_x[point] = v.x;
    s.point_view_y[point] = v.y;
    s.point_view_z[point] = v.z;
  }
  void mark_unclipped() {
    for (int i = 801; i <= 1001; ++i) {
      s.point_unclipped_x[i] = -7;
      s.point_unclipped_y[i] = -7;
      s.point_unclipped_z[i] = -7;
    }
  }
  bool copied(int i) const {
    return s.point_unclipped_x[i] == s.point_view_x[i] &&
           s.point_unclipped_y[i] == s.point_view_y[i] &&
           s.point_unclipped_z[i] == s.point_view_z[i];
  }
};

TEST_F(ScratchGroupTest, ACountFitsTheRangeWhenWholeFiniteAndAtMostTheLimit) {
  struct Case {
    float n;
    bool fits;
  };
  const Case cases[] = {{0, true},    {1, true},      {100, true},   {-3, true},
                        {101, false}, {100.5, false}, {2.5f, false}, {-0.5f, false},
                        {nan, false}, {inf, false},   {-inf, false}, {1e30f, false}};
  for (const Case& c : cases) EXPECT_EQ(fits_scratch_range(c.n), c.fits) << c.n;
}

TEST_F(ScratchGroupTest, ScratchPointsAre801To1000AsTheyRound) {
  struct Case {
    float point;
    bool scratch;
  };
  // Rounded half to even: 800.5 is point 800, 1000.5 point 1000.
  const Case cases[] = {{801, true},     {1000, true}, {1000.5f, true}, {801.4f, true},
                        {800.5f, false}, {800, false}, {1001, false},   {1000.6f, false},
                        {nan, false},    {5, false}};
  for (const Case& c : cases) EXPECT_EQ(is_scratch_point(c.point), c.scratch) << c.point;
}

TEST_F(ScratchGroupTest, CopiesTheWorkingCoordinatesOfPoints801UpToTheLastOnly) {
  struct Case {
    float last_point;
    int last_copied;  // 800: none
    std::vector<int> errors;
  };
  const Case cases[] = {
      {804, 804, {}},
      {804.5f, 804, {}},
      {800, 800, {}},
      {1000, 1000, {}},
      // Past the table: error 9 once, and the copy ends there.
      {1003, 1001, {9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last_point);
    backend.boxes.clear();
    for (int i = 801; i <= 1001; ++i) set_working(i, {static_cast<float>(i), 1, 2});
    mark_unclipped();
    copy_scratch_points(s, c.last_point);
    for (int i = 801; i <= 1001; ++i) EXPECT_EQ(copied(i), i <= c.last_copied) << i;
    EXPECT_EQ(backend.boxes, c.errors);
  }
}

TEST_F(ScratchGroupTest, TheClosingLineJoinsTheEdgeEndsOnTheScreenOrInTheSink) {
  s.point_screen_x[3] = 10.5f, s.point_screen_y[3] = 20;  // edge A's start: not used
  s.point_screen_x[4] = 100, s.point_screen_y[4] = 40;    // edge A's end
  s.point_screen_x[7] = 130, s.point_screen_y[7] = 70;    // edge B's end
  RecordingSink sink;
  draw_closing_line(program, 4, 7, &sink);
  EXPECT_EQ(sink.lines, (std::vector<TakenLine>{{100, 40, 130, 70, 61}}));
  EXPECT_EQ(count_pixels(61), 0);

  draw_closing_line(program, 4, 7);
  EXPECT_EQ(count_pixels(61), 31);
  EXPECT_EQ(program.screen.pixel(100, 40), 61);
  EXPECT_EQ(program.screen.pixel(130, 70), 61);
}

TEST_F(ScratchGroupTest, DrawsTheBuiltLinesInSpaceFromTheirOwnPoints) {
  for (int n : {-2, 0, 1, 3, 100}) {
    SCOPED_TRACE(n);
    mark_unclipped();
    place_lines(n);
    const int built = std::max(n, 0);
    EXPECT_EQ(s.group_first_segment[11], 801);
    EXPECT_EQ(s.group_last_segment[11], 800 + n);

    RecordingSink sink;
    draw_scratch_lines(program, static_cast<float>(n), &sink);
    // Every point of the build keeps its place through the loop's restore, and nothing past
    // the build is copied: the reference point 1001 stays untouched at n = 100.
    for (int i = 801; i <= 1001; ++i) EXPECT_EQ(copied(i), i <= 800 + 2 * built) << i;
    for (int k = 0; k < built; ++k) {
      EXPECT_EQ(s.point_view_y[801 + k], static_cast<float>(k));
      EXPECT_EQ(s.point_view_z[801 + built + k], 5.0f);
    }
    // Line k from edge A's point of k to edge B's, in the current colour.
    ASSERT_EQ(sink.lines.size(), static_cast<size_t>(built));
    for (int k = 0; k < built; ++k) {
      const float a = static_cast<float>(801 + k), b = static_cast<float>(801 + built + k);
      EXPECT_EQ(sink.lines[k], (TakenLine{s.point_screen_x[a], s.point_screen_y[a],
                                          s.point_screen_x[b], s.point_screen_y[b], 61}));
      EXPECT_LT(sink.lines[k].y2, sink.lines[k].y1);  // edge B lies above edge A
    }
  }
}

}  // namespace
}  // namespace velmor::test
