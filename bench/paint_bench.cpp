// The slow painting commands: "SC" and "SS" of the whole drawing area, on the worst case (a
// run of its own for every pixel of every column) and on the footbridge sample rendered with
// H1; and the two flood fills of "P" over the whole drawing area.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/headless_session.h"
#include "app/main_cycle.h"
#include "entry.h"
#include "program.h"
#include "support/test_backend.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// A working directory of its own, with the sample and the settings it needs.
struct BenchDir {
  BenchDir() {
    path = fs::temp_directory_path() / ("velmor_paint_bench_" + std::to_string(getpid()));
    fs::remove_all(path);
    for (const char* file : {"data/start256.txt", "data/MX-1.txt", "pals/velmor.pal"}) {
      fs::create_directories((path / file).parent_path());
      fs::copy_file(fs::path(VELMOR_SOURCE_DIR) / file, path / file);
    }
  }
  ~BenchDir() { fs::remove_all(path); }
  fs::path path;
};

BenchDir& bench_dir() {
  static BenchDir dir;
  return dir;
}

// Worst case: colours alternate down every column, so each column holds 1019 runs.
struct WorstCase {
  static constexpr const char* name = "worst";
  WorstCase() {
    program.files.set_root(bench_dir().path);
    program.screen.set_clip_rectangle(0, 0, 1360, 1020);
    for (int y = 0; y <= 1020; ++y) {
      for (int x = 0; x <= 1360; ++x) program.screen.set_pixel(x, y, (x + y) % 2 ? 200 : 3);
    }
  }
  Entry run(Entry entry, const char* keys) {
    backend.type(keys);
    return dispatch(program, entry);
  }
  test::TestBackend backend;
  Program program{backend};
};

// MX-1 from stored view 1, rendered H1, waiting at the Enhance menu.
struct Sample {
  static constexpr const char* name = "sample";
  Sample() : session(bench_dir().path, "G\nMX\n1\nFC\n1\nEN\nH1\nMX\n1\n") { session.run(); }
  Entry run(Entry entry, const char* keys) {
    session.add_keys(keys);
    return dispatch(session.program, entry);
  }
  HeadlessSession session;
};

template <class Picture>
void capture_save(benchmark::State& state) {
  Picture picture;
  const std::string keys = std::string(Picture::name) + "\n";
  for (auto _ : state) picture.run(Entry::capture_save_command, keys.c_str());
  state.counters["records"] = static_cast<double>(
      fs::file_size(bench_dir().path / "data" / (std::string(Picture::name) + ".cap")) / 6);
}

template <class Picture>
void capture_show(benchmark::State& state) {
  Picture picture;
  const std::string keys = std::string(Picture::name) + "\n";
  picture.run(Entry::capture_save_command, keys.c_str());
  for (auto _ : state) picture.run(Entry::capture_show_command, keys.c_str());
}

void BM_CaptureSaveWorstCase(benchmark::State& state) {
  capture_save<WorstCase>(state);
}
void BM_CaptureShowWorstCase(benchmark::State& state) {
  capture_show<WorstCase>(state);
}
void BM_CaptureSaveSampleRender(benchmark::State& state) {
  capture_save<Sample>(state);
}
void BM_CaptureShowSampleRender(benchmark::State& state) {
  capture_show<Sample>(state);
}
BENCHMARK(BM_CaptureSaveWorstCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureShowWorstCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureSaveSampleRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureShowSampleRender)->Unit(benchmark::kMillisecond);

// "P" with its corners on the corners of the drawing area: two passes of outline and fill,
// each over all 1,388,000 pixels. Per fill, so the figure compares with one fill's target.
void BM_PaintWholeAreaPerFill(benchmark::State& state) {
  test::TestBackend backend;
  Program program{backend};
  Store& s = program.store;
  const float x[] = {0, 1360, 1360, 0}, y[] = {0, 0, 1020, 1020};
  for (int k = 0; k < 4; ++k) {
    s.point_screen_x[k + 1] = x[k];
    s.point_screen_y[k + 1] = y[k];
  }
  program.screen.set_clip_rectangle(0, 0, 1360, 1020, 5);
  int colour = 0;
  for (auto _ : state) {
    backend.type("1\n2\n3\n4\n" + std::to_string(10 + colour++ % 2) + "\n");
    dispatch(program, Entry::paint_quad_command);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2);
  state.counters["ms_per_fill"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaintWholeAreaPerFill)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmor
