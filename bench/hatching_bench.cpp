// The hatching commands at their largest: "K2" and "J2" (4801 lines) on a plane covering the
// drawing area, and "SK" (601 lines a plane) over every plane of a shipped sample and over 798
// planes each covering the drawing area. Each case runs the command's entry with its answers
// typed, with the plane fill's shortcuts on one core, on every core, and drawn line by line.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/headless_session.h"
#include "app/main_cycle.h"
#include "entry.h"
#include "program.h"
#include "render/hatch_fill.h"
#include "support/test_backend.h"

namespace velmor {
namespace {

enum Way { one_core = 0, all_cores = 1, line_by_line = 2 };

// The fill's mode for one of the ways a benchmark compares: line by line, one core, all cores.
FillMode fill_way(int way) {
  FillMode mode;
  mode.shortcuts = way != line_by_line;
  mode.threads = way == one_core ? 1 : 0;
  return mode;
}

void label(benchmark::State& state) {
  const char* names[] = {"one core", "all cores", "line by line"};
  state.SetLabel(names[state.range(0)]);
}

// Points 1..4 at the corners of the drawing area, and planes 1..count on them.
struct FullAreaPlanes {
  FullAreaPlanes(int count, const FillMode& mode) : program(backend, mode) {
    Store& s = program.store;
    const float x[] = {0, 1360, 0, 1360}, y[] = {0, 0, 1020, 1020};
    for (int i = 0; i < 4; ++i) {
      s.point_screen_x[i + 1] = x[i];
      s.point_screen_y[i + 1] = y[i];
    }
    for (int plane = 1; plane <= count; ++plane) {
      s.plane_corner_1[plane] = 1;
      s.plane_corner_2[plane] = 2;
      s.plane_corner_3[plane] = 3;
      s.plane_corner_4[plane] = 4;
    }
    program.screen.set_clip_rectangle(0, 0, 1360, 1020);
  }
  test::TestBackend backend;
  Program program;
};

void run_command(Program& p, test::TestBackend& backend, Entry command, const char* keyword,
                 const char* answers) {
  p.store.command_string = keyword;
  backend.type(answers);
  dispatch(p, command);
}

void k2_on_the_drawing_area(benchmark::State& state) {
  FullAreaPlanes area(1, fill_way(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    run_command(area.program, area.backend, Entry::plane_hatch_command, "K2", "1\n40\n");
  }
  label(state);
}
BENCHMARK(k2_on_the_drawing_area)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void j2_on_the_drawing_area(benchmark::State& state) {
  FullAreaPlanes area(1, fill_way(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    run_command(area.program, area.backend, Entry::plane_hatch_command, "J2", "1\n40\n");
  }
  label(state);
}
BENCHMARK(j2_on_the_drawing_area)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void sk_over_798_planes_on_the_drawing_area(benchmark::State& state) {
  FullAreaPlanes area(798, fill_way(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    run_command(area.program, area.backend, Entry::range_hatch_command, "SK", "1\n798\n1\n10\n0\n");
  }
  label(state);
}
BENCHMARK(sk_over_798_planes_on_the_drawing_area)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// S-1 loaded and drawn from the shipped working directory, then "SK" over all 800 slots.
void sk_over_every_plane_of_a_sample(benchmark::State& state) {
  HeadlessSession session(VELMOR_SOURCE_DIR, "G\nS\n1\nEN\n", false,
                          fill_way(static_cast<int>(state.range(0))));
  session.run();
  for (auto _ : state) {
    session.add_keys("1\n800\n1\n10\n0\n");
    session.program.store.command_string = "SK";
    dispatch(session.program, Entry::range_hatch_command);
  }
  label(state);
}
BENCHMARK(sk_over_every_plane_of_a_sample)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The largest line count a hatch takes, 2^24 - 1, on the drawing area, on one core: "C" over
// the quadrilateral of its corners, and the plane fill of both directions.
void c_with_the_largest_count(benchmark::State& state) {
  FullAreaPlanes area(1, fill_way(one_core));
  for (auto _ : state) {
    run_command(area.program, area.backend, Entry::quad_hatch_command, "C",
                "1\n2\n3\n4\n16777215\n40\n");
  }
}
BENCHMARK(c_with_the_largest_count)->Unit(benchmark::kMillisecond);

void plane_fill_with_the_largest_count(benchmark::State& state) {
  FullAreaPlanes area(1, fill_way(one_core));
  area.program.screen.set_draw_colour(40);
  for (auto _ : state) hatch_fill(area.program, 1, 2, 3, 4, 16777215);
}
BENCHMARK(plane_fill_with_the_largest_count)->Unit(benchmark::kMillisecond);

// Ranges whose every visit fails, before any load (the error box, answered Yes): "SK" from 1 to
// 800 by 0.0001 with the colour stepped past 255 (about 8 million visits), and "SJ" from 1 to
// 1e9 (every plane past the table, until the plane number stops growing at 2^24).
void range_whose_visits_keep_failing(benchmark::State& state) {
  const char* answers[] = {"1\n800\n0.0001\n255\n2\n", "1\n1E9\n1\n60\n0\n"};
  const char* keywords[] = {"SK", "SJ"};
  const auto which = static_cast<size_t>(state.range(0));
  HeadlessSession session(VELMOR_SOURCE_DIR, "EN\n", /*error_box_yes=*/true);
  session.run();
  for (auto _ : state) {
    session.add_keys(answers[which]);
    session.program.store.command_string = keywords[which];
    dispatch(session.program, Entry::range_hatch_command);
  }
  const char* labels[] = {"SK 1 to 800 by 0.0001, colours past 255", "SJ 1 to 1e9 by 1"};
  state.SetLabel(labels[which]);
}
BENCHMARK(range_whose_visits_keep_failing)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace velmor
