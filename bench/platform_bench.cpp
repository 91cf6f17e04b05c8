// Costs of the screen primitives at the sizes the program uses them: a line across the drawing
// area (and one to a far end, which must cost no more), a flood fill and a clear of the drawing
// area, and one row of panel text. Then the headless driver's largest key script (4 MiB):
// parsed, and parsed and fed key by key through the back end into the key ring; a run of
// velmor-headless on such a file must take well under half a second.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"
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

// 4 MiB of what scripts hold: commands and numbers, line ends, named keys and "{{".
std::string four_mib_key_script() {
  const std::string piece = "G\nS\n1\n{up}{down}{F10}{{12.5,-3\r\nQT{esc}{bs}";
  std::string script;
  script.reserve((4 << 20) + piece.size());
  while (script.size() + piece.size() <= (4 << 20)) script += piece;
  script.append((4 << 20) - script.size(), ' ');
  return script;
}

void parse_key_script_of_4_mib(benchmark::State& state) {
  const std::string script = four_mib_key_script();
  size_t keys = 0;
  for (auto _ : state) {
    const auto parsed = parse_key_script(script);
    keys = parsed->size();
    benchmark::DoNotOptimize(keys);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * script.size()));
  state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(parse_key_script_of_4_mib)->Unit(benchmark::kMillisecond);

// Every key into the ring one at a time and taken out, as the program takes them.
void feed_key_script_of_4_mib(benchmark::State& state) {
  const std::string script = four_mib_key_script();
  for (auto _ : state) {
    HeadlessBackend backend(*parse_key_script(script), false);
    KeyRing ring;
    size_t taken = 0;
    while (!backend.script_used_up()) {
      backend.pump_keys(ring);
      taken += ring.pop().size();
    }
    benchmark::DoNotOptimize(taken);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * script.size()));
}
BENCHMARK(feed_key_script_of_4_mib)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmor
