// Macro runs and decoration files through the whole program: "MA" and "MG" typed at the
// Enhance menu, the loads, renders and redraws the runner hands over to, and the runner taking
// control back after each.
#include "macro_scenarios.h"

namespace velmor::macro_test {
namespace {

constexpr const char* loaded = "G\nS\n1\nEN\n";

TEST(MacroScenario, AFirstHeaderGroupendChangesNothing) {
  Scene scene;
  scene.write("data/macro-1.txt", macro_file(""));
  const auto before = scene.run(loaded);
  const auto after = scene.run(std::string(loaded) + "MA\n1\n");
  expect_enhance_menu_waiting(*after);
  expect_run_over(*after);
  EXPECT_EQ(drawing_area(*after), drawing_area(*before));
}

TEST(MacroScenario, RenderModeFourThenSectionBOverTheRendering) {
  Scene scene;
  Group g;
  g.render_mode = 4;
  scene.write("data/macro-1.txt", macro_file(group_text(g)));
  g.b = "2,77\n";
  scene.write("data/macro-2.txt", macro_file(group_text(g)));

  const auto rendered = scene.run(std::string(loaded) + "MA\n1\n");
  EXPECT_EQ(plane_centre(*rendered, 1), 255);
  EXPECT_EQ(plane_centre(*rendered, 2), 255);
  expect_run_over(*rendered);

  const auto recoloured = scene.run(std::string(loaded) + "MA\n2\n");
  EXPECT_EQ(plane_centre(*recoloured, 1), 255);
  EXPECT_EQ(plane_centre(*recoloured, 2), 77);
  expect_enhance_menu_waiting(*recoloured);
  expect_run_over(*recoloured);
  EXPECT_EQ(recoloured->program.store.hide_show_string, "Hide");
  EXPECT_EQ(recoloured->program.store.reload_kind, ReloadKind::hidden);
}

TEST(MacroScenario, TheShowFlagDrawsTheWireFrameBeforeSectionE) {
  Scene scene;
  Group g;
  g.e = "1,4,99\n";
  scene.write("data/macro-1.txt", macro_file(group_text(g)));
  g.show = 1;
  scene.write("data/macro-2.txt", macro_file(group_text(g)));
  // CLS first: only what the run draws is on the picture. Group 1 of S-1 is drawn in 10.
  const auto hidden = scene.run(std::string(loaded) + "CLS\nMA\n1\n");
  EXPECT_EQ(pixels_of(*hidden, 10), 0);
  EXPECT_GT(pixels_of(*hidden, 99), 100);
  const auto shown = scene.run(std::string(loaded) + "CLS\nMA\n2\n");
  EXPECT_GT(pixels_of(*shown, 10), 500);
  // The diagonal of section E crosses the middle of plane 1 after the wire-frame.
  EXPECT_EQ(pixels_of(*shown, 99), pixels_of(*hidden, 99));
  expect_run_over(*shown);
}

TEST(MacroScenario, AMissingMacroFileIsReportedAndTheMenuFollows) {
  Scene scene;
  const auto waiting = scene.run("EN\nMA\n7\n");
  EXPECT_EQ(panel(*waiting, 110), padded("file not found"));
  EXPECT_EQ(panel(*waiting, 111), padded("press spacebar"));
  const auto after = scene.run("EN\nMA\n7\n ");
  expect_enhance_menu_waiting(*after);
  expect_run_over(*after);
}

TEST(MacroScenario, MacroNumbersThatLeaveTheDataFolderAreBadFileNames) {
  Scene scene;
  scene.write("macro-x.txt", macro_file(""));
  for (const char* id : {"..\\..\\x", "../x", "sub\\1"}) {
    const auto run = scene.run(std::string("EN\nMA\n") + id + "\n");
    EXPECT_EQ(panel(*run, 110), padded("bad file name")) << id;
  }
}

// Two runs of one file, and two decorations in a row, draw alike: each search reads its
// newly opened file from the start.
TEST(MacroScenario, MaTwiceAndMgTwiceDrawAlike) {
  Scene scene;
  Group g;
  g.a = "1,2,1,60,1\n";
  g.c = "1,2,3,4,6,70\n";
  g.d = "5,7,6,8,5,71\n";
  g.e = "1,8,72\n";
  scene.write("data/macro-1.txt", macro_file(group_text(g)));
  scene.write("data/macro-g.txt",
              "S-2.txt\n5\n5\nA\n1,1,1,9,0\n0,0,0,0,0\nB\n0,0\nC\n0,0,0,0,0,0\nD\n0,0,0,0,0,0\nE\n"
              "0,0,0\nS-1.txt\n20\n20\nA\n2,2,1,80,0\n0,0,0,0,0\nB\n1,81\n0,0\nC\n0,0,0,0,0,0\n"
              "D\n1,3,2,4,3,82\n0,0,0,0,0,0\nE\n2,3,83\n0,0,0\n");
  for (const std::string cmd : {"MA\n1\n", "MG\n"}) {
    const auto once = scene.run(std::string(loaded) + "CLS\n" + cmd);
    const auto twice = scene.run(std::string(loaded) + "CLS\n" + cmd + "CLS\n" + cmd);
    EXPECT_GT(pixels_of(*once, 1), 0);  // something besides the background
    EXPECT_EQ(drawing_area(*twice), drawing_area(*once)) << cmd;
    expect_enhance_menu_waiting(*twice);
    expect_run_over(*twice);
  }
  const auto decorated = scene.run(std::string(loaded) + "MG\n");
  EXPECT_EQ(plane_centre(*decorated, 2), 80);
  EXPECT_EQ(plane_centre(*decorated, 1), 81);
  EXPECT_GT(pixels_of(*decorated, 82), 0);
  EXPECT_GT(pixels_of(*decorated, 83), 0);
  EXPECT_EQ(pixels_of(*decorated, 9), 0);  // the S-2 entry is not this object's
}

}  // namespace
}  // namespace velmor::macro_test

namespace velmor::macro_test {
namespace {

// The shipped macros and decoration file, in the shipped working directory, as the README
// shows them: each runs to its end without a message and leaves the menu waiting.
TEST(ShippedMacros, RunToTheirEndWithoutAMessage) {
  struct Case {
    const char* keys;
    int colour;  // one colour that only the decorations put on the picture
  };
  const Case cases[] = {
      {"G\nS\n1\nFC\n4\nEN\nMA\n1\n", 199},          // the cottage's pickets
      {"G\nS\n3\nFC\n4\nEN\nMA\n2\n", 188},          // the carousel title's ribbon
      {"G\nMZ\n1\nFC\n4\nEN\nH1\nMZ\n1\nMG\n", 79},  // the lighthouse's light
  };
  for (const Case& c : cases) {
    HeadlessSession s(VELMOR_SOURCE_DIR, c.keys);
    ASSERT_EQ(s.run(), RunEnd::script_used_up) << c.keys;
    EXPECT_EQ(panel(s, 110), padded("")) << c.keys;
    expect_enhance_menu_waiting(s);
    expect_run_over(s);
    EXPECT_GT(pixels_of(s, c.colour), 50) << c.keys;
  }
}

}  // namespace
}  // namespace velmor::macro_test
