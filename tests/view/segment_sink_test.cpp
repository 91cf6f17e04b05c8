// The group segment loop with a sink: the lines go to the sink instead of the screen, and
// everything the loop stores (screen positions, toggles, counters, dropped-end marks) is what
// the loop leaves when it draws.
#include <sstream>
#include <string>
#include <vector>

#include "model_store/store_dump.h"
#include "view_test_support.h"

namespace velmor::test {
namespace {

constexpr int line_colour = 77;

struct TakenLine {
  float x1, y1, x2, y2;
  int colour;
};

class RecordingSink final : public LineSink {
 public:
  void take_line(float x1, float y1, float x2, float y2, int colour) override {
    lines.push_back({x1, y1, x2, y2, colour});
  }
  std::vector<TakenLine> lines;
};

// Eye at (10, 0, 0): the picture plane is x = 9.4. Group 2 holds a visible segment, one that
// crosses the plane (cut), one wholly behind it (dropped) and one visible again.
void build(Program& p) {
  Store& s = p.store;
  s.perspective_point_x = 10;
  s.perspective_relative_flag = 1;
  s.magnification = 10;
  compute_picture_plane(s);
  s.point_view_z[reference_point] = 1;
  s.project_point_index = reference_point;
  project_point(s);
  s.reference_point_projected = 1;
  const Vec3 points[] = {{0, 1, 0},  {0, -1, 1},  {0, 2, 2},   {20, 1, -1},
                         {20, 1, 0}, {20, -1, 0}, {1, -2, -1}, {-3, 3, 1}};
  for (int i = 0; i < 8; ++i) {
    const float point = static_cast<float>(i + 1);
    s.point_world_x[point] = s.point_view_x[point] = s.point_unclipped_x[point] = points[i].x;
    s.point_world_y[point] = s.point_view_y[point] = s.point_unclipped_y[point] = points[i].y;
    s.point_world_z[point] = s.point_view_z[point] = s.point_unclipped_z[point] = points[i].z;
  }
  for (int k = 0; k < 4; ++k) {
    s.segment_from_point[5 + k] = static_cast<float>(2 * k + 1);
    s.segment_to_point[5 + k] = static_cast<float>(2 * k + 2);
  }
  s.current_line_group = 2;
  s.group_first_segment[2] = 5;
  s.group_last_segment[2] = 8;
  p.screen.set_clip_rectangle(0, 0, 1360, 1020);
  p.screen.set_draw_colour(line_colour);
}

std::string dump(const Store& s) {
  std::ostringstream out;
  dump_store(s, out);
  return out.str();
}

TEST(SegmentSink, TakesTheLinesTheLoopWouldDrawAndStoresTheSame) {
  TestBackend drawn_backend, taken_backend;
  Program drawn(drawn_backend), taken(taken_backend);
  build(drawn);
  build(taken);
  draw_group_segments(drawn);

  const std::vector<uint8_t> before = taken.screen.pixels();
  RecordingSink sink;
  draw_group_segments(taken, &sink);
  EXPECT_TRUE(taken.screen.pixels() == before);  // nothing drawn by the loop itself
  Store& s = taken.store;
  EXPECT_EQ(dump(s), dump(drawn.store));
  EXPECT_EQ(s.point_screen_y[5], dropped_end_mark);

  // Three lines: the dropped segment gives none; each in the draw colour, from the stored ends.
  ASSERT_EQ(sink.lines.size(), 3u);
  const float segments[] = {5, 6, 8};
  for (size_t i = 0; i < 3; ++i) {
    const float from = s.segment_from_point[segments[i]], to = s.segment_to_point[segments[i]];
    EXPECT_EQ(sink.lines[i].x1, s.point_screen_x[from]);
    EXPECT_EQ(sink.lines[i].y1, s.point_screen_y[from]);
    EXPECT_EQ(sink.lines[i].x2, s.point_screen_x[to]);
    EXPECT_EQ(sink.lines[i].y2, s.point_screen_y[to]);
    EXPECT_EQ(sink.lines[i].colour, line_colour);
  }
  for (const TakenLine& l : sink.lines) taken.screen.draw_line(l.x1, l.y1, l.x2, l.y2);
  EXPECT_TRUE(taken.screen.pixels() == drawn.screen.pixels());
  EXPECT_NE(taken.screen.pixels(), before);
}

}  // namespace
}  // namespace velmor::test
