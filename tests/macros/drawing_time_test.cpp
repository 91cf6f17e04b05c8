// Records of macro and decoration files that would keep the program drawing for minutes or
// hours: line counts above the largest a fill takes (65536 per direction) are refused with
// "overflow" and the run ends at once, while the largest count is drawn like any other, in a
// moment; a plane step far below 1 fills each plane once per colour instead of a million times.
#include "macro_scenarios.h"

namespace velmor::macro_test {
namespace {

constexpr const char* loaded = "G\nS\n1\nEN\n";

// Each count above the largest in each section: the sections before it are drawn, the run
// ends with the message at it, and nothing after it is drawn.
TEST(LineCountLimit, CountsAboveTheLargestEndTheRunInEachSection) {
  Scene scene;
  enum Section { a, b, c };
  for (const char* count : {"65536.5", "65537", "1E30"}) {
    for (const Section section : {a, b, c}) {
      SCOPED_TRACE(std::string(count) + " in section " + "ABC"[section]);
      Group g;
      g.a = "1,1,1,50,1\n";
      g.b = "2,52\n";
      g.c = std::string("1,2,3,4,") + (section == c ? count : "3") + ",53\n";
      g.e = "1,4,54\n";  // reached only when the sections before it were drawn
      scene.write("data/macro-1.txt", macro_file(group_text(g), section == a ? count : "40",
                                                 section == b ? count : "40"));
      const auto at_message = scene.run(std::string(loaded) + "CLS\nMA\n1\n");
      EXPECT_EQ(panel(*at_message, 110), padded("overflow"));
      EXPECT_EQ(pixels_of(*at_message, 50) > 0, section > a);
      EXPECT_EQ(pixels_of(*at_message, 52) > 0, section > b);
      EXPECT_EQ(pixels_of(*at_message, 53), 0);
      EXPECT_EQ(pixels_of(*at_message, 54), 0);
      // The run ends with the message: a key takes the program back to the Enhance menu.
      const auto after = scene.run(std::string(loaded) + "CLS\nMA\n1\n ");
      expect_enhance_menu_waiting(*after);
      expect_run_over(*after);
      EXPECT_EQ(pixels_of(*after, 54), 0);
    }
  }
}

TEST(LineCountLimit, TheLargestCountIsDrawnLikeAnyOther) {
  Scene scene;
  Group g;
  g.a = "1,1,1,50,1\n";
  g.b = "2,52\n";
  g.c = "1,2,3,4,65536,53\n";
  g.e = "1,4,54\n";
  scene.write("data/macro-1.txt", macro_file(group_text(g), 65536, 65536));
  const auto run = scene.run(std::string(loaded) + "CLS\nMA\n1\n");
  EXPECT_GT(pixels_of(*run, 50), 0);
  EXPECT_GT(pixels_of(*run, 52), 0);
  EXPECT_GT(pixels_of(*run, 53), 0);
  EXPECT_GT(pixels_of(*run, 54), 0);
  expect_enhance_menu_waiting(*run);
  expect_run_over(*run);
}

// A decoration file's counts are held to the same rule: in its first line (section A) and in
// a record of section C.
TEST(LineCountLimit, DecorationFileCountsAboveTheLargestAreRefusedAlike) {
  Scene scene;
  struct Case {
    const char* a_lines;
    const char* c_count;
  };
  for (const Case& c : {Case{"65537", "3"}, Case{"40", "65536.5"}}) {
    SCOPED_TRACE(std::string(c.a_lines) + " " + c.c_count);
    scene.write("data/macro-g.txt", std::string("S-1.txt\n") + c.a_lines +
                                        "\n40\nA\n1,1,1,50,1\n0,0,0,0,0\nB\n0,0\nC\n1,2,3,4," +
                                        c.c_count +
                                        ",53\n0,0,0,0,0,0\nD\n0,0,0,0,0,0\nE\n1,4,54\n0,0,0\n");
    const auto run = scene.run(std::string(loaded) + "CLS\nMG\n");
    EXPECT_EQ(panel(*run, 110), padded("overflow"));
    EXPECT_EQ(pixels_of(*run, 53), 0);
    EXPECT_EQ(pixels_of(*run, 54), 0);
  }
}

TEST(PlaneRunStep, ATinyStepDrawsWhatAStepOfOneDrawsWithinTheTimeLimit) {
  Scene scene;
  const auto run_with_step = [&scene](const char* step) {
    Group g;
    g.a = std::string("1,2,") + step + ",50,0\n";
    g.e = "1,4,51\n";  // drawn only when section A came to its end
    scene.write("data/macro-1.txt", macro_file(group_text(g)));
    return scene.run(std::string(loaded) + "CLS\nMA\n1\n");
  };
  const auto by_one = run_with_step("1");
  const auto tiny = run_with_step("1E-6");
  EXPECT_GT(pixels_of(*by_one, 50), 0);
  EXPECT_TRUE(drawing_area(*tiny) == drawing_area(*by_one));
  EXPECT_GT(pixels_of(*tiny, 51), 0);
  expect_run_over(*tiny);
}

}  // namespace
}  // namespace velmor::macro_test
