#include "render/grid_lines.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model_store/line_groups.h"
#include "program.h"
#include "render/hatch_fill.h"
#include "view/scratch_group.h"
#include "view/segment_loop.h"

namespace velmor {

namespace {

constexpr int first_scratch_segment = static_cast<int>(first_scratch_point);
constexpr int last_scratch_segment =
    first_scratch_segment + static_cast<int>(scratch_line_limit) - 1;

// The highest segment that line groups 1..10 draw.
int model_top_segment(Store& s) {
  float top = 0.0f;
  for (int g = 1; g <= 10; ++g) {
    if (group_segment_count(s, g) != 0.0f) top = std::max(top, s.group_last_segment[g]);
  }
  return top >= static_cast<float>(last_scratch_segment)
             ? last_scratch_segment
             : static_cast<int>(std::floor(std::max(top, 0.0f)));
}

// Keeps the model's own segments among the scratch slots 801..900 and puts them back when the
// direction has been drawn, also when an error abandons it half way.
class ModelSegmentKeeper {
 public:
  explicit ModelSegmentKeeper(Store& s) : s_(s), top_(model_top_segment(s)) {
    for (int i = first_scratch_segment; i <= top_; ++i) {
      from_[slot(i)] = s_.segment_from_point[i];
      to_[slot(i)] = s_.segment_to_point[i];
    }
  }
  ~ModelSegmentKeeper() {
    for (int i = first_scratch_segment; i <= top_; ++i) {
      s_.segment_from_point[i] = from_[slot(i)];
      s_.segment_to_point[i] = to_[slot(i)];
    }
  }
  ModelSegmentKeeper(const ModelSegmentKeeper&) = delete;
  ModelSegmentKeeper& operator=(const ModelSegmentKeeper&) = delete;

 private:
  static size_t slot(int segment) { return static_cast<size_t>(segment - first_scratch_segment); }
  Store& s_;
  int top_;
  std::array<float, last_scratch_segment - first_scratch_segment + 1> from_{};
  std::array<float, last_scratch_segment - first_scratch_segment + 1> to_{};
};

// Working coordinates of `point` at the fraction k / n of the edge from .. to, each formed as
// (to - from) x (k / n) + from in single precision.
void place_on_edge(Store& s, float point, float from, float to, float k, float n) {
  const float t = k / n;
  s.point_view_x[point] = (s.point_view_x[to] - s.point_view_x[from]) * t + s.point_view_x[from];
  s.point_view_y[point] = (s.point_view_y[to] - s.point_view_y[from]) * t + s.point_view_y[from];
  s.point_view_z[point] = (s.point_view_z[to] - s.point_view_z[from]) * t + s.point_view_z[from];
}

void set_edges(Store& s, float a_from, float a_to, float b_from, float b_to, float n) {
  s.edge_a_from = a_from;
  s.edge_a_to = a_to;
  s.edge_b_from = b_from;
  s.edge_b_to = b_to;
  s.edge_divisions = n;
}

// The lines of one direction, all in its one colour, gathered to be drawn in bands together.
class GatheredGrid final : public LineSink {
 public:
  // A direction has far fewer pixels than a fill, but a render draws one after every fill
  // while the band workers are still awake: handing over pays from a much smaller figure.
  explicit GatheredGrid(Program& p) : lines_(p.fill_engine, p.screen, 30000) {}
  void take_line(float x1, float y1, float x2, float y2, int) override {
    lines_.add(x1, y1, x2, y2);
  }
  // The lines taken so far, then a frame tick unless `tick` is false.
  void draw(bool tick = true) { lines_.draw(tick); }

