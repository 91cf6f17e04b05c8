// The hatching commands "C", "K" .. "J2" and "SK", "SJ", run from their entries with the
// answers typed at their prompts, on screen positions placed by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry.h"
#include "paint/edge_hatch.h"
#include "paint/hatching_rig.h"
#include "render/hatch_fill.h"
#include "support/same_as_plain.h"

namespace velmor::test {
namespace {

using Hatching = HatchingTest;

TEST_F(Hatching, QuadWithOneLineJoinsTheFirstPointsAndTheSecondPoints) {
  place(1, 100.0f, 200.0f);  // first TOP point
  place(2, 300.0f, 250.0f);  // first BOTTOM point
  place(3, 120.5f, 600.0f);  // second TOP point
  place(4, 330.0f, 700.0f);  // second BOTTOM point
  EXPECT_EQ(run(Entry::quad_hatch_command, "C", "1\n2\n3\n4\n1\n9\n"), Entry::enhance_entry);
  EXPECT_EQ(prompts.asks(), (std::vector<Ask>{{111, "   TOP' POINT ? "},
                                              {112, "BOTTOM' POINT ? "},
                                              {113, "  `TOP' POINT ? "},
                                              {114, "BOTTOM' POINT ? "},
                                              {115, "      # LINES ? "},
                                              {117, "COLOR (1-255 ONLY) ? "}}));
  reference.set_draw_colour(9);
  reference.draw_line(100, 200, 300, 250);
  reference.draw_line(120.5, 600, 330, 700);
  EXPECT_TRUE(same_as_reference());
  EXPECT_EQ(s.edge_a_from, 1);
  EXPECT_EQ(s.edge_b_from, 2);
  EXPECT_EQ(s.edge_a_to, 3);
  EXPECT_EQ(s.edge_b_to, 4);
  EXPECT_EQ(s.fill_line_count, 1);
  EXPECT_EQ(s.division_step, 1);
  EXPECT_EQ(program.screen.draw_colour(), 9);
}

// The end of the last line is formed as (to - from) * 1 + from, not copied from the point:
// with from = -10000001 that gives 11 where the point itself lies at 10.5 (rounded to 10).
TEST_F(Hatching, TheLastLineEndsWhereTheInterpolationPutsIt) {
  place(1, -10000001.0f, 300.0f);
  place(2, -10000001.0f, 400.0f);
  place(3, 10.5f, 300.0f);
  place(4, 11.0f, 400.0f);
  run(Entry::quad_hatch_command, "c", "1\n2\n3\n4\n1\n7\n");
  EXPECT_EQ(s.hatch_x1, 11.0f);
  EXPECT_EQ(pixel(11, 300), 7);
  EXPECT_EQ(pixel(10, 300), 0);
  EXPECT_EQ(drawn_pixels(), 101);  // the line x = 11 from y = 300 to 400; the first is far away
}

TEST_F(Hatching, AFractionalLineCountStopsAtTheLastWholeStep) {
  place(1, 100.0f, 100.0f);
  place(2, 100.0f, 150.0f);
  place(3, 200.0f, 100.0f);
  place(4, 200.0f, 150.0f);
  run(Entry::quad_hatch_command, "C", "1\n2\n3\n4\n2.5\n20\n");
  // t = 0, 0.4, 0.8: never the edge at t = 1.
  reference.set_draw_colour(20);
  for (float x : {100.0f, 140.0f, 180.0f}) reference.draw_line(x, 100, x, 150);
  EXPECT_TRUE(same_as_reference());
  EXPECT_EQ(s.division_step, 2);
}

// No line count divides by zero or keeps one fill going for minutes: 0 and below draw nothing
// after the colour is asked; counts above the largest (65536) are asked again, and the count
// is the typed number in single precision.
TEST_F(Hatching, LineCountsThatCannotBeDrawnAreRefusedOrDrawNothing) {
  struct Case {
    const char* counts;  // the answers at "# LINES", the last one taken
    int asks_of_count;
    float taken;  // the count kept
    int drawn;    // pixels
  };
  const Case cases[] = {
      {"0\n", 1, 0, 0},
      {"-3\n", 1, -3, 0},
      {"-1E30\n", 1, -1e30f, 0},
      // The largest count is drawn: from a few dozen lines on they cover the 41 x 101 pixels
      // between the edges.
      {"65536\n", 1, 65536, 41 * 101},
      {"65536.003\n", 1, 65536, 41 * 101},  // 65536 in single precision
      {"65536.5\n0\n", 2, 0, 0},
      {"65537\n1\n", 2, 1, 2 * 101},
      {"1E30\n16777215\n65536.01\n-2\n", 4, -2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counts);
    program.screen.new_image();
    program.screen.set_clip_rectangle(0, 0, 1360, 1020);
    prompts.clear();
    place(1, 10.0f, 10.0f);
    place(2, 10.0f, 110.0f);
    place(3, 50.0f, 10.0f);
    place(4, 50.0f, 110.0f);
    s.division_step = -5;
    Deadline deadline(20);
    EXPECT_EQ(run(Entry::quad_hatch_command, "C", std::string("1\n2\n3\n4\n") + c.counts + "3\n"),
              Entry::enhance_entry);
    int count_asks = 0;
    for (const Ask& a : prompts.asks()) count_asks += a.row == 115;
    EXPECT_EQ(count_asks, c.asks_of_count);
    EXPECT_EQ(prompts.asks().back(), (Ask{117, "COLOR (1-255 ONLY) ? "}));
    EXPECT_EQ(s.fill_line_count, c.taken);
    EXPECT_EQ(drawn_pixels(), c.drawn);
    if (c.drawn == 0) {
      EXPECT_EQ(s.division_step, -5) << "no line was started";
    } else {
      EXPECT_EQ(s.division_step, c.taken) << "the last line is line n";
    }
  }
}

TEST_F(Hatching, ColoursOutsideOneTo255AreAskedAgain) {
  place(1, 10.0f, 10.0f);
  place(2, 10.0f, 20.0f);
  run(Entry::quad_hatch_command, "C", "1\n2\n1\n2\n1\n0\n0.5\n255.2\n-4\n254.5\n");
  int colour_asks = 0;
  for (const Ask& a : prompts.asks()) colour_asks += a.row == 117;
  EXPECT_EQ(colour_asks, 5);
  EXPECT_EQ(s.pen_colour, 254.5f);
  EXPECT_EQ(program.screen.draw_colour(), 254);  // half to even
  EXPECT_EQ(pixel(10, 15), 254);
}

// K-wise lines join edge 1-2 with edge 3-4, J-wise lines edge 1-3 with edge 2-4: on a plane
// 1200 wide and 600 high, 301 K lines stand at every fourth column, 301 J lines lie on every
// second row.
TEST_F(Hatching, KAndJHatchOnePlaneInCrossingDirections) {
  rectangle_plane(3, 0.0f, 0.0f, 1200.0f, 600.0f);
  EXPECT_EQ(run(Entry::plane_hatch_command, "K", "3\n40\n"), Entry::enhance_entry);
  EXPECT_EQ(prompts.asks(),
            (std::vector<Ask>{{111, "Plane number ? "}, {117, "COLOR (1-255 ONLY) ? "}}));
  EXPECT_EQ(s.hatch_plane, 3);
  EXPECT_EQ(s.fill_line_count, 300);
  for (int x = 0; x <= 1210; ++x) {
    const int expected = (x % 4 == 0 && x <= 1200) ? 40 : 0;
    ASSERT_EQ(pixel(x, 1), expected) << x;
    ASSERT_EQ(pixel(x, 599), expected) << x;
  }
  EXPECT_EQ(pixel(0, 601), 0);

  program.screen.new_image();
  program.screen.set_clip_rectangle(0, 0, 1360, 1020);
  run(Entry::plane_hatch_command, "j", "3\n41\n");
  for (int y = 0; y <= 610; ++y) {
    const int expected = (y % 2 == 0 && y <= 600) ? 41 : 0;
    ASSERT_EQ(pixel(1, y), expected) << y;
    ASSERT_EQ(pixel(1199, y), expected) << y;
  }
  EXPECT_EQ(pixel(1201, 0), 0);
  EXPECT_EQ(s.edge_a_from, 13);
  EXPECT_EQ(s.edge_a_to, 15);
  EXPECT_EQ(s.edge_b_from, 14);
  EXPECT_EQ(s.edge_b_to, 16);
}

TEST_F(Hatching, EachPlaneKeywordHasItsCountAndDirection) {
  struct Case {
    const char* keyword;
    float lines;
    bool k_wise;
  };
  const Case cases[] = {{"K", 300, true},  {"k1", 1200, true},  {"K2", 4800, true},
                        {"j", 300, false}, {"J1", 1200, false}, {"j2", 4800, false}};
  // Corners far apart on the screen so that each line count leaves its own last step.
  rectangle_plane(1, 0.0f, 0.0f, 4800.0f, 4800.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    run(Entry::plane_hatch_command, c.keyword, "1\n5\n");
    EXPECT_EQ(s.fill_line_count, c.lines);
    EXPECT_EQ(s.division_step, c.lines);
    EXPECT_EQ(s.edge_a_to, c.k_wise ? 6 : 7);
    EXPECT_EQ(s.edge_b_from, c.k_wise ? 7 : 6);
    // The second line lies 4800 / lines from the first edge, across the first direction.
    EXPECT_EQ(pixel(c.k_wise ? 4800 / static_cast<int>(c.lines) : 500,
                    c.k_wise ? 500 : 4800 / static_cast<int>(c.lines)),
              5);
  }
}

TEST_F(Hatching, APlaneNumberOutsideTheTableTakesTheArmedPathBeforeTheColour) {
  rectangle_plane(1, 0.0f, 0.0f, 100.0f, 100.0f);
  program.errors.error_handler_index = 1;
  try {
    run(Entry::plane_hatch_command, "K", "802\n5\n");
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.number, 9);
  }
  EXPECT_EQ(prompts.asks(), (std::vector<Ask>{{111, "Plane number ? "}}));
  EXPECT_EQ(drawn_pixels(), 0);
}

// "HP": 501 lines of the first direction in 255 (on a plane 1000 wide, every second column),
// then the outline in 251, and 255 current again.
TEST_F(Hatching, PlaneFillHatchesOneDirectionAndOutlines) {
  rectangle_plane(12, 100.0f, 200.0f, 1100.0f, 400.0f);
  EXPECT_EQ(run(Entry::plane_fill_command, "HP", "12\n"), Entry::enhance_entry);
  EXPECT_EQ(prompts.asks(), (std::vector<Ask>{{111, "Plane number ? "}}));
  EXPECT_EQ(panel(111), std::string(30, ' '));
  EXPECT_EQ(s.plane_number, 12);
  EXPECT_EQ(s.fill_line_count, 500);
  EXPECT_EQ(s.division_step, 500);
  for (int x = 99; x <= 1101; ++x) {
    const int inside = (x == 100 || x == 1100)               ? 251
                       : (x > 100 && x < 1100 && x % 2 == 0) ? 255
                                                             : 0;
    ASSERT_EQ(pixel(x, 300), inside) << x;
    ASSERT_EQ(pixel(x, 200), x >= 100 && x <= 1100 ? 251 : 0) << x;
    ASSERT_EQ(pixel(x, 400), x >= 100 && x <= 1100 ? 251 : 0) << x;
  }
  EXPECT_EQ(pixel(300, 199), 0);
  EXPECT_EQ(pixel(300, 401), 0);
  EXPECT_EQ(program.screen.draw_colour(), 255);
}

// Ten planes side by side, each 60 pixels square: the colour of each after a range hatch.
class RangeHatching : public HatchingTest {
 protected:
  RangeHatching() {
    for (int plane = 1; plane <= 10; ++plane) {
      const auto left = static_cast<float>(100 * plane);
      rectangle_plane(plane, left, 100.0f, left + 60.0f, 160.0f);
    }
    program.errors.error_handler_index = 1;  // a model was loaded: its path is armed
  }
  std::vector<int> plane_colours() const {
    std::vector<int> colours;
    for (int plane = 1; plane <= 10; ++plane) colours.push_back(pixel(100 * plane + 30, 130));
    return colours;
  }
};

TEST_F(RangeHatching, ColoursStepFromPlaneToPlane) {
  struct Case {
    const char* keyword;
    const char* answers;  // first, last, step, start colour, colour step
    std::vector<int> colours;
    int error;  // 0 when the range ran to its end
  };
  const Case cases[] = {
      {"SK", "1\n10\n1\n250\n2\n", {251, 253, 255, 0, 0, 0, 0, 0, 0, 0}, 5},
      {"SK", "1\n6\n1\n255\n1\n", {255, 255, 255, 255, 255, 255, 0, 0, 0, 0}, 0},
      {"sk", "1\n10\n1\n5\n-2\n", {4, 2, 1, 0, 0, 0, 0, 0, 0, 0}, 5},
      {"SJ", "2\n9\n3\n7\n0\n", {0, 7, 0, 0, 7, 0, 0, 7, 0, 0}, 0},
      {"sj", "1\n4\n1\n0\n0\n", {1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, 0},
      {"SK", "1\n3\n1\n1\n-1\n", {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"SK", "10\n1\n-3\n100\n1\n", {103, 0, 0, 102, 0, 0, 101, 0, 0, 100}, 0},
      {"SK", "5\n4\n1\n100\n1\n", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"SK", "4\n5\n-1\n100\n1\n", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {"SK", "1\n10\n1\n254.5\n1\n", {254, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keyword) + " " + c.answers);
    program.screen.new_image();
    program.screen.set_clip_rectangle(0, 0, 1360, 1020);
    prompts.clear();
    int error = 0;
    try {
      EXPECT_EQ(run(Entry::range_hatch_command, c.keyword, c.answers), Entry::enhance_entry);
    } catch (const RunTimeError& e) {
      error = e.number;
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(plane_colours(), c.colours);
    EXPECT_EQ(prompts.asks(), (std::vector<Ask>{{111, "Start plane ? "},
                                                {113, "  End plane ? "},
                                                {115, "  Increment ? "},
                                                {117, "Start color ? "},
                                                {119, "  Color inc ? "}}));
  }
}

TEST_F(RangeHatching, SkAndSjDrawTheirOwnDirectionWith601Lines) {
  // One plane 1200 wide: K lines every second column, J lines on every row of its 60.
  rectangle_plane(1, 0.0f, 300.0f, 1200.0f, 360.0f);
  s.fill_line_count = 600;
  run(Entry::range_hatch_command, "SK", "1\n1\n1\n9\n1\n");
  EXPECT_EQ(s.division_step, 600);
  EXPECT_EQ(s.fill_line_count, 600);
  for (int x = 0; x <= 1200; ++x) ASSERT_EQ(pixel(x, 330), x % 2 == 0 ? 9 : 0) << x;

  program.screen.new_image();
  program.screen.set_clip_rectangle(0, 0, 1360, 1020);
  run(Entry::range_hatch_command, "SJ", "1\n1\n1\n9\n1\n");
  for (int x = 0; x <= 1200; ++x) ASSERT_EQ(pixel(x, 330), 9) << x;
  EXPECT_EQ(s.edge_a_to, 7);  // corner 3
}

// A plane step of 0, or one lost when added to the plane number, would hatch the first plane
// without end: it is hatched once.
TEST_F(RangeHatching, AStepThatLeavesThePlaneNumberUnchangedHatchesOnce) {
  const char* const answers[] = {"2\n8\n0\n50\n1\n", "2\n8\n1E-8\n50\n1\n", "8\n2\n-0\n50\n1\n",
                                 "3\n3\n0\n50\n1\n"};
  const std::vector<int> once_2 = {0, 50, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<int> none(10, 0);
  const std::vector<int> once_3 = {0, 0, 50, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<int>* expected[] = {&once_2, &once_2, &none, &once_3};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(answers[i]);
    program.screen.new_image();
    program.screen.set_clip_rectangle(0, 0, 1360, 1020);
    Deadline deadline(20);
    EXPECT_EQ(run(Entry::range_hatch_command, "SK", answers[i]), Entry::enhance_entry);
    EXPECT_EQ(plane_colours(), *expected[i]);
  }
}

// A step far below 1 visits each plane of the range a million times: the visits that would
// hatch the same plane in the same colour again change nothing and are skipped, so the range
// ends at once with the picture and the values of a step of 1.
TEST_F(RangeHatching, ATinyStepDrawsWhatAStepOfOneDrawsAndEndsAtOnce) {
  // The drawing area only: the panel shows the answers as typed.
  const auto drawing_area = [this] {
    std::vector<int> out;
    for (int y = 0; y <= 1020; ++y) {
      for (int x = 0; x <= 1360; ++x) out.push_back(pixel(x, y));
    }
    return out;
  };
  run(Entry::range_hatch_command, "SK", "2\n5\n1\n50\n0\n");
  const std::vector<int> by_one = drawing_area();
  const std::vector<float> values_by_one = {s.division_step, s.hatch_x1,  s.hatch_y1,
                                            s.hatch_x2,      s.hatch_y2,  s.edge_a_from,
                                            s.edge_a_to,     s.edge_b_to, s.pen_colour};
  ASSERT_EQ(plane_colours(), (std::vector<int>{0, 50, 50, 50, 50, 0, 0, 0, 0, 0}));

  program.screen.new_image();
  program.screen.set_clip_rectangle(0, 0, 1360, 1020);
  s.division_step = -5;
  Deadline deadline(20);
  run(Entry::range_hatch_command, "SK", "2\n5\n1E-6\n50\n0\n");
  EXPECT_TRUE(drawing_area() == by_one);
  EXPECT_EQ((std::vector<float>{s.division_step, s.hatch_x1, s.hatch_y1, s.hatch_x2, s.hatch_y2,
                                s.edge_a_from, s.edge_a_to, s.edge_b_to, s.pen_colour}),
            values_by_one);
}

// Without an armed path the error box answers for the refused colour, once within the command,
// and the range goes on in the colour that stayed current.
TEST_F(RangeHatching, WithTheErrorBoxARefusedColourIsAskedOnceAndTheRangeEnds) {
  program.errors.error_handler_index = 0;
  run(Entry::range_hatch_command, "SK", "1\n5\n1\n254\n1\n");
  EXPECT_TRUE(backend.boxes.empty());
  EXPECT_EQ(plane_colours(), (std::vector<int>{254, 255, 255, 255, 255, 0, 0, 0, 0, 0}));

  run(Entry::range_hatch_command, "SK", "1\n4\n1\n250\n3\n");
  EXPECT_EQ(backend.boxes, std::vector<int>{5});
  EXPECT_EQ(plane_colours(), (std::vector<int>{252, 255, 255, 255, 255, 0, 0, 0, 0, 0}));
}

// The measured cases: "K2", "J2" and "SK" on planes covering the drawing area (and one reaching
// far beyond it) give the same pixels with the fill's shortcuts and line by line.
TEST(HatchingFillModes, ShortcutsOnTheDrawingAreaDrawWhatTheLinesDraw) {
  // Line by line, with the shortcuts on one thread, with them in bands on three.
  expect_same_as_plain([](const FillMode& mode) {
    HatchingRig rig(mode);
    rig.rectangle_plane(1, 0.0f, 0.0f, 1360.0f, 1020.0f);
    rig.rectangle_plane(2, -3000.5f, 17.25f, 4000.0f, 1900.0f);
    rig.rectangle_plane(3, 1360.0f, 0.0f, 0.0f, 1020.0f);
    rig.program.screen.new_image();
    rig.program.screen.set_clip_rectangle(0, 0, 1360, 1020);
    rig.run(Entry::plane_hatch_command, "K2", "1\n40\n");
    rig.run(Entry::plane_hatch_command, "J2", "2\n41\n");
    rig.run(Entry::range_hatch_command, "SK", "1\n3\n1\n50\n3\n");
    rig.run(Entry::range_hatch_command, "SJ", "3\n1\n-1\n60\n-2\n");
    return outcome_of(rig.program, rig.backend.boxes);
  });
}

TEST_F(Hatching, EdgeHatchWritesTheLastLineAndDrawsNothingForNoCount) {
  place(1, 0.0f, 0.0f);
  place(2, 100.0f, 0.0f);
  place(3, 0.0f, 50.0f);
  place(4, 100.0f, 50.0f);
  program.screen.set_draw_colour(3);
  for (float n : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    edge_hatch(program, {1, 2, 3, 4}, n);
    EXPECT_EQ(drawn_pixels(), 0) << n;
  }
  edge_hatch(program, {1, 2, 3, 4}, 4);
  EXPECT_EQ(s.division_step, 4);
  EXPECT_EQ(s.hatch_x1, 100);
  EXPECT_EQ(s.hatch_y1, 0);
  EXPECT_EQ(s.hatch_x2, 100);
  EXPECT_EQ(s.hatch_y2, 50);
  for (int x : {0, 25, 50, 75, 100}) EXPECT_EQ(pixel(x, 20), 3) << x;
  EXPECT_EQ(drawn_pixels(), 5 * 51);
}

}  // namespace
}  // namespace velmor::test
