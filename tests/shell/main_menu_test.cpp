// The Main menu entries and its keywords, driven one entry at a time.
#include <gtest/gtest.h>

#include "entry_functions.h"
#include "shell/main_commands.h"
#include "shell_test_support.h"

namespace velmor::shell_test {
namespace {

using MainMenu = ShellTest;

// Sets all five pass and shading flags to 1, so a test can see which ones the code clears.
void set_all_pass_flags(Store& s) {
  s.sa_pass_flag = s.sa_shading_applied = s.ca_pass_flag = 1;
  s.mpa_pass_flag = s.mpa_shading_applied = 1;
}

// main_menu_return takes its view values and returns to main_menu, which fills status rows 123 to
// 125. Magnification is scaled by 0.1, so 25 shows as 2.5. The editor recompute mark and all five
// flags are cleared.
TEST_F(MainMenu, StatusRowsShowTheViewTakenAtTheReturn) {
  s.saved_perspective_x = 100;
  s.saved_perspective_y = 200;
  s.saved_perspective_z = 300;
  s.magnification = 25;
  s.editor_view_recomputed = 1;
  set_all_pass_flags(s);
  EXPECT_EQ(main_menu_return(p), Entry::main_menu);
  EXPECT_EQ(main_menu(p), Entry::main_menu_redisplay);

  EXPECT_EQ(panel(p.screen, 123), padded("P  100    200    300 "));
  EXPECT_EQ(panel(p.screen, 124), padded("F  0    0    0 "));
  EXPECT_EQ(panel(p.screen, 125), padded("M  2.5 "));
  EXPECT_EQ(p.screen.draw_colour(), 255);
  EXPECT_FLOAT_EQ(s.editor_magnification, 2.5f);
  EXPECT_EQ(s.editor_view_recomputed, 0);
  for (float flag : {s.sa_pass_flag, s.sa_shading_applied, s.ca_pass_flag, s.mpa_pass_flag,
                     s.mpa_shading_applied}) {
    EXPECT_EQ(flag, 0);
  }
}

// The P row is the saved perspective plus the focal point at the time of the return: 100 + 1.5 =
// 101.5, 200 - 2 = 198 and -0.25 + 0 = -.25. Numbers below 1 are printed without a leading zero.
TEST_F(MainMenu, PerspectiveRowAddsTheFocalPointWhileTheFocalRowIsCurrent) {
  s.focal_point_x = 1.5f;
  s.focal_point_y = -2;
  s.focal_point_z = 0;
  s.saved_perspective_x = 100;
  s.saved_perspective_y = 200;
  s.saved_perspective_z = -0.25f;
  s.magnification = 3;
  main_menu_return(p);
  s.focal_point_x = 7;  // changed after the return: only the F row follows
  main_menu(p);
  EXPECT_EQ(panel(p.screen, 123), padded("P  101.5    198   -.25 "));
  EXPECT_EQ(panel(p.screen, 124), padded("F  7   -2    0 "));
  // 0.1 x 3 formed in double and stored once as single.
  EXPECT_EQ(s.status_magnification, static_cast<float>(0.3));
  EXPECT_EQ(panel(p.screen, 125), padded("M  .3 "));
}

// main_menu_redisplay shows the menu rows, reads the answer into command_string, blanks row 106
// and returns itself.
TEST_F(MainMenu, MenuRowsAreShownAndThePromptRowBlankedAfterTheAnswer) {
  backend.type("xyz\n");
  EXPECT_EQ(main_menu_redisplay(p), Entry::main_menu_redisplay);
  EXPECT_EQ(s.command_string, "xyz");
  EXPECT_EQ(panel(p.screen, 90), "Main menu                     ");
  EXPECT_EQ(panel(p.screen, 96), padded("fc: xf xz yf yz zf zz "));
  EXPECT_EQ(panel(p.screen, 98), padded("1 2 3 4 5 6"));
  EXPECT_EQ(panel(p.screen, 102), padded("SA  MPA  CA"));
  EXPECT_EQ(panel(p.screen, 104), padded("A  CV  SH  GP  G  EN  QT"));
  EXPECT_EQ(panel(p.screen, 106), padded(""));
}

TEST_F(MainMenu, PromptShowsTheAnswerBehindTheQuestionMarkWhileTyping) {
  backend.type("CV");
  EXPECT_THROW(main_menu_redisplay(p), ProgramEnd);  // no Enter: waits for ever
  EXPECT_EQ(panel(p.screen, 106), padded("? CV"));
}

// A keyword is taken in all upper or all lower case only; mixed case, unknown text and the empty
// answer lead back to main_menu_redisplay. FC and CV share coordinate_restore, and GP goes through
// enhance_dispatch.
TEST_F(MainMenu, KeywordsLeadToTheirEntries) {
  struct Case {
    const char* typed;
    Entry next;
  };
  const Case cases[] = {
      {"Cls", Entry::main_menu_redisplay}, {"mPa", Entry::main_menu_redisplay},
      {"Fc", Entry::main_menu_redisplay},  {"xyz", Entry::main_menu_redisplay},
      {"", Entry::main_menu_redisplay},    {"CLS", Entry::main_menu_return},
      {"cls", Entry::main_menu_return},    {"FILL", Entry::main_menu_return},
      {"fill", Entry::main_menu_return},   {"FC", Entry::coordinate_restore},
      {"cv", Entry::coordinate_restore},   {"G", Entry::load_command},
      {"g", Entry::load_command},          {"EN", Entry::enhance_entry},
      {"gp", Entry::enhance_dispatch},     {"a", Entry::view_editor_entry},
  };
  for (const Case& c : cases) {
    s.command_string = c.typed;
    EXPECT_EQ(main_keyword_dispatch(p), c.next) << '"' << c.typed << '"';
  }
}

// Both keywords clear perspective_relative_flag. FC also sets preset_view_mode to 1, while CV
// keeps whichever mode was there, 0 or 1.
TEST_F(MainMenu, FcAsksForAStoredViewAndCvKeepsThePresetMode) {
  s.perspective_relative_flag = 1;
  s.command_string = "FC";
  main_keyword_dispatch(p);
  EXPECT_EQ(s.perspective_relative_flag, 0);
  EXPECT_EQ(s.preset_view_mode, 1);

  for (float mode : {0.0f, 1.0f}) {
    s.perspective_relative_flag = 1;
    s.preset_view_mode = mode;
    s.command_string = "cv";
    main_keyword_dispatch(p);
    EXPECT_EQ(s.perspective_relative_flag, 0);
    EXPECT_EQ(s.preset_view_mode, mode);
  }
}

// A sets none of the three pass flags, and SA, CA and MPA each set only their own. Both shading
// flags are cleared in every case.
TEST_F(MainMenu, ViewEditorKeywordsSetAtMostOnePassFlag) {
  struct Case {
    const char* typed;
    float sa, ca, mpa;
  };
  const Case cases[] = {{"A", 0, 0, 0},  {"a", 0, 0, 0},   {"SA", 1, 0, 0},
                        {"ca", 0, 1, 0}, {"MPA", 0, 0, 1}, {"mpa", 0, 0, 1}};
  for (const Case& c : cases) {
    set_all_pass_flags(s);
    s.command_string = c.typed;
    main_keyword_dispatch(p);
    EXPECT_EQ(s.sa_pass_flag, c.sa) << c.typed;
    EXPECT_EQ(s.ca_pass_flag, c.ca) << c.typed;
    EXPECT_EQ(s.mpa_pass_flag, c.mpa) << c.typed;
    EXPECT_EQ(s.sa_shading_applied, 0) << c.typed;
    EXPECT_EQ(s.mpa_shading_applied, 0) << c.typed;
  }
}

// GP from the Main menu records caller 1, while the Enhance GP records 2.
TEST_F(MainMenu, GpRecordsTheMainMenuAsPaletteCaller) {
  s.palette_caller = 2;
  s.command_string = "GP";
  main_keyword_dispatch(p);
  EXPECT_EQ(s.palette_caller, 1);
}

TEST_F(MainMenu, ClsAndFillFillTheDrawingAreaAndLeaveItClipped) {
  struct Case {
    const char* typed;
    float background, fill;
    int expected;
  };
  // The colour is rounded half to even.
  const Case cases[] = {
      {"CLS", 9, 4, 9}, {"cls", 8.5f, 4, 8}, {"FILL", 9, 4, 4}, {"fill", 1, 6.5f, 6}};
  for (const Case& c : cases) {
    p.screen.new_image();
    s.background_colour = c.background;
    s.view_fill_colour = c.fill;
    s.command_string = c.typed;
    EXPECT_EQ(main_keyword_dispatch(p), Entry::main_menu_return);
    EXPECT_EQ(p.screen.pixel(0, 0), c.expected) << c.typed;
    EXPECT_EQ(p.screen.pixel(1360, 1020), c.expected) << c.typed;
    // The fill stops at x 1360 and y 1020, so the pixels just beyond keep 0, and the clip is left
    // at those same bounds.
    EXPECT_EQ(p.screen.pixel(1361, 500), 0) << c.typed;
    EXPECT_EQ(p.screen.pixel(500, 1021), 0) << c.typed;
    const ClipRect clip = p.screen.clip_rectangle();
    EXPECT_EQ(clip.x0, 0);
    EXPECT_EQ(clip.y0, 0);
    EXPECT_EQ(clip.x1, 1360);
    EXPECT_EQ(clip.y1, 1020);
  }
}

// SH reads a vertical step and then a horizontal step and adds them to the pans: y 3 + 10 = 13 and
// x 4 - 5 = -1. It clears the area so pixel 100,100 is 0, blanks both prompt rows and goes to
// drawing_pass. A second call adds again, giving 23 and -6.
TEST_F(MainMenu, ScreenShiftAddsToThePansClearsTheAreaAndDrawsAgain) {
  s.screen_pan_y = 3;
  s.screen_pan_x = 4;
  p.screen.set_clip_rectangle(0, 0, 1360, 1020, 7);
  backend.type("SH\n10\n-5\n");
  EXPECT_EQ(main_menu_redisplay(p), Entry::drawing_pass);
  EXPECT_EQ(s.pan_step_vertical, 10);
  EXPECT_EQ(s.pan_step_horizontal, -5);
  EXPECT_EQ(s.screen_pan_y, 13);
  EXPECT_EQ(s.screen_pan_x, -1);
  EXPECT_EQ(p.screen.pixel(100, 100), 0);
  EXPECT_EQ(panel(p.screen, 111), padded(""));
  EXPECT_EQ(panel(p.screen, 113), padded(""));

  backend.type("10\n-5\n");
  screen_shift_command(p);
  EXPECT_EQ(s.screen_pan_y, 23);
  EXPECT_EQ(s.screen_pan_x, -6);
}

// The second answer is never finished, so both prompts stay visible, with two leading spaces
// before "VERTICAL?".
TEST_F(MainMenu, ScreenShiftPromptsAtRows111And113) {
  backend.type("12\n3");  // the second answer is never finished
  EXPECT_THROW(screen_shift_command(p), ProgramEnd);
  EXPECT_EQ(panel(p.screen, 111), padded("  VERTICAL? 12"));
  EXPECT_EQ(panel(p.screen, 113), padded("HORIZONTAL? 3"));
}

// QT shows "Press any key to continue" on row 127, waits for the space and then ends the program
// with ProgramEnd.
TEST_F(MainMenu, QtEndsTheProgram) {
  backend.type_while_waiting(" ");
  s.command_string = "qt";
  EXPECT_THROW(main_keyword_dispatch(p), ProgramEnd);
  EXPECT_EQ(p.screen.text_row(127).substr(0, 25), "Press any key to continue");
}

}  // namespace
}  // namespace velmor::shell_test