 private:
  BandedLines lines_;
};

// The edge-B points of a larger count would overwrite the reference point and run past the
// point table: error 9, and false when the program goes on.
bool grid_count_fits(Program& p, float n) {
  if (n > scratch_line_limit) {
    p.raise_error(9);
    return false;
  }
  return true;
}

// The lines k = 0 .. n - 1 of a direction: scratch points on the two edges, a scratch segment
// between each pair, drawn (or handed to `sink`) as the scratch group's lines in space.
void place_and_draw_lines(Program& p, float n, LineSink* sink) {
  Store& s = p.store;
  set_scratch_range(s, n);
  ModelSegmentKeeper keeper(s);

  s.division_step = 0.0f;
  for (s.edge_a_point = first_scratch_point; s.edge_a_point <= 800.0f + n;
       s.edge_a_point = s.edge_a_point + 1.0f) {
    place_on_edge(s, s.edge_a_point, s.edge_a_from, s.edge_a_to, s.division_step, n);
    s.segment_from_point[s.edge_a_point] = s.edge_a_point;
    s.division_step = s.division_step + 1.0f;
  }

  s.division_step = 0.0f;
  s.scratch_segment = first_scratch_point;
  const float b_limit = 800.0f + 2.0f * n;
  for (s.edge_b_point = 801.0f + n; s.edge_b_point <= b_limit;
       s.edge_b_point = s.edge_b_point + 1.0f) {
    place_on_edge(s, s.edge_b_point, s.edge_b_from, s.edge_b_to, s.division_step, n);
    s.segment_to_point[s.scratch_segment] = s.edge_b_point;
    s.division_step = s.division_step + 1.0f;
    s.scratch_segment = s.scratch_segment + 1.0f;
  }

  draw_scratch_lines(p, n, sink);
}

// The lines gathered and drawn together. When an error or the end of the program abandons the
// direction, the lines taken so far are drawn all the same (as drawing each at once would have
// left them), without a frame tick, before the error path or the end takes over.
void gather_lines(Program& p, float n, GatheredGrid& gathered) {
  try {
    place_and_draw_lines(p, n, &gathered);
  } catch (const RunTimeError&) {
    gathered.draw(false);
    throw;
  } catch (const ProgramEnd&) {
    gathered.draw(false);
    throw;
  }
  gathered.draw();
}

}  // namespace

void grid_line_drawer(Program& p) {
  Store& s = p.store;
  const float n = s.edge_divisions;
  s.current_line_group = scratch_line_group;
  p.screen.set_draw_colour(s.pen_colour);

  // The closing line k = n runs along the plane edge between the ends of edges A and B.
  if (!p.fill_engine.mode().shortcuts) {
    draw_closing_line(p, s.edge_a_to, s.edge_b_to);
    if (grid_count_fits(p, n)) place_and_draw_lines(p, n, nullptr);
    return;
  }
  // Nothing between here and the end of the direction changes the colour or reads a pixel.
  GatheredGrid gathered(p);
  draw_closing_line(p, s.edge_a_to, s.edge_b_to, &gathered);
  if (n > scratch_line_limit)
    gathered.draw();  // the closing line is on the screen before the error
  if (grid_count_fits(p, n)) gather_lines(p, n, gathered);
}

void draw_plane_grid(Program& p, float plane) {
  Store& s = p.store;
  const float a = s.grid_count_a[plane];
  const float b = s.grid_count_b[plane];
  if (a == 0.0f && b == 0.0f) return;
  s.pen_colour = s.plane_colour[plane] + 1.0f;

  bool second = false;
  if (a == 0.0f && b > 0.0f) {
    second = true;
  } else if (a > 0.0f && b > 0.0f) {
    s.grid_second_direction = Flag::on;
  }
  const float c1 = s.plane_corner_1[plane], c2 = s.plane_corner_2[plane];
  const float c3 = s.plane_corner_3[plane], c4 = s.plane_corner_4[plane];
  for (;;) {
    if (second) {
      set_edges(s, c1, c3, c2, c4, b);
    } else {
      set_edges(s, c1, c2, c3, c4, a);
    }
    grid_line_drawer(p);
    if (s.grid_second_direction != Flag::on) return;
    s.grid_second_direction = Flag::off;
    second = true;
  }
}

}  // namespace velmor
