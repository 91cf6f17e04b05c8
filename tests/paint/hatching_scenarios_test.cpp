// The hatching commands and the plane show from the Enhance menu, as key scripts on the
// shipped working directory: a sample loaded, the command typed at the menu with its answers,
// and the menu shown again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/headless_session.h"
#include "paint/hatching_rig.h"
#include "platform/rounding.h"
#include "support/same_as_plain.h"

namespace velmor {
namespace {

const char* const shipped = VELMOR_SOURCE_DIR;

std::string panel(const HeadlessSession& s, int row) {
  return s.program.screen.text_row(row).substr(171, 30);
}

void expect_enhance_menu_waiting(const HeadlessSession& s) {
  EXPECT_EQ(panel(s, 60), "Enhance menu                  ");
  EXPECT_EQ(panel(s, 90).substr(0, 2), "? ");
  for (int row = 100; row <= 122; ++row) EXPECT_EQ(panel(s, row), std::string(30, ' ')) << row;
}

int count_colour(const HeadlessSession& s, int colour) {
  int n = 0;
  for (int y = 0; y <= 1020; ++y) {
    for (int x = 0; x <= 1360; ++x) n += s.program.screen.pixel(x, y) == colour;
  }
  return n;
}

// The pixel at the mean of a plane's four stored corner positions (inside a convex plane).
int centre_pixel(HeadlessSession& s, int plane) {
  Store& st = s.program.store;
  const float corners[] = {st.plane_corner_1[plane], st.plane_corner_2[plane],
                           st.plane_corner_3[plane], st.plane_corner_4[plane]};
  double x = 0, y = 0;
  for (float c : corners) {
    x += st.point_screen_x[c];
    y += st.point_screen_y[c];
  }
  const auto px = round_to_int(x / 4, 0, 1360), py = round_to_int(y / 4, 0, 1020);
  if (!px || !py) return -1;
  return s.program.screen.pixel(static_cast<int>(*px), static_cast<int>(*py));
}

std::vector<float> plane_colours(const Store& s) {
  std::vector<float> colours;
  for (int i = 0; i <= 801; ++i) colours.push_back(s.plane_colour.raw(i));
  return colours;
}

const std::string load_s1 = "G\nS\n1\nEN\n";

// The hatching commands draw on the picture only: the model's colours stay as loaded.
TEST(HatchingScenario, HatchingCommandsFromTheMenuLeaveTheModelAlone) {
  HeadlessSession loaded(shipped, load_s1);
  ASSERT_EQ(loaded.run(), RunEnd::script_used_up);
  const std::vector<float> colours = plane_colours(loaded.program.store);

  struct Case {
    const char* keys;
    int colour;  // drawn by the command
    int plane;   // whose centre it covers, 0 for none checked
  };
  const Case cases[] = {
      {"K2\n1\n30\n", 30, 1},
      {"j2\n2\n31\n", 31, 2},
      {"C\n1\n3\n2\n4\n2000\n32\n", 32, 1},
      {"SK\n201\n206\n1\n100\n0\n", 100, 0},
      {"sj\n1\n800\n1\n101\n0\n", 101, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessSession s(shipped, load_s1 + c.keys);
    ASSERT_EQ(s.run(), RunEnd::script_used_up);
    expect_enhance_menu_waiting(s);
    EXPECT_GT(count_colour(s, c.colour), 0);
    if (c.plane != 0) {
      EXPECT_EQ(centre_pixel(s, c.plane), c.colour);
    }
    EXPECT_EQ(plane_colours(s.program.store), colours);
  }
}

TEST(HatchingScenario, RangeHatchingOfEveryPlaneOfEachSample) {
  for (const char* type : {"S", "AX", "X8", "CY", "MZ"}) {
    SCOPED_TRACE(type);
    HeadlessSession s(shipped, std::string("G\n") + type + "\n1\nEN\nSK\n1\n800\n1\n10\n1\n");
    ASSERT_EQ(s.run(), RunEnd::script_used_up);
    expect_enhance_menu_waiting(s);
    EXPECT_EQ(s.program.store.work_plane, 801);  // the first number past the range
    EXPECT_EQ(s.program.store.pen_colour, 255);  // 10, 11, ... then 255 from plane 246 on
    EXPECT_EQ(s.program.store.fill_line_count, 600);
  }
}

TEST(HatchingScenario, PlaneFillAndPlaneShowFromTheMenu) {
  HeadlessSession s(shipped, load_s1 + "HP\n2\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_enhance_menu_waiting(s);
  EXPECT_EQ(centre_pixel(s, 2), 255);
  EXPECT_GT(count_colour(s, 251), 0);

  // Plane 204 is a side (face 4, no turn) lit as the darker face 4 of S-1's LIGHTDARK: 4, 2, and
  // numbered above 200: one index down at every show. Plane 2 (face 2, the lighter one) below
  // 201 steps down and up again.
  HeadlessSession show(shipped, load_s1 + "PP\n204\npp\n204\nPP\n2\n");
  ASSERT_EQ(show.run(), RunEnd::script_used_up);
  expect_enhance_menu_waiting(show);
  const Store& st = show.program.store;
  EXPECT_EQ(st.plane_colour.raw(204), 244);
  EXPECT_EQ(st.plane_lit_face.raw(204), 4);
  EXPECT_EQ(st.plane_colour.raw(2), 40);
  EXPECT_EQ(st.plane_lit_face.raw(2), 2);
  EXPECT_EQ(centre_pixel(show, 2), 40);
  EXPECT_GT(count_colour(show, 244), 0);  // the second show's fill
  EXPECT_GT(count_colour(show, 245), 0);  // its grid lines (5 and 2 on plane 204)
  EXPECT_EQ(st.fill_line_count, 1800);
}

// The armed path of the loaded model takes the refused colour: its message, and the planes
// drawn before it stay on the picture until the path's redraw.
TEST(HatchingScenario, ARangeColourPast255EndsOnTheLoadersPath) {
  HeadlessSession s(shipped, load_s1 + "SK\n201\n206\n1\n250\n2\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  EXPECT_EQ(panel(s, 110).substr(0, 12), "unknow error");
  EXPECT_EQ(panel(s, 111).substr(0, 14), "press spacebar");
  EXPECT_EQ(s.program.store.work_plane, 204);
  EXPECT_EQ(s.program.store.pen_colour, 257);
  EXPECT_EQ(centre_pixel(s, 203), 255);
}

// Ranges that could never end by their step are hatched once from the menu too.
TEST(HatchingScenario, RangeStepsThatCannotMoveOnEndFromTheMenu) {
  for (const char* step : {"0", "1E-9"}) {
    SCOPED_TRACE(step);
    test::Deadline deadline(30);
    HeadlessSession s(shipped, load_s1 + "SK\n2\n800\n" + step + "\n60\n1\n");
    ASSERT_EQ(s.run(), RunEnd::script_used_up);
    expect_enhance_menu_waiting(s);
    EXPECT_EQ(s.program.store.work_plane, 2);
    EXPECT_EQ(centre_pixel(s, 2), 60);
  }
}

// Before any load no error path is armed and errors go to the error box. Within one command an
// error answered Yes is asked once: a range whose visits keep failing asks once and ends with
// the picture and values of answering Yes at every visit; a No still ends the program.
TEST(HatchingScenario, ARangeWhoseVisitsKeepFailingAsksOnce) {
  struct Case {
    const char* keys;
    int box;
    const char* same_as;  // the same picture and hatch values, without an error
  };
  const Case cases[] = {
      // From colour 257 on every visit is refused (error 5): all drawn in 255.
      {"SK\n1\n800\n0.01\n255\n2\n", 5, "SK\n1\n800\n1\n255\n0\n"},
      // Past the table every corner is refused (error 9) and reads plane 0's.
      {"SJ\n790\n100000\n1\n60\n0\n", 9, "SJ\n790\n801\n1\n60\n0\nSJ\n0\n0\n1\n60\n0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    test::Deadline deadline(60);
    HeadlessSession failing(shipped, std::string("EN\n") + c.keys, /*error_box_yes=*/true);
    ASSERT_EQ(failing.run(), RunEnd::script_used_up);
    expect_enhance_menu_waiting(failing);
    EXPECT_EQ(failing.backend.boxes_shown(), 1);
    EXPECT_EQ(failing.backend.last_boxes().front().substr(0, 2), std::to_string(c.box) + " ");

    HeadlessSession plain(shipped, std::string("EN\n") + c.same_as, /*error_box_yes=*/true);
    ASSERT_EQ(plain.run(), RunEnd::script_used_up);
    EXPECT_EQ(plain.backend.boxes_shown(), 0);
    EXPECT_TRUE(failing.program.screen.pixels() == plain.program.screen.pixels());
    const Store& a = failing.program.store;
    const Store& b = plain.program.store;
    EXPECT_EQ(a.edge_a_from, b.edge_a_from);
    EXPECT_EQ(a.edge_b_to, b.edge_b_to);
    EXPECT_EQ(a.division_step, b.division_step);
    EXPECT_EQ(a.hatch_x1, b.hatch_x1);
    EXPECT_EQ(a.hatch_y2, b.hatch_y2);

    HeadlessSession answered_no(shipped, std::string("EN\n") + c.keys, /*error_box_yes=*/false);
    EXPECT_EQ(answered_no.run(), RunEnd::program_end);
    EXPECT_EQ(answered_no.backend.boxes_shown(), 1);
  }
}

// The fill's shortcuts (repeated lines left out, bands on threads) against the line-by-line
// drawing: every command on shipped samples of each family leaves the same pixels and values.
TEST(HatchingScenario, ShortcutsDrawWhatTheLineByLineHatchDraws) {
  const std::string commands =
      "K2\n1\n30\nJ2\n2\n31\nC\n1\n2\n3\n4\n777.5\n32\nSK\n1\n800\n7\n10\n1\n"
      "sj\n800\n1\n-37\n200\n-1\nHP\n3\nPP\n5\n";
  for (const char* type : {"S", "X8", "CX", "MZ"}) {
    SCOPED_TRACE(type);
    const std::string keys = std::string("G\n") + type + "\n1\nEN\n" + commands;
    test::expect_same_as_plain(
        [&](const FillMode& mode) {
          HeadlessSession s(shipped, keys, false, mode);
          s.run();
          EXPECT_EQ(s.program.store.work_plane, -14) << "the SJ range ran to its end";
          return test::outcome_of(s.program);
        },
        {FillMode{true, 2, 0}});
  }
}

}  // namespace
}  // namespace velmor
