// The shell in the running program: key scripts through the headless driver on the fixture
// working directory tests/fixtures/shell (a slanted view of the built-in axis marker and a square
// model S-1).
#include <gtest/gtest.h>

#include <string>

#include "app/headless_session.h"
#include "support/screen_reading.h"

namespace velmor {
namespace {

using test::drawing_area;
using test::padded;
using test::panel;

// Every session below starts in this directory; the name is joined at compile time to a directory
// given as a definition.
const char* const fixture = VELMOR_FIXTURES_DIR "/shell";

// Pixels of the drawing area that are not the fill colour.
int drawn_pixels(const HeadlessSession& s, int fill) {
  int n = 0;
  // Both bounds are inclusive, so 1021 rows of 1361 pixels are compared with the fill colour; 0
  // means the whole area is that colour.
  for (int y = 0; y <= 1020; ++y) {
    for (int x = 0; x <= 1360; ++x) n += s.program.screen.pixel(x, y) != fill;
  }
  return n;
}

void expect_main_menu_waiting(const HeadlessSession& s) {
  // Rows 90 to 106 show the menu's title, its keywords and the prompt; rows 110 and 111 must be
  // blank, which shows that no error message was left behind.
  EXPECT_EQ(panel(s, 90), "Main menu                     ");
  EXPECT_EQ(panel(s, 104), padded("A  CV  SH  GP  G  EN  QT"));
  EXPECT_EQ(panel(s, 106).substr(0, 2), "? ");
  EXPECT_EQ(panel(s, 110), padded(""));
  EXPECT_EQ(panel(s, 111), padded(""));
}

TEST(ShellScenario, StartUpEndsAtTheMainMenuWithTheStatusRows) {
  // An empty script lets start-up run until it asks for a key, so the run ends with the keys used
  // up rather than at the program's end.
  HeadlessSession s(fixture, "");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_main_menu_waiting(s);
  // The P, F and M values come from the fixture's view, read at start-up.
  EXPECT_EQ(panel(s, 123), padded("P  150   -250    300 "));
  EXPECT_EQ(panel(s, 124).substr(0, 13), "F  30    30  ");
  EXPECT_EQ(panel(s, 125), padded("M  1 "));
  EXPECT_GT(drawn_pixels(s, 1), 0);
}

TEST(ShellScenario, StatusRowsOfAPerspectivePointRelativeToTheFocalPoint) {
  HeadlessSession s(fixture, "");
  Store& st = s.program.store;
  st.saved_perspective_x = 100;
  st.saved_perspective_y = 200;
  st.saved_perspective_z = 300;
  st.magnification = 25;
  // Entering at the main menu's return shows the values already in the store; nothing else has to
  // run first.
  ASSERT_EQ(s.run(Entry::main_menu_return), RunEnd::script_used_up);
  const std::string grid = s.text_grid();
  // The text grid is 203 characters to a row and counts rows from 0, so grid row 122 at column 171
  // holds what panel row 123 gives.
  EXPECT_EQ(grid.substr(122 * 203 + 171, 21), "P  100    200    300 ");
  // A stored magnification of 25 is shown as 2.5.
  EXPECT_EQ(grid.substr(124 * 203 + 171, 7), "M  2.5 ");
  EXPECT_EQ(panel(s, 123), padded("P  100    200    300 "));
  EXPECT_EQ(panel(s, 125), padded("M  2.5 "));
}

TEST(ShellScenario, UnknownKeywordsAndWrongCaseChangeNothing) {
  HeadlessSession baseline(fixture, "");
  baseline.run();
  // A keyword in mixed case is ignored, and so are unknown words and a bare Enter: the pixels
  // match the baseline and mpa does not set its flag.
  HeadlessSession s(fixture, "Cls\nmPa\nFc\nsH\nxyz\n\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_main_menu_waiting(s);
  EXPECT_EQ(s.program.screen.pixels(), baseline.program.screen.pixels());
  EXPECT_EQ(s.program.store.mpa_pass_flag, 0);

  // The all-lower-case cls is accepted and clears the drawing area.
  HeadlessSession cls(fixture, "cls\n");
  ASSERT_EQ(cls.run(), RunEnd::script_used_up);
  EXPECT_EQ(drawn_pixels(cls, 1), 0);
  expect_main_menu_waiting(cls);
}

TEST(ShellScenario, ScreenShiftRedrawsThePictureShifted) {
  HeadlessSession baseline(fixture, "");
  baseline.run();
  HeadlessSession s(fixture, "SH\n10\n-5\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_main_menu_waiting(s);
  const Store& before = baseline.program.store;
  const Store& after = s.program.store;
  // The first answer goes to the vertical pan and the second to the horizontal one: a vertical pan
  // of +10 moves each point up by 10 pixels, and a horizontal pan of -5 moves it 5 left.
  EXPECT_EQ(after.screen_pan_y, before.screen_pan_y + 10);
  EXPECT_EQ(after.screen_pan_x, before.screen_pan_x - 5);
  EXPECT_NE(s.program.screen.pixels(), baseline.program.screen.pixels());
  // The same number of drawn pixels shows that the picture moved but was not clipped.
  EXPECT_EQ(drawn_pixels(s, 1), drawn_pixels(baseline, 1));
  // Every end of the axis marker moved 5 pixels left and 10 up.
  for (int i = 1; i <= 16; ++i) {
    // Points 1 to 16 are the built-in marker's, since no model was loaded.
    EXPECT_NEAR(after.point_screen_x.raw(i), before.point_screen_x.raw(i) - 5, 1e-3) << i;
    EXPECT_NEAR(after.point_screen_y.raw(i), before.point_screen_y.raw(i) - 10, 1e-3) << i;
  }
}

TEST(ShellScenario, LoadPromptsCanBeLeftWithE) {
  // Q is not a type, so the type prompt is asked again, and e leaves it; the store keeps the e
  // that was typed.
  HeadlessSession s(fixture, "G\nQ\ne\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_main_menu_waiting(s);
  EXPECT_EQ(s.program.store.data_type, "e");

  HeadlessSession number(fixture, "G\nS\nE\n");
  ASSERT_EQ(number.run(), RunEnd::script_used_up);
  expect_main_menu_waiting(number);
  // E typed at the number prompt leaves without emptying the model.
  EXPECT_EQ(number.program.store.model_number, "E");
  EXPECT_EQ(number.program.store.point_block_1_count, 16) << "the built-in model stays";
}

TEST(ShellScenario, ALoadFromTheMainMenuEndsAtTheMainMenu) {
  HeadlessSession s(fixture, "G\nS\n1\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_main_menu_waiting(s);
  // Model S-1 has 4 points.
  EXPECT_EQ(s.program.store.point_block_1_count, 4);
  EXPECT_EQ(s.program.store.draw_mode, 0);
}

TEST(ShellScenario, AMissingModelFileShowsItsMessageUntilAKeyIsPressed) {
  HeadlessSession waiting(fixture, "G\nS\n404\n");
  ASSERT_EQ(waiting.run(), RunEnd::script_used_up);
  // Without a key after the message, the run stops with the message still shown and no error box.
  EXPECT_EQ(panel(waiting, 110), padded("file not found"));
  EXPECT_EQ(panel(waiting, 111), padded("press spacebar"));
  EXPECT_TRUE(waiting.backend.boxes_shown() == 0);

  // The x answers the press-spacebar message, and the program returns to the main menu.
  HeadlessSession s(fixture, "G\nS\n404\nx");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_main_menu_waiting(s);
  const Store& st = s.program.store;
  EXPECT_EQ(st.load_mode, 2);
  EXPECT_EQ(st.point_block_1_count, 0) << "the model was emptied before the file was opened";
  EXPECT_FALSE(s.program.files.is_open(2));
  EXPECT_FALSE(s.program.errors.path_running);
  EXPECT_EQ(s.program.errors.current_error_number, 0);
}

TEST(ShellScenario, AnErrorBeforeAnyLoadShowsTheErrorBoxNotThePanel) {
  // The answer 1E39 raises an error; with no load yet, it is reported in a box that the backend
  // answers yes.
  HeadlessSession s(fixture, "SH\n1E39\n0\n", /*error_box_yes=*/true);
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  ASSERT_EQ(s.backend.boxes_shown(), 1);
  EXPECT_NE(s.backend.last_boxes()[0].find("6"), std::string::npos);
  // The failed answer leaves the vertical step at 0.
  EXPECT_EQ(s.program.store.pan_step_vertical, 0);
  expect_main_menu_waiting(s);
}

TEST(ShellScenario, AnErrorInALaterCommandTakesTheLoadersPath) {
  // After a load, the same answer shows its message on the panel instead of in a box.
  HeadlessSession s(fixture, "G\nS\n1\nSH\n1E39\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  EXPECT_TRUE(s.backend.boxes_shown() == 0);
  EXPECT_EQ(panel(s, 110), padded("overflow"));
  // The message is printed over the prompt's answer, whose end still shows.
  EXPECT_EQ(panel(s, 111).substr(0, 14), "press spacebar");
}

TEST(ShellScenario, AHundredHandledErrorsLeaveTheStateOfOne) {
  std::string hundred;
  // Each round loads a missing model and answers its message with a space.
  for (int i = 0; i < 100; ++i) hundred += "G\nS\n404\n ";
  HeadlessSession one(fixture, "G\nS\n404\n ");
  ASSERT_EQ(one.run(), RunEnd::script_used_up);
  HeadlessSession s(fixture, hundred);
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_main_menu_waiting(s);
  // The text and pixels match those of a single round, so repeated errors leave nothing behind.
  EXPECT_EQ(s.text_grid(), one.text_grid());
  EXPECT_EQ(s.program.screen.pixels(), one.program.screen.pixels());
  EXPECT_EQ(s.program.store.error_redraw_pending, 0);
  EXPECT_FALSE(s.program.errors.path_running);
  EXPECT_TRUE(s.backend.boxes_shown() == 0);
}

// A palette entry whose blue component is above 63 fails every redraw.
void spoil_palette(HeadlessSession& s) {
  // 64 × 65536 puts 64 in the bits from 16 up, the blue component named above.
  s.program.store.palette_value[5] = 64.0f * 65536.0f;
}

TEST(ShellScenario, ARedrawThatFailsAgainEndsAtTheMainMenu) {
  // The load's redraw fails and so does the redraw of its error path: two messages, then the
  // menu reads "QT" instead of a third redraw failing.
  HeadlessSession s(fixture, "");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  spoil_palette(s);
  // The two spaces answer the two messages; then QT at the menu ends the program, and the last
  // space answers its closing prompt.
  s.add_keys("G\nS\n1\n  QT\n ");
  EXPECT_EQ(s.run(Entry::main_menu_redisplay), RunEnd::program_end);
  EXPECT_TRUE(s.backend.boxes_shown() == 0);
  EXPECT_EQ(s.program.store.error_redraw_pending, 0);

  // The next command that redraws fails once more and again ends at the menu.
  HeadlessSession again(fixture, "");
  ASSERT_EQ(again.run(), RunEnd::script_used_up);
  spoil_palette(again);
  // Each load fails twice and is answered with two spaces, yet the second load still leaves the
  // 4-point model in place.
  again.add_keys("G\nS\n1\n  G\nS\n1\n  ");
  ASSERT_EQ(again.run(Entry::main_menu_redisplay), RunEnd::script_used_up);
  expect_main_menu_waiting(again);
  EXPECT_EQ(again.program.store.point_block_1_count, 4);
}

TEST(ShellScenario, QtEndsTheProgram) {
  for (const char* script : {"QT\n ", "qt\n "}) {
    HeadlessSession s(fixture, script);
    EXPECT_EQ(s.run(), RunEnd::program_end) << script;
    // QT in either case ends the program, which shows this prompt on row 127; the trailing space
    // answers it.
    EXPECT_EQ(s.program.screen.text_row(127).substr(0, 25), "Press any key to continue");
  }
}

}  // namespace
}  // namespace velmor
