// The decoration drawers on a screen whose points stand where a test puts them: the colours of
// a run, what each section covers, and the records that must draw nothing.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "macros/decoration_drawers.h"
#include "support/test_program.h"

namespace velmor {
namespace {

// Side of each test square in pixels; left() spaces the squares 40 apart, leaving 30-pixel gaps
// between them.
constexpr int square = 10;

// Planes 10, 20, 30, 40, 50 as squares side by side on the screen: plane k has the corners
// k/10 * 4 - 3 .. k/10 * 4 (1 top left, 2 top right, 3 bottom left, 4 bottom right).
class Drawers : public ::testing::Test {
 protected:
  // Error handler index 8 makes run-time errors reach the tests as RunTimeError exceptions, which
  // draw() and the point-pair tests catch.
  Drawers() {
    p.screen.set_clip_rectangle(0, 0, 1360, 1020);
    p.errors.error_handler_index = 8;
    for (int k = 1; k <= 5; ++k) {
      const float first = static_cast<float>(4 * k - 3);
      // For k = 1 the corners are 1..4 at x 140 for plane 10; for k = 5 they are 17..20 at x 300
      // for plane 50.
      put_point(first, left(k), top, first + 1.0f, first + 2.0f, first + 3.0f, 10.0f * k);
    }
    // Both fills default to 8 lines; tests that need another count set it themselves.
    s.fill_line_count = 8;
    s.recolour_fill_lines = 8;
  }
  static float left(int k) { return 100.0f + 40.0f * static_cast<float>(k); }
  // The corners go in the order c1 top left, c2 top right, c3 bottom left, c4 bottom right, and
  // each becomes both a screen position and one of the plane's corners.
  void put_point(float c1, float x, float y, float c2, float c3, float c4, float plane) {
    const float xs[] = {x, x + square, x, x + square};
    const float ys[] = {y, y, y + square, y + square};
    const float corners[] = {c1, c2, c3, c4};
    for (int i = 0; i < 4; ++i) {
      s.point_screen_x[corners[i]] = xs[i];
      s.point_screen_y[corners[i]] = ys[i];
    }
    s.plane_corner_1[plane] = c1;
    s.plane_corner_2[plane] = c2;
    s.plane_corner_3[plane] = c3;
    s.plane_corner_4[plane] = c4;
  }
  // The colour inside plane 10 * k, 0 where nothing was drawn.
  int inside(int k) const { return p.screen.pixel(static_cast<int>(left(k)) + 5, top + 5); }
  // Samples the centre pixel of each square, planes 10 to 50 in order.
  std::vector<int> run_colours() const {
    std::vector<int> colours;
    for (int k = 1; k <= 5; ++k) colours.push_back(inside(k));
    return colours;
  }
  // Fills record 1 of section A; a section_end of 2 means that one record is read.
  void colour_run(float first, float last, float step, float colour, float colour_step) {
    s.colour_run_first_plane[1] = first;
    s.colour_run_last_plane[1] = last;
    s.colour_run_plane_step[1] = step;
    s.colour_run_start_colour[1] = colour;
    s.colour_run_colour_step[1] = colour_step;
    s.section_end = 2;
  }
  // Returns the number of the run-time error that ended the drawer, or nullopt if it ran to the
  // end.
  std::optional<int> draw(void (*drawer)(Program&)) {
    try {
      drawer(p);
    } catch (const RunTimeError& e) {
      return e.number;
    }
    return std::nullopt;
  }
  int drawn_pixels() const {
    int n = 0;
    for (uint8_t v : p.screen.pixels()) n += v != 0;
    return n;
  }

