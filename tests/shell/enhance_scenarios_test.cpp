// The Enhance menu in the running program: key scripts through the headless driver on the
// shell fixture (the built-in axis marker, and a square model S-1 of one line group).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/headless_session.h"

namespace velmor {
namespace {

const char* const fixture = VELMOR_FIXTURES_DIR "/shell";

std::string panel(const HeadlessSession& s, int row) {
  return s.program.screen.text_row(row).substr(171, 30);
}
std::string padded(std::string_view text) {
  std::string s(text);
  s.resize(30, ' ');
  return s;
}

// The drawing area's pixels, row by row: the text panel (which shows the menus) left out.
std::vector<uint8_t> drawing_area(const HeadlessSession& s) {
  std::vector<uint8_t> out;
  for (int y = 0; y <= 1020; ++y) {
    for (int x = 0; x <= 1360; ++x) out.push_back(s.program.screen.pixel(x, y));
  }
  return out;
}

void expect_enhance_menu_waiting(const HeadlessSession& s) {
  EXPECT_EQ(panel(s, 60), "Enhance menu                  ");
  EXPECT_EQ(panel(s, 86), padded("CV CLS         QT"));
  EXPECT_EQ(panel(s, 90).substr(0, 2), "? ");
}

void expect_main_menu_waiting(const HeadlessSession& s) {
  EXPECT_EQ(panel(s, 90), "Main menu                     ");
  EXPECT_EQ(panel(s, 106).substr(0, 2), "? ");
}

TEST(EnhanceScenario, EnOpensTheMenuUnderTheMainMenusStatusRows) {
  HeadlessSession s(fixture, "EN\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_enhance_menu_waiting(s);
  EXPECT_EQ(panel(s, 64), padded("G     hide   -"));
  EXPECT_EQ(panel(s, 66), padded("hide"));
  EXPECT_EQ(panel(s, 123).substr(0, 3), "P  ");
  EXPECT_EQ(panel(s, 125), padded("M  1 "));

  HeadlessSession hide(fixture, "en\nH\n");
  ASSERT_EQ(hide.run(), RunEnd::script_used_up);
  EXPECT_EQ(panel(hide, 64), padded("G     Hide   -"));
  EXPECT_EQ(panel(hide, 66), padded("Hide"));
}

TEST(EnhanceScenario, AHiddenReloadEndsAtTheEnhanceMenuAndAShownOneDraws) {
  HeadlessSession start(fixture, "EN\n");
  start.run();
  const auto before = drawing_area(start);

  HeadlessSession hidden(fixture, "EN\nH\nG\nS\n1\n");
  ASSERT_EQ(hidden.run(), RunEnd::script_used_up);
  expect_enhance_menu_waiting(hidden);
  EXPECT_EQ(panel(hidden, 64), padded("G     Hide   S-1"));
  EXPECT_EQ(hidden.program.store.point_block_1_count, 4);
  EXPECT_EQ(drawing_area(hidden), before) << "nothing drawn";

  HeadlessSession shown(fixture, "EN\nS\nG\nS\n1\n");
  ASSERT_EQ(shown.run(), RunEnd::script_used_up);
  expect_enhance_menu_waiting(shown);
  EXPECT_NE(drawing_area(shown), before);
}

TEST(EnhanceScenario, CvReloadsDrawnAndEndsAtTheMainMenuAsDoLaterLoads) {
  // "Show" in force: a pass would end at the Enhance entry, but not after a "CV" reload ...
  HeadlessSession s(fixture, "EN\nS\nCV\nS\n1\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_main_menu_waiting(s);
  EXPECT_EQ(s.program.store.reload_kind, ReloadKind::typed_view);
  EXPECT_EQ(s.program.store.draw_mode, DrawMode::plain);
  // ... nor after a later load from the Main menu.
  s.add_keys("G\nS\n1\n");
  ASSERT_EQ(s.run(Entry::main_menu_redisplay), RunEnd::script_used_up);
  expect_main_menu_waiting(s);
}

TEST(EnhanceScenario, ARenderLeftAtThePromptsStaysPendingForTheNextEntry) {
  HeadlessSession s(fixture, "EN\nh1\nE\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  expect_enhance_menu_waiting(s);
  EXPECT_EQ(s.program.store.render_mode, RenderMode::h1);
  EXPECT_EQ(panel(s, 111), padded(""));
  // "Sp1" is no keyword; the reload's pass ends at the entry, which runs the render.
  s.add_keys("Sp1\nG\nS\n1\n");
  ASSERT_EQ(s.run(Entry::enhance_menu), RunEnd::script_used_up);
  expect_enhance_menu_waiting(s);
  EXPECT_EQ(s.program.store.render_mode, RenderMode::none);
}

TEST(EnhanceScenario, TheQuitNoteSavesOrEndsTheProgram) {
  HeadlessSession stay(fixture, "EN\nQT\ns");
  ASSERT_EQ(stay.run(), RunEnd::script_used_up);
  expect_enhance_menu_waiting(stay);
  EXPECT_EQ(panel(stay, 120), padded(""));

  HeadlessSession end(fixture, "EN\nqt\n\n ");
  EXPECT_EQ(end.run(), RunEnd::program_end);
  EXPECT_EQ(end.program.screen.text_row(127).substr(0, 25), "Press any key to continue");
}

TEST(EnhanceScenario, MainGpAndEnhanceGpReachThePaletteLoadFromTheirMenus) {
  HeadlessSession main_gp(fixture, "GP\nramp\n");
  ASSERT_EQ(main_gp.run(), RunEnd::script_used_up);
  EXPECT_EQ(main_gp.program.store.palette_caller, 1);
  EXPECT_EQ(main_gp.program.store.command_string, "");
  expect_main_menu_waiting(main_gp);

  HeadlessSession enhance_gp(fixture, "EN\ngp\nramp\n");
  ASSERT_EQ(enhance_gp.run(), RunEnd::script_used_up);
  EXPECT_EQ(enhance_gp.program.store.palette_caller, 2);
  expect_enhance_menu_waiting(enhance_gp);
}

}  // namespace
}  // namespace velmor
