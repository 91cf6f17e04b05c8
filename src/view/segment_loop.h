// The group segment loop: each segment end is pulled in front of the picture plane if it lies
// on the eye's side, projected, restored and, with both ends done, mapped to the screen and
// drawn. Shared by the drawing pass, the editor redraw, the grid lines and the ruled lines in
// space, which all leave the same traces in the store (endpoint_toggle, clip_step_counter,
// screen positions, y = 999 for a dropped end).
#pragma once

namespace velmor {

struct Program;
struct Store;

constexpr float reference_point = 1001.0f;
// point_screen_y of a segment end that could not be brought in front of the picture plane.
constexpr float dropped_end_mark = 999.0f;

// An end lies on the eye's side of the picture plane when V.Q > Q.Q (single precision).
bool end_is_hidden(Store& s, float point);
struct ScreenPosition {
  float x, y;
};
// point_screen_x/y of a projected point from its picture coordinates u, v; also returned.
ScreenPosition map_to_screen(Store& s, float point);

enum class LoopEnd {
  group_done,
  reference_projected,  // the pass's first projection was the reference point: pass restarts
  point_entry,          // the Enhance point was projected: the Enhance entry draws it
};

enum class LoopRules {
  // Hand-overs after the reference point and the Enhance point; Hide/Show decides drawing.
  drawing_pass,
  // Every segment that is not dropped is drawn in the current colour, nothing handed over.
  always_draw,
};

// Takes the loop's lines instead of the screen: the ends as the loop stored them and the draw
// colour they would have been drawn in. Everything the loop stores is the same either way.
class LineSink {
 public:
  virtual void take_line(float x1, float y1, float x2, float y2, int colour) = 0;

 protected:
  ~LineSink() = default;
};

// The loop over current_segment := group_first_segment .. group_last_segment of
// current_line_group. With `resume_at_projection` it continues an interrupted segment at the
// projection of project_point_index. With a sink, the lines go to it rather than the screen.
LoopEnd run_segment_loop(Program& p, LoopRules rules, bool resume_at_projection = false,
                         LineSink* sink = nullptr);

// The loop as the editor redraw, grid lines and ruled lines in space use it.
inline void draw_group_segments(Program& p, LineSink* sink = nullptr) {
  run_segment_loop(p, LoopRules::always_draw, false, sink);
}

}  // namespace velmor
