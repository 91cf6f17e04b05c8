// Costs of the screen primitives at the sizes the program uses them: a line across the drawing
// area (and one to a far end, which must cost no more), a flood fill and a clear of the drawing
// area, and one row of panel text.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "platform/screen.h"

namespace velmor {
namespace {

class AnswerYes : public ErrorBox {
 public:
  bool ask_continue(int, std::string_view) override { return true; }
};

struct DrawingArea {
  DrawingArea() {
    errors.box = &box;
    screen.set_clip_rectangle(0, 0, 1360, 1020);
  }
  AnswerYes box;
  Errors errors;
  Screen screen{errors, nullptr};
};

void line_across_drawing_area(benchmark::State& state) {
  DrawingArea area;
  for (auto _ : state) {
    area.screen.draw_line(0, 0, 1360, 1020);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1361);  // pixels
}
BENCHMARK(line_across_drawing_area);

void line_to_a_far_end(benchmark::State& state) {
  DrawingArea area;
  for (auto _ : state) {
    area.screen.draw_line(-1e30, -7.5e29, 1e30, 7.5e29);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1361);
}
BENCHMARK(line_to_a_far_end);

// Each round fills the whole area again: the colour it replaces is not the border colour.
void flood_fill_drawing_area(benchmark::State& state) {
  DrawingArea area;
  int colour = 1;
  for (auto _ : state) {
    area.screen.flood_fill(680, 510, colour, 15);
    colour = 3 - colour;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1361 * 1021);
}
BENCHMARK(flood_fill_drawing_area)->Unit(benchmark::kMillisecond);

void clear_drawing_area(benchmark::State& state) {
  DrawingArea area;
  for (auto _ : state) {
    area.screen.clear_screen();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1361 * 1021);
}
BENCHMARK(clear_drawing_area)->Unit(benchmark::kMicrosecond);

void panel_row_of_text(benchmark::State& state) {
  DrawingArea area;
  const std::string row = std::string("view number  ? 12.5").append(11, ' ');  // 30 characters
  for (auto _ : state) {
    area.screen.move_text_cursor(111, 172);
    area.screen.print_string(row);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 30);  // characters
}
BENCHMARK(panel_row_of_text);

}  // namespace
}  // namespace velmor