  // The squares span y 300..310, so inside() samples y 305.
  static constexpr int top = 300;
  test::TestProgram t;
  Program& p = t.p();
  Store& s = t.store();
};

TEST_F(Drawers, SectionAColourSequences) {
  struct Case {
    float first, last, step, colour, colour_step;
    std::vector<int> colours;  // planes 10 .. 50
  };
  // With a colour step of 2 or -2 the first plane is already one off the start, 201 or 199.
  // Colours stop at 255 and 1. A plane step of 20 from 10 to 50 reaches planes 10, 30 and 50, and
  // a first plane above the last draws nothing.
  const Case cases[] = {
      {10, 30, 10, 200, 1, {200, 201, 202, 0, 0}},
      {10, 30, 10, 200, -1, {200, 199, 198, 0, 0}},
      {10, 30, 10, 200, 0, {200, 200, 200, 0, 0}},
      {10, 30, 10, 200, 2, {201, 203, 205, 0, 0}},
      {10, 30, 10, 200, -2, {199, 197, 195, 0, 0}},
      {10, 40, 10, 254, 1, {254, 255, 255, 255, 0}},
      {10, 40, 10, 2, -1, {2, 1, 1, 1, 0}},
      {10, 50, 20, 9, 1, {9, 0, 10, 0, 11}},
      {20, 39, 10, 60, 1, {0, 60, 61, 0, 0}},
      {30, 10, 10, 5, 1, {0, 0, 0, 0, 0}},
      {30, 10, -10, 5, 1, {0, 0, 0, 0, 0}},
      // A step that cannot move on from the first plane fills that plane once.
      {20, 50, 0, 7, 1, {0, 7, 0, 0, 0}},
      {30, 50, -10, 7, 1, {0, 0, 7, 0, 0}},
      {10, 50, 1e-7f, 7, 1, {7, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Each case starts from a blank image with the clip rectangle set again.
    p.screen.new_image();
    p.screen.set_clip_rectangle(0, 0, 1360, 1020);
    colour_run(c.first, c.last, c.step, c.colour, c.colour_step);
    EXPECT_EQ(draw(plane_colour_run_drawer), std::nullopt);
    EXPECT_EQ(run_colours(), c.colours)
        << c.first << " " << c.last << " " << c.step << " " << c.colour << " " << c.colour_step;
    EXPECT_EQ(s.section_a_cursor, 0.0f);
  }
}

TEST_F(Drawers, SectionAStopsAtAColourOutsideThePalette) {
  colour_run(10, 50, 10, 254, 2);  // 255, then 257
  // Error 5 comes at the second plane: the first is already drawn, and nothing after it is.
  EXPECT_EQ(draw(plane_colour_run_drawer), 5);
  EXPECT_EQ(run_colours(), (std::vector<int>{255, 0, 0, 0, 0}));
}

// Zero counts in sections A, B and C, and a negative count in section C, must each leave every
// pixel blank.
TEST_F(Drawers, LineCountsOfZeroDrawNothing) {
  colour_run(10, 30, 10, 200, 1);
  s.fill_line_count = 0;
  EXPECT_EQ(draw(plane_colour_run_drawer), std::nullopt);
  s.recolour_plane[1] = 10;
  s.decoration_colour[1] = 9;
  s.recolour_fill_lines = 0;
  EXPECT_EQ(draw(plane_recolour_drawer), std::nullopt);
  for (float n : {0.0f, -2.0f}) {
    s.ruled_edge_p1[1] = 1;
    s.ruled_edge_q1[1] = 3;
    s.ruled_edge_p2[1] = 2;
    s.ruled_edge_q2[1] = 4;
    s.ruled_line_count[1] = n;
    EXPECT_EQ(draw(screen_ruled_lines_drawer), std::nullopt);
  }
  EXPECT_EQ(drawn_pixels(), 0);
}

TEST_F(Drawers, SectionBCoversAPlaneAsTheHatchFillDoes) {
  // A slanted plane, so that the two directions of lines differ.
  put_point(1, 500, 500, 2, 3, 4, 10);
  // These override the positions put_point gave, so the four corners no longer form an upright
  // square.
  s.point_screen_x[2] = 530;
  s.point_screen_y[2] = 507;
  s.point_screen_x[3] = 496;
  s.point_screen_y[3] = 541;
  s.point_screen_x[4] = 529;
  s.point_screen_y[4] = 530;
  // Plane 10 alone, in colour 77, with a colour step of 0.
  colour_run(10, 10, 1, 77, 0);
  s.fill_line_count = 5;
  EXPECT_EQ(draw(plane_colour_run_drawer), std::nullopt);
  const std::vector<uint8_t> filled = p.screen.pixels();
  ASSERT_GT(drawn_pixels(), 100);

  p.screen.new_image();
  p.screen.set_clip_rectangle(0, 0, 1360, 1020);
  s.recolour_plane[1] = 10;
  s.decoration_colour[1] = 77;
  s.section_end = 2;
  s.recolour_fill_lines = 5;
  EXPECT_EQ(draw(plane_recolour_drawer), std::nullopt);
  // The recolour drawer, given the same plane, colour and line count, must produce the same pixels
  // as the colour run.
  EXPECT_EQ(p.screen.pixels(), filled);
  EXPECT_EQ(s.record_counter, 0.0f);
  // After the run the drawer's corner fields still hold plane 10's second and third corners.
  EXPECT_EQ(s.drawer_corner_2, 2.0f);
  EXPECT_EQ(s.drawer_corner_3, 3.0f);
}

TEST_F(Drawers, SectionCJoinsTheStepsOfTwoScreenEdges) {
  // p1 (100, 600) to p2 (140, 600); q1 (100, 700) to q2 (140, 700): vertical lines 10 apart.
  const float xy[][2] = {{100, 600}, {100, 700}, {140, 600}, {140, 700}};
  // Points 901..904 become p1, q1, p2 and q2 in that order, matching the ruled-edge fields below.
  for (int i = 0; i < 4; ++i) {
    s.point_screen_x[901 + i] = xy[i][0];
    s.point_screen_y[901 + i] = xy[i][1];
  }
  s.ruled_edge_p1[1] = 901;
  s.ruled_edge_q1[1] = 902;
  s.ruled_edge_p2[1] = 903;
  s.ruled_edge_q2[1] = 904;
  s.ruled_line_count[1] = 4;
  s.decoration_colour[1] = 33;
  s.section_end = 2;
  EXPECT_EQ(draw(screen_ruled_lines_drawer), std::nullopt);
  for (int x = 95; x <= 145; ++x) {
    EXPECT_EQ(p.screen.pixel(x, 650), x % 10 == 0 ? 33 : 0) << x;
  }
  // A count of 4 gives five lines, at x 100, 110, ..., 140, each running 101 pixels from y 600 to
  // 700.
  EXPECT_EQ(drawn_pixels(), 5 * 101);
  EXPECT_EQ(s.section_c_cursor, 0.0f);
}

TEST_F(Drawers, SectionEJoinsTheStoredPositionsOfTwoPoints) {
  s.point_screen_x[1] = 20;
  s.point_screen_y[1] = 30;
  s.point_screen_x[2] = 20;
  s.point_screen_y[2] = 999;  // an end the last pass dropped
  s.point_screen_x[3] = 60;
  s.point_screen_y[3] = 30;
  s.pair_point_a[1] = 1;
  s.pair_point_b[1] = 2;
  s.decoration_colour[1] = 40;
  s.pair_point_a[2] = 1;
  s.pair_point_b[2] = 3;
  s.decoration_colour[2] = 41;
  s.section_end = 3;
  float cursor = 0;
  // The cursor is passed by reference and returns to 0 once both records are drawn.
  point_pair_lines_drawer(p, cursor);
  EXPECT_EQ(cursor, 0.0f);
  EXPECT_EQ(p.screen.pixel(20, 999), 40);
  EXPECT_EQ(p.screen.pixel(20, 500), 40);
  EXPECT_EQ(p.screen.pixel(60, 30), 41);
  // The first line covers y 30..999, which is 970 pixels; the second line runs 41 pixels but
  // shares (20, 30) with the first, adding 40.
  EXPECT_EQ(drawn_pixels(), (999 - 30 + 1) + 40);
}

TEST_F(Drawers, BadColoursAndPointsEndTheSectionWhereTheyStand) {
  struct Case {
    float a, b, colour;
    int error;
  };
  // Colours of 256 or -1 raise error 5; points 1002 or -1 raise error 9. Each is raised at record
  // 2, after record 1 is drawn.
  const Case cases[] = {{1, 2, 256, 5}, {1, 2, -1, 5}, {1, 1002, 9, 9}, {-1, 2, 9, 9}};
  for (const Case& c : cases) {
    s.pair_point_a[1] = 1;
    s.pair_point_b[1] = 3;
    s.decoration_colour[1] = 8;
    s.pair_point_a[2] = c.a;
    s.pair_point_b[2] = c.b;
    s.decoration_colour[2] = c.colour;
    s.section_end = 3;
    float cursor = 0;
    std::optional<int> raised;
    try {
      point_pair_lines_drawer(p, cursor);
    } catch (const RunTimeError& e) {
      raised = e.number;
    }
    EXPECT_EQ(raised, c.error) << c.a << " " << c.b << " " << c.colour;
    EXPECT_EQ(cursor, 2.0f);  // the runner's next entry sets it back
  }
}

}  // namespace
}  // namespace velmor
