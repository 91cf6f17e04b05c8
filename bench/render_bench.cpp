// H1 renders: each shipped sample as "EN", "H1" and its type and number leave it (the model
// reloaded hidden, the render timed alone), and the worst case, 798 planes each covering the
// whole drawing area, on one thread and on every core. The plain line-by-line fill of the
// worst case runs once for comparison.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <thread>

#include "app/headless_session.h"
#include "entry_functions.h"
#include "support/test_backend.h"

namespace velmor {
namespace {

const char* const samples[] = {"S-1",  "S-2",  "S-3",  "AX-1", "AY-1", "AZ-1", "X8-1", "Y8-1",
                               "Z8-1", "CX-1", "CY-1", "CZ-1", "MX-1", "MY-1", "MZ-1"};

void h1_of_a_shipped_sample(benchmark::State& state) {
  const std::string sample = samples[state.range(0)];
  const auto dash = sample.find('-');
  HeadlessSession session(VELMOR_SOURCE_DIR, "EN\nG\n" + sample.substr(0, dash) + "\n" +
                                                 sample.substr(dash + 1) + "\n");
  session.run();
  state.SetLabel(sample);
  for (auto _ : state) {
    render_h1(session.program);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(h1_of_a_shipped_sample)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);

// Planes 1..798, all with the corners at the drawing area's corners, at distances 100 + slot
// from the eye.
struct WorstCase {
  explicit WorstCase(const FillMode& mode) : p(backend, mode) {
    p.screen.new_image();
    p.screen.set_clip_rectangle(0, 0, 1360, 1020);
    const float corners[4][2] = {{0, 0}, {1360, 0}, {0, 1020}, {1360, 1020}};
    for (int plane = 1; plane <= 798; ++plane) {
      const int first = 4 * ((plane - 1) % 250);
      for (int c = 0; c < 4; ++c) {
        const int point = first + c + 1;
        s.point_screen_x[point] = corners[c][0];
        s.point_screen_y[point] = corners[c][1];
        s.point_view_x[point] = 100.0f + static_cast<float>(point);
      }
      s.plane_corner_1[plane] = static_cast<float>(first + 1);
      s.plane_corner_2[plane] = static_cast<float>(first + 2);
      s.plane_corner_3[plane] = static_cast<float>(first + 3);
      s.plane_corner_4[plane] = static_cast<float>(first + 4);
    }
  }
  test::TestBackend backend;
  Program p;
  Store& s = p.store;
};

void h1_worst_case(benchmark::State& state, FillMode mode) {
  auto world = std::make_unique<WorstCase>(mode);
  state.counters["threads"] =
      mode.threads > 0 ? mode.threads : static_cast<int>(std::thread::hardware_concurrency());
  for (auto _ : state) {
    render_h1(world->p);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(h1_worst_case, one_thread, FillMode{true, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(h1_worst_case, every_core, FillMode{true, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(h1_worst_case, plain_line_by_line, FillMode{false, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace velmor
