// What one arrow key costs in the view editor: the wire-frame redraw of each shipped sample,
// and the same redraw followed by the SP1 pass ("SA"), from the waiting loop back to it.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "app/headless_session.h"
#include "app/main_cycle.h"

namespace velmor {
namespace {

struct Sample {
  const char* type;
  const char* number;
};
constexpr Sample samples[] = {
    {"S", "1"},  {"S", "2"},  {"S", "3"},  {"AX", "1"}, {"AY", "1"},
    {"AZ", "1"}, {"X8", "1"}, {"Y8", "1"}, {"Z8", "1"}, {"CX", "1"},
    {"CY", "1"}, {"CZ", "1"}, {"MX", "1"}, {"MY", "1"}, {"MZ", "1"},
};

bool in_redraw(Entry e) {
  const std::string_view folder = entry_folder(e);
  return folder == "view" || folder == "render";
}

// The sample loaded, seen from a stored perspective view, the editor entered with `keyword`
// and left waiting in its perspective loop after one change (the view recomputed).
void redraw_sample(benchmark::State& state, Sample sample, const char* keyword) {
  // The target is for one core: the fills' lines are drawn on the calling thread alone.
  FillMode one_core;
  one_core.threads = 1;
  HeadlessSession session(VELMOR_SOURCE_DIR,
                          std::string("G\n") + sample.type + "\n" + sample.number + "\nFC\n1\n" +
                              keyword + "\nPX0\n{up}",
                          false, one_core);
  session.run();
  Program& p = session.program;
  if (p.store.return_to_perspective_x != 1.0f) {
    state.SkipWithError("the editor is not waiting in its perspective loop");
    return;
  }
  if (std::string_view(keyword) == "SA" && p.store.sa_pass_flag != 1.0f) {
    state.SkipWithError("the SP1 pass did not come back to the editor");
    return;
  }
  for (auto _ : state) {
    p.store.reference_point_projected = 0.0f;  // as every key press does
    Entry next = Entry::wireframe_redraw;
    while (in_redraw(next)) next = dispatch(p, next);
    if (next != Entry::editor_loop_perspective_x) {
      state.SkipWithError("the redraw did not come back to the loop");
      break;
    }
    benchmark::DoNotOptimize(p.screen.pixels().data());
  }
}

const int registered = [] {
  for (const Sample& s : samples) {
    const std::string name = std::string(s.type) + "-" + s.number;
    benchmark::RegisterBenchmark(("editor_wireframe_redraw/" + name).c_str(), redraw_sample, s, "A")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("editor_sa_redraw/" + name).c_str(), redraw_sample, s, "SA")
        ->Unit(benchmark::kMillisecond);
  }
  return 0;
}();

}  // namespace
}  // namespace velmor
