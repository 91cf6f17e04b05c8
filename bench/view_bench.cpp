// The redraw of a full model: view transform, projection of every segment end and drawing of
// 2000 segments spread over the drawing area (a 10 x 10 x 8 lattice of 800 points).
#include <benchmark/benchmark.h>

#include "app/main_cycle.h"
#include "entry.h"
#include "program.h"
#include "support/test_backend.h"
#include "view/projection.h"

namespace velmor {
namespace {

int lattice_point(int x, int y, int z) {
  return 1 + x + 10 * y + 100 * z;
}

// Lattice points 1..800 (blocks 1 to 4 full) and its first 2000 edges, 200 per line group.
void build_lattice(Store& s) {
  for (int z = 0; z < 8; ++z) {
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        const int i = lattice_point(x, y, z);
        s.point_world_x[i] = s.point_view_x[i] = static_cast<float>(x) - 4.5f;
        s.point_world_y[i] = s.point_view_y[i] = static_cast<float>(y) - 4.5f;
        s.point_world_z[i] = s.point_view_z[i] = static_cast<float>(z) - 3.5f;
      }
    }
  }
  int segment = 0;
  auto join = [&](int a, int b) {
    if (segment == 2000) return;
    ++segment;
    s.segment_from_point[segment] = static_cast<float>(a);
    s.segment_to_point[segment] = static_cast<float>(b);
  };
  for (int z = 0; z < 8; ++z) {
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        if (x < 9) join(lattice_point(x, y, z), lattice_point(x + 1, y, z));
        if (y < 9) join(lattice_point(x, y, z), lattice_point(x, y + 1, z));
        if (z < 7) join(lattice_point(x, y, z), lattice_point(x, y, z + 1));
      }
    }
  }
  s.point_block_1_count = s.point_block_2_count = s.point_block_3_count = s.point_block_4_count =
      200;
  s.load_mode = 2;
  s.group1_segment_count = s.group2_segment_count = s.group3_segment_count =
      s.group4_segment_count = s.group5_segment_count = s.group6_segment_count =
          s.group7_segment_count = s.group8_segment_count = s.group9_segment_count =
              s.group10_segment_count = 200;
  s.group10_segment_count = 199;  // group 10 reaches one further
  s.group1_colour = s.group2_colour = s.group3_colour = s.group4_colour = s.group5_colour =
      s.group6_colour = s.group7_colour = s.group8_colour = s.group9_colour = s.group10_colour =
          251;
  float first = 1;
  for (int k = 1; k <= 10; ++k) {
    s.group_first_segment[k] = first;
    s.group_last_segment[k] = first + 199;
    first += 200;
  }
}

// An eye off every axis; the lattice fills most of the drawing area.
void set_view(Store& s) {
  s.perspective_point_x = 30;
  s.perspective_point_y = 22;
  s.perspective_point_z = 17;
  s.perspective_relative_flag = 1;
  s.focal_point_x = s.focal_point_y = s.focal_point_z = 0;
  s.magnification = 110;
  s.view_fill_colour = 0;
}

// The lattice under that view. No keys, and an error box ends the run (answered No): a redraw
// that fails cannot pass for a fast one.
struct LatticeProgram {
  LatticeProgram() {
    backend.answer_yes = false;
    build_lattice(program.store);
    set_view(program.store);
  }
  test::TestBackend backend;
  Program program{backend};
};

// view_transform .. drawing pass, as the main cycle runs them, until the pass hands over.
void redraw(Program& p) {
  p.store.reference_point_projected = 0;
  p.store.draw_mode = 0;
  Entry next = Entry::view_transform;
  while (std::string_view(entry_folder(next)) == "view") next = dispatch(p, next);
}

void BM_RedrawFullModel(benchmark::State& state) {
  LatticeProgram lattice;
  Program& program = lattice.program;
  for (auto _ : state) {
    redraw(program);
    benchmark::DoNotOptimize(program.screen.pixels().data());
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_RedrawFullModel)->Unit(benchmark::kMillisecond);

// The hidden pass every render request runs first: screen positions without lines.
void BM_RedrawHidden(benchmark::State& state) {
  LatticeProgram lattice;
  Program& program = lattice.program;
  program.store.hide_show_string = "Hide";
  for (auto _ : state) {
    redraw(program);
    benchmark::DoNotOptimize(program.store.point_screen_x.raw(1));
  }
}
BENCHMARK(BM_RedrawHidden)->Unit(benchmark::kMillisecond);

void BM_ProjectPoint(benchmark::State& state) {
  LatticeProgram lattice;
  Program& program = lattice.program;
  redraw(program);
  Store& s = program.store;
  float i = 1;
  for (auto _ : state) {
    s.project_point_index = i;
    project_point(s);
    i = i == 800 ? 1 : i + 1;
  }
}
BENCHMARK(BM_ProjectPoint);

}  // namespace
}  // namespace velmor
