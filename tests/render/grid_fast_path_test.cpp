// Grid lines gathered and drawn in bands: every pixel, every stored value and every error box
// as drawing each line at once leaves them, also for the counts and colours that fail half way
// and for a plane that reaches to the eye's side of the picture plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "program.h"
#include "render/grid_lines.h"
#include "render/shaded_worst_case.h"
#include "support/same_as_plain.h"
#include "support/test_backend.h"

namespace velmor::test {
namespace {

struct GridCase {
  const char* name;
  float count_a, count_b;
  float colour;
  bool past_the_eye;  // corners 2 and 4 moved to the eye's side of the picture plane
  int error;          // the error each direction raises, 0 for none
};

void PrintTo(const GridCase& c, std::ostream* out) {
  *out << c.name;
}

// Plane 1 as the case asks, on a fresh screen clipped to the drawing area.
void place_plane(Program& p, const GridCase& c) {
  p.screen.new_image();
  p.screen.set_clip_rectangle(0, 0, 1360, 1020);
  build_full_planes(p.store, 1);
  Store& s = p.store;
  s.grid_count_a[1] = c.count_a;
  s.grid_count_b[1] = c.count_b;
  s.plane_colour[1] = c.colour;
  // A tenth of the size, so that the plane's edges are on the screen too.
  for (float corner = 1; corner <= 4; ++corner) {
    s.point_world_y[corner] = s.point_view_y[corner] = s.point_view_y[corner] / 10;
    s.point_world_z[corner] = s.point_view_z[corner] = s.point_view_z[corner] / 10;
    s.project_point_index = corner;
    project_point(s);
    map_to_screen(s, corner);
  }
  if (c.past_the_eye) {
    // The eye is at x = 100: the grid points toward these corners cross the picture plane.
    for (float corner : {2.0f, 4.0f}) s.point_view_x[corner] = s.point_world_x[corner] = 150;
  }
  p.screen.set_draw_colour(9);  // the fill's colour, kept when the grid colour is refused
}

FillOutcome draw_grid(const GridCase& c, const FillMode& mode) {
  TestBackend backend;
  Program p(backend, mode);
  place_plane(p, c);
  Store& s = p.store;
  const std::vector<uint8_t> before = p.screen.pixels();
  draw_plane_grid(p, 1);
  EXPECT_FALSE(p.screen.pixels() == before) << "the grid drew nothing";
  if (c.past_the_eye) {
    int dropped = 0;
    for (float point = 801; point <= 1000; ++point) dropped += s.point_screen_y[point] == 999;
    EXPECT_GT(dropped, 0) << "no grid line lay wholly on the eye's side";
  }
  return outcome_of(p, backend.boxes);
}

class GridFastPath : public testing::TestWithParam<GridCase> {};

TEST_P(GridFastPath, SameScreenStoreAndErrorsAsDrawingEachLineAtOnce) {
  const GridCase c = GetParam();
  const FillOutcome plain = expect_same_as_plain(
      [&](const FillMode& mode) { return draw_grid(c, mode); }, {shortcuts_in_bands});
  if (GetParam().error != 0) {
    EXPECT_FALSE(plain.boxes.empty());
    for (int box : plain.boxes) EXPECT_EQ(box, GetParam().error);
  } else {
    EXPECT_TRUE(plain.boxes.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, GridFastPath,
                         testing::Values(GridCase{"BothWays", 100, 100, 40, false, 0},
                                         GridCase{"FirstOnly", 3, 0, 40, false, 0},
                                         GridCase{"SecondOnly", 0, 2, 40, false, 0},
                                         GridCase{"ClosingLineOnly", -1, 0, 40, false, 0},
                                         GridCase{"CountPastTheScratchArea", 101, 5, 40, false, 9},
                                         GridCase{"ColourRefused", 4, 4, 255, false, 5},
                                         GridCase{"PastTheEye", 20, 5, 40, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A corner outside the point table fails the first direction once its closing line is taken,
// and an armed error path (or No at the error box) abandons the grid there: the closing line
// is on the screen all the same, as drawing it at once leaves it.
class GridAbandoned : public testing::TestWithParam<bool> {};

TEST_P(GridAbandoned, TheLinesTakenBeforeTheErrorAreOnTheScreen) {
  const bool armed_path = GetParam();
  const GridCase c{"Abandoned", 5, 5, 40, false, 0};
  const FillOutcome plain = expect_same_as_plain(
      [&](const FillMode& mode) {
        TestBackend backend;
        backend.answer_yes = false;
        Program p(backend, mode);
        place_plane(p, c);
        p.store.plane_corner_1[1] = 1500;
        if (armed_path) {
          p.errors.error_handler_index = 1;
          EXPECT_THROW(draw_plane_grid(p, 1), RunTimeError);
        } else {
          EXPECT_THROW(draw_plane_grid(p, 1), ProgramEnd);
        }
        return outcome_of(p, backend.boxes);
      },
      {shortcuts_in_bands});
  EXPECT_EQ(plain.boxes, armed_path ? std::vector<int>{} : std::vector<int>{9});
  EXPECT_NE(std::count(plain.pixels.begin(), plain.pixels.end(), 41), 0) << "no closing line";
}

INSTANTIATE_TEST_SUITE_P(Endings, GridAbandoned, testing::Values(true, false),
                         [](const auto& info) {
                           return std::string(info.param ? "ArmedPath" : "AnsweredNo");
                         });

}  // namespace
}  // namespace velmor::test
