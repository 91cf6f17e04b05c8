// The shaded renderers: P1 and MP1 of the shipped samples after their hidden reload, and the
// worst case (798 planes covering the drawing area, 100 grid lines each way) with the fill on
// one core and on all cores. Each run starts from the colours of the load: the renderers step
// the stored colours.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "app/headless_session.h"
#include "entry_functions.h"
#include "render/shaded_worst_case.h"
#include "support/test_backend.h"

namespace velmor {
namespace {

// The plane colours and lit faces a render changes, put back before each run.
struct PlaneColours {
  explicit PlaneColours(Store& s) : s(s) {
    for (int i = 0; i <= 801; ++i) {
      colour[i] = s.plane_colour.raw(i);
      lit[i] = s.plane_lit_face.raw(i);
    }
  }
  void restore() {
    for (int i = 0; i <= 801; ++i) {
      s.plane_colour[i] = colour[i];
      s.plane_lit_face[i] = lit[i];
    }
  }
  Store& s;
  std::array<float, 802> colour{}, lit{};
};

// The fast fill on this many threads (0: every core).
FillMode fast_fill_on(int threads) {
  return {true, threads};
}

const std::array<const char*, 6> samples = {"S-2", "X8-1", "Y8-1", "MX-1", "MY-1", "MZ-1"};

template <Entry (*Render)(Program&)>
void BM_Sample(benchmark::State& state) {
  const std::string name = samples[static_cast<size_t>(state.range(0))];
  const auto dash = name.find('-');
  HeadlessSession session(VELMOR_SOURCE_DIR,
                          "EN\nG\n" + name.substr(0, dash) + "\n" + name.substr(dash + 1) + "\n",
                          false, fast_fill_on(static_cast<int>(state.range(1))));
  session.run();
  Program& p = session.program;
  PlaneColours colours(p.store);
  for (auto _ : state) {
    colours.restore();
    benchmark::DoNotOptimize(Render(p));
  }
  if (p.errors.current_error_number != 0) state.SkipWithError("the render failed");
  state.SetLabel(name + (state.range(1) == 1 ? " one core" : " all cores"));
}

void sample_args(benchmark::internal::Benchmark* b) {
  for (int threads : {1, 0}) {
    for (int i = 0; i < static_cast<int>(samples.size()); ++i) b->Args({i, threads});
  }
}
BENCHMARK_TEMPLATE(BM_Sample, render_p1)->Apply(sample_args)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Sample, render_mp1)->Apply(sample_args)->Unit(benchmark::kMillisecond);

template <Entry (*Render)(Program&)>
void BM_WorstCase(benchmark::State& state) {
  test::TestBackend backend;
  backend.answer_yes = false;  // an error box ends the run: a failing render is no figure
  Program p(backend, fast_fill_on(static_cast<int>(state.range(0))));
  p.screen.new_image();
  p.screen.set_clip_rectangle(0, 0, 1360, 1020);
  test::build_full_planes(p.store, 798);
  PlaneColours colours(p.store);
  for (auto _ : state) {
    colours.restore();
    benchmark::DoNotOptimize(Render(p));
  }
  state.SetLabel(state.range(0) == 1 ? "one core" : "all cores");
}
BENCHMARK_TEMPLATE(BM_WorstCase, render_p1)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();
BENCHMARK_TEMPLATE(BM_WorstCase, render_mp1)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

}  // namespace
}  // namespace velmor
