// "PP": one plane stepped, stored, filled and gridded on its own, run from its entry on a
// plane seen straight on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_cycle.h"
#include "entry.h"
#include "render/shaded_test_support.h"

namespace velmor::test {
namespace {

constexpr int background = 77;

class PlaneShow : public ShadedTest {
 protected:
  void SetUp() override {
    ShadedTest::SetUp();
    program.screen.set_clip_rectangle(0, 0, 1360, 1020, background);
    s.shade_down_face = 1;
    s.shade_up_face = 2;
  }
  // Shows plane `typed` as typed; the error number it ended with, 0 when it ran to its end.
  int show(const std::string& typed) {
    backend.type_while_waiting(typed + "\n");
    try {
      EXPECT_EQ(dispatch(program, Entry::plane_show_command), Entry::enhance_entry);
    } catch (const RunTimeError& e) {
      return e.number;
    }
    return 0;
  }
  int centre_pixel() { return pixel_at(Vec3{0, 0, 0}); }
};

struct ColourCase {
  const char* typed;
  int plane;
  float face, rotation, colour;
  float down, up;  // the LIGHTDARK: faces
  float stored;    // the plane's colour afterwards
  int drawn;       // the colour of the plane's centre pixel
  int error;
};

TEST_F(PlaneShow, ColourStepsOfTheShow) {
  const ColourCase cases[] = {
      // a top face one index up; a side face of a plane below 201 one down, then shaded
      {"150", 150, 6, 0, 20, 1, 2, 21, 21, 0},
      {"150", 150, 1, 0, 20, 1, 2, 18, 18, 0},
      {"250", 250, 1, 0, 20, 1, 2, 19, 19, 0},
      {"201", 201, 1, 1, 20, 1, 2, 20, 20, 0},
      // the typed number itself is compared with 201, the rounded one selects the plane
      {"200.5", 200, 1, 1, 20, 1, 2, 19, 19, 0},
      {"200.7", 201, 1, 1, 20, 1, 2, 19, 19, 0},
      {"300", 300, 5, 3, 20, 1, 5, 22, 22, 0},
      {"100", 100, 3, 0, 30, 3, 3, 29, 29, 0},
      // no colour 0 is made 1: only the value in the end must be drawable
      {"150", 150, 2, 0, 0, 1, 2, 0, 0, 0},
      // refused before it is stored: the plane keeps its colour and nothing is drawn
      {"150", 150, 3, 0, 0, 1, 2, 0, background, 5},
      {"250", 250, 1, 0, 0, 1, 2, 0, background, 5},
      {"300", 300, 6, 0, 254, 1, 6, 254, background, 5},
      {"", 0, 0, 0, 0, 1, 2, 0, background, 5},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    program.screen.set_clip_rectangle(0, 0, 1360, 1020, background);
    square_plane(c.plane, 1, 20, c.colour);
    s.plane_face_code[c.plane] = c.face;
    s.plane_rotation[c.plane] = c.rotation;
    s.shade_down_face = c.down;
    s.shade_up_face = c.up;
    program.errors.error_handler_index = 1;
    EXPECT_EQ(show(c.typed), c.error);
    EXPECT_EQ(s.plane_colour[c.plane], c.stored);
    EXPECT_EQ(centre_pixel(), c.drawn);
    EXPECT_EQ(s.fill_line_count, 1800);
  }
}

TEST_F(PlaneShow, EveryShowStepsTheStoredColourAgain) {
  square_plane(7, 1, 20, 20);
  s.plane_face_code[7] = 6;
  show("7");
  EXPECT_EQ(s.plane_lit_face[7], 6);
  EXPECT_EQ(s.plane_colour[7], 21);
  EXPECT_EQ(centre_pixel(), 21);
  show("7");
  EXPECT_EQ(s.plane_colour[7], 22);
  EXPECT_EQ(centre_pixel(), 22);
}

// 1801 lines in each direction cover the plane: every pixel inside its outline, nothing out.
TEST_F(PlaneShow, FillsThePlaneInBothDirectionsWithoutAnOutline) {
  square_plane(9, 1, 20, 40);
  s.plane_face_code[9] = 6;
  EXPECT_EQ(show("9"), 0);
  // Corner 1 at the bottom left (z = -20), corner 4 at the top right; ends rounded half to even.
  const auto at = [&](float v) { return static_cast<int>(*round_to_int(v, 0, 2000)); };
  const int x0 = at(s.point_screen_x[1]), y0 = at(s.point_screen_y[4]);
  const int x1 = at(s.point_screen_x[4]), y1 = at(s.point_screen_y[1]);
  ASSERT_LT(x0, x1);
  ASSERT_LT(y0, y1);
  int inside = 0, outside = 0;
  for (int y = 0; y <= 1020; ++y) {
    for (int x = 0; x <= 1360; ++x) {
      const bool in = x >= x0 && x <= x1 && y >= y0 && y <= y1;
      (in ? inside : outside) += program.screen.pixel(x, y) == (in ? 41 : background);
    }
  }
  EXPECT_EQ(inside, (x1 - x0 + 1) * (y1 - y0 + 1));
  EXPECT_EQ(outside, 1361 * 1021 - (x1 - x0 + 1) * (y1 - y0 + 1));
  // The last line is the second direction's: the edge from corner 3 to corner 4.
  EXPECT_EQ(s.division_step, 1800);
  EXPECT_EQ(s.hatch_x1, s.point_screen_x[3]);
  EXPECT_EQ(s.hatch_x2, s.point_screen_x[4]);
  EXPECT_EQ(s.hatch_y1, s.point_screen_y[3]);
}

TEST_F(PlaneShow, GridLinesFollowTheFillInTheStepsColourPlusOne) {
  square_plane(9, 1, 20, 40);
  s.plane_face_code[9] = 6;
  s.grid_count_a[9] = 2;
  EXPECT_EQ(show("9"), 0);
  // Three lines across the edges 1-2 and 3-4: along the edge 1-3, the middle, the edge 2-4.
  EXPECT_EQ(centre_pixel(), 42);
  EXPECT_EQ(pixel_at(Vec3{0, 0, -15}), 42);
  EXPECT_EQ(pixel_at(Vec3{0, -20, 0}), 42);
  EXPECT_EQ(pixel_at(Vec3{0, 20, 0}), 42);
  EXPECT_EQ(pixel_at(Vec3{0, -10, 0}), 41);
  EXPECT_EQ(pixel_at(Vec3{0, 0, 10}), 42);
  EXPECT_EQ(pixel_at(Vec3{0, 10, 10}), 41);
  EXPECT_EQ(s.pen_colour, 42);
}

TEST_F(PlaneShow, AGridColourOf256IsRefusedAfterTheFill) {
  square_plane(9, 1, 20, 254);
  s.plane_face_code[9] = 6;
  s.grid_count_b[9] = 3;
  program.errors.error_handler_index = 1;
  EXPECT_EQ(show("9"), 5);
  EXPECT_EQ(s.plane_colour[9], 255);
  EXPECT_EQ(centre_pixel(), 255);
  EXPECT_EQ(pixel_at(Vec3{0, -20, 0}), 255);
}

TEST_F(PlaneShow, APlaneOutsideTheTableChangesNothing) {
  square_plane(9, 1, 20, 40);
  program.errors.error_handler_index = 1;
  s.plane_lit_face[0] = 3;
  EXPECT_EQ(show("802"), 9);
  EXPECT_EQ(s.plane_lit_face[0], 3);
  EXPECT_EQ(s.plane_colour[0], 0);
  EXPECT_EQ(count_pixels(background), 1361 * 1021);
  // The prompt row was blanked before the plane table was read.
  EXPECT_EQ(program.screen.text_row(111).substr(171, 30), std::string(30, ' '));
  EXPECT_EQ(prompts.waits.front().shown(), "Plane number ?");
  EXPECT_EQ(prompts.waits.front().row, 111);
}

}  // namespace
}  // namespace velmor::test
