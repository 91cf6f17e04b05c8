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

// The largest line count a hatch takes, 65536, on the drawing area, on one core: "C" over the
// quadrilateral of its corners, and the plane fill of both directions.
void c_with_the_largest_count(benchmark::State& state) {
  FullAreaPlanes area(1, fill_way(one_core));
  for (auto _ : state) {
    run_command(area.program, area.backend, Entry::quad_hatch_command, "C",
                "1\n2\n3\n4\n65536\n40\n");
  }
}
BENCHMARK(c_with_the_largest_count)->Unit(benchmark::kMillisecond);

void plane_fill_with_the_largest_count(benchmark::State& state) {
  FullAreaPlanes area(1, fill_way(one_core));
  area.program.screen.set_draw_colour(40);
  for (auto _ : state) hatch_fill(area.program, 1, 2, 3, 4, 65536);
}
BENCHMARK(plane_fill_with_the_largest_count)->Unit(benchmark::kMillisecond);

// The largest count with a corner far off the screen, on one core: consecutive lines end on
// different pixels there, so no run of lines merges and every line is formed and clipped on
// its own. Each of these must stay well within half a second.

// Point 5 put by "A" at X = 1e20 (screen x 1.1e21) on the shipped working directory, then "C"
// over the points 1, 5, 2, 2: lines from the edge 1-2 to the edge from point 5 to point 2.
void c_to_a_point_put_far_away(benchmark::State& state) {
  HeadlessSession session(VELMOR_SOURCE_DIR, "EN\nA\n5\n1E20\n0\n0\n3\n", false,
                          fill_way(one_core));
  session.run();
  for (auto _ : state) {
    session.add_keys("1\n5\n2\n2\n65536\n7\n");
    session.program.store.command_string = "C";
    dispatch(session.program, Entry::quad_hatch_command);
  }
}
BENCHMARK(c_to_a_point_put_far_away)->Unit(benchmark::kMillisecond);

// Point 5 at screen x -1e33 (and as far down): "C" over the points 1, 5, 2, 2 draws a fan of
// lines from the edge 1-2 at the top of the drawing area, each crossing it down to the left.
void c_to_a_corner_at_minus_1e33(benchmark::State& state) {
  FullAreaPlanes area(1, fill_way(one_core));
  area.program.store.point_screen_x[5] = -1e33f;
  area.program.store.point_screen_y[5] = 1e33f;
  for (auto _ : state) {
    run_command(area.program, area.backend, Entry::quad_hatch_command, "C",
                "1\n5\n2\n2\n65536\n7\n");
  }
}
BENCHMARK(c_to_a_corner_at_minus_1e33)->Unit(benchmark::kMillisecond);

// A fan between an edge far left and an edge far right of the drawing area, `reach` pixels
// from its centre each way: line k runs from the left edge at k / n downward to the right edge
// at k / n upward, so every line passes near the centre, crosses the whole drawing area, and
// differs from the next at both ends. Reaches within the fill engine's whole pixels, beyond
// them, and beyond 64-bit stepping.
void c_fan_across_the_drawing_area(benchmark::State& state) {
  const auto reach = static_cast<float>(state.range(0) == 0   ? 1e6
                                        : state.range(0) == 1 ? 1e15
                                                              : 1e30);
  FullAreaPlanes area(1, fill_way(one_core));
  Store& s = area.program.store;
  const float left = 680 - reach, right = 680 + reach, top = 510 - reach, low = 510 + reach;
  const float x[] = {left, left, right, right}, y[] = {top, low, low, top};
  for (int i = 0; i < 4; ++i) {
    s.point_screen_x[i + 5] = x[i];
    s.point_screen_y[i + 5] = y[i];
  }
  // Edge A from point 5 to 6 (far left, downward), edge B from point 7 to 8 (far right, upward).
  for (auto _ : state) {
    run_command(area.program, area.backend, Entry::quad_hatch_command, "C",
                "5\n7\n6\n8\n65536\n7\n");
  }
  const char* labels[] = {"reach 1e6", "reach 1e15", "reach 1e30"};
  state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(c_fan_across_the_drawing_area)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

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
