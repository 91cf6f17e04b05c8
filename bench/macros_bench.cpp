// Macro runs over the shipped samples: the groups of the two shipped scene macros (the cottage
// with its title, the carousel in two groups with its title) repeated to 20 and to 100 groups,
// each run from "MA" to the Enhance menu after the cottage was loaded under stored view 4.
// The 100-group run reports the resident memory before, during (highest sample) and after.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/headless_session.h"
#include "shipped_dir_copy.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The groups of a shipped macro: everything between its two line counts and "GROUPEND".
std::string groups_of(const fs::path& macro) {
  const std::string text = read_text(macro);
  size_t start = text.find("MACROGROUPS:\n");
  if (start == std::string::npos) throw std::runtime_error("no MACROGROUPS: in " + macro.string());
  for (int line = 0; line < 3; ++line) start = text.find('\n', start) + 1;
  return text.substr(start, text.find("GROUPEND") - start);
}

// A copy of the shipped working directory with macro-20.txt and macro-100.txt added.
class MacroDir {
 public:
  MacroDir() {
    const fs::path source(VELMOR_SOURCE_DIR);
    // Five groups: the cottage, its title, the carousel's platform and carousel, its title.
    const std::string five =
        groups_of(source / "data/macro-1.txt") + groups_of(source / "data/macro-2.txt");
    for (int groups : {20, 100}) {
      std::string text = "MACROGROUPS:\n1800\n1800\n";
      for (int k = 0; k < groups / 5; ++k) text += five;
      text += "GROUPEND\n.\n.\n";
      std::ofstream(path() / "data" / ("macro-" + std::to_string(groups) + ".txt")) << text;
    }
  }
  const fs::path& path() const { return copy_.path(); }

 private:
  ShippedDirCopy copy_{"macro_bench"};
};

const MacroDir& macro_dir() {
  static const MacroDir dir;
  return dir;
}

long resident_kb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The cottage loaded under view 4 and the Enhance menu waiting: the state "MA" starts from.
std::unique_ptr<HeadlessSession> ready_session() {
  auto session = std::make_unique<HeadlessSession>(macro_dir().path(), "G\nS\n1\nFC\n4\nEN\n");
  if (session->run() != RunEnd::script_used_up) throw std::runtime_error("no Enhance menu");
  return session;
}

// One run of macro `id`; false when it did not end at the Enhance menu with the run over.
bool run_macro(HeadlessSession& session, int id) {
  session.add_keys("MA\n" + std::to_string(id) + "\n");
  const RunEnd end = session.run(Entry::enhance_menu);
  return end == RunEnd::script_used_up && session.program.store.macro_state == 0.0f &&
         !session.program.files.is_open(1) &&
         session.text_grid().find("press spacebar") == std::string::npos;
}

void BM_Macro20Groups(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto session = ready_session();
    state.ResumeTiming();
    if (!run_macro(*session, 20)) state.SkipWithError("the run did not end cleanly");
  }
}
BENCHMARK(BM_Macro20Groups)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Macro100GroupsMemory(benchmark::State& state) {
  long before = 0, after = 0;
  std::atomic<long> peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto session = ready_session();
    // A first run brings every table and buffer in; the measured run must add nothing.
    if (!run_macro(*session, 20)) state.SkipWithError("the warm-up run did not end cleanly");
    before = resident_kb();
    peak = before;
    std::atomic<bool> done = false;
    std::thread sampler([&] {
      while (!done) {
        peak = std::max(peak.load(), resident_kb());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
    state.ResumeTiming();
    const bool ok = run_macro(*session, 100);
    state.PauseTiming();
    done = true;
    sampler.join();
    after = resident_kb();
    state.ResumeTiming();
    if (!ok) state.SkipWithError("the run did not end cleanly");
  }
  state.counters["rss_before_kb"] = static_cast<double>(before);
  state.counters["rss_peak_kb"] = static_cast<double>(peak.load());
  state.counters["rss_after_kb"] = static_cast<double>(after);
}
BENCHMARK(BM_Macro100GroupsMemory)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace velmor
