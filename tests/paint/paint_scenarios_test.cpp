// The painting, capture and palette commands from the menus, as key scripts on a copy of the
// shipped working directory with the footbridge sample MX-1 loaded and seen from stored view 1.
#include <filesystem>
#include <memory>

#include "app/headless_session.h"
#include "paint_test_support.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Bank points of MX-1: 9..12 the near bank's corners, 13..16 the far bank's.
constexpr const char* loaded = "G\nMX\n1\nFC\n1\nEN\n";

class PaintScenario : public testing::Test {
 protected:
  PaintScenario() {
    for (const char* file : {"data/start256.txt", "data/MX-1.txt", "pals/velmor.pal"}) {
      fs::create_directories((dir.path() / file).parent_path());
      fs::copy_file(fs::path(VELMOR_SOURCE_DIR) / file, dir.path() / file);
    }
  }
  // A session that has run the keys from start-up and waits for more.
  HeadlessSession& start(std::string_view keys) {
    session = std::make_unique<HeadlessSession>(dir.path(), keys);
    EXPECT_EQ(session->run(), RunEnd::script_used_up);
    return *session;
  }
  // More keys, typed at the menu the last run left waiting.
  void more(std::string_view keys, Entry at = Entry::enhance_menu) {
    session->add_keys(keys);
    EXPECT_EQ(session->run(at), RunEnd::script_used_up);
  }
  Store& s() { return session->program.store; }
  const Screen& screen() { return session->program.screen; }
  int count(int colour) {
    int n = 0;
    for (int y = 0; y <= 1020; ++y) {
      for (int x = 0; x <= 1360; ++x) n += screen().pixel(x, y) == colour;
    }
    return n;
  }
  std::vector<uint8_t> area() {
    std::vector<uint8_t> pixels;
    for (int y = 1; y <= 1019; ++y) {
      for (int x = 1; x <= 1360; ++x) pixels.push_back(screen().pixel(x, y));
    }
    return pixels;
  }
  void expect_enhance_menu_waiting() {
    EXPECT_EQ(panel_text(screen(), 60), "Enhance menu");
    EXPECT_EQ(screen().cursor_row(), 90);
    EXPECT_EQ(panel_text(screen(), 110), "");
  }
  void expect_main_menu_waiting() {
    EXPECT_EQ(panel_text(screen(), 90), "Main menu");
    EXPECT_EQ(screen().cursor_row(), 106);
  }

  ScratchDir dir;
  std::unique_ptr<HeadlessSession> session;
};

TEST_F(PaintScenario, PaintRuledLinesLineAndPointFromTheEnhanceMenu) {
  start(loaded);
  expect_enhance_menu_waiting();
  const int blue = count(9);

  more("P\n9\n10\n12\n11\n9\n");  // the near bank, corners typed crossing
  expect_enhance_menu_waiting();
  const int painted = count(9) - blue;
  EXPECT_GT(painted, 20000);

  more("F\n9\n13\n11\n15\n12\n9\n");  // from the near bank's edge to the far bank's
  expect_enhance_menu_waiting();
  EXPECT_EQ(s().group_last_segment[11], 812);
  EXPECT_EQ(s().ruled_lines_pending, 0);
  EXPECT_GT(count(9) - blue - painted, 2000);

  more("L\n13\n16\n7\n");
  expect_enhance_menu_waiting();
  EXPECT_EQ(screen().pixel(static_cast<int>(std::nearbyint(s().point_screen_x[13])),
                           static_cast<int>(std::nearbyint(s().point_screen_y[13]))),
            7);

  const int before = count(4);
  more("A\n1\n50\n50\n30\n4\n");
  expect_enhance_menu_waiting();
  EXPECT_EQ(s().point_entry_pending, 0);
  EXPECT_EQ(count(4), before + 1);
  EXPECT_EQ(screen().pixel(static_cast<int>(std::nearbyint(s().point_screen_x[1])),
                           static_cast<int>(std::nearbyint(s().point_screen_y[1]))),
            4);
  EXPECT_TRUE(session->backend.boxes_shown() == 0);
}

TEST_F(PaintScenario, CaptureSavedClearedAndShownAgain) {
  start(std::string(loaded) + "F\n9\n13\n11\n15\n12\n9\n");
  const auto picture = area();
  more("SC\nbridge\nCLS\n");
  EXPECT_NE(area(), picture);
  more("SS\nbridge\n");
  EXPECT_EQ(area(), picture);
  expect_enhance_menu_waiting();
  EXPECT_TRUE(fs::exists(dir.path() / "data" / "bridge.cap"));
  // A smaller capture over it keeps the file's length; its show is still exact.
  more("CLS\nSC\nbridge\nSS\nbridge\n");
  EXPECT_EQ(area(), std::vector<uint8_t>(1360u * 1019, screen().pixel(1, 1)));
  EXPECT_GT(fs::file_size(dir.path() / "data" / "bridge.cap"), 2720u * 6);
}

TEST_F(PaintScenario, PaletteFromBothMenus) {
  start("GP\nvelmor\n");
  expect_main_menu_waiting();
  EXPECT_EQ(s().palette_caller, 1);
  more("EN\nGP\nnothing\n", Entry::main_menu_redisplay);
  expect_enhance_menu_waiting();
  EXPECT_EQ(s().palette_caller, 2);
  EXPECT_TRUE(fs::exists(dir.path() / "pals" / "nothing.pal"));
  EXPECT_EQ(screen().palette()[255].red + screen().palette()[255].green, 0);
  more("GP\nvelmor\n");
  expect_enhance_menu_waiting();
  EXPECT_GT(screen().palette()[255].red, 0);
}

// The mended faults, each as the user meets them.
TEST_F(PaintScenario, ThePointCommandCannotTrapTheUser) {
  start("EN\n");
  s().picture_plane_centre_x = std::numeric_limits<float>::quiet_NaN();
  more("A\n5\n1\n2\n3\n \n");
  expect_enhance_menu_waiting();
  EXPECT_EQ(panel_text(screen(), 119), "");
  EXPECT_EQ(s().point_entry_pending, 0);
}

TEST_F(PaintScenario, AFractionalCountOfSpacesIsAskedAgain) {
  start(loaded);
  more("F\n9\n13\n11\n15\n2.5\n3\n9\n");
  expect_enhance_menu_waiting();
  EXPECT_EQ(s().edge_divisions, 3);
  EXPECT_EQ(s().group_last_segment[11], 803);
}

TEST_F(PaintScenario, PaintColoursFrom254Point5Paint) {
  start(loaded);
  const int before = count(254);
  more("P\n9\n10\n12\n11\n254.5\n");
  expect_enhance_menu_waiting();
  EXPECT_TRUE(session->backend.boxes_shown() == 0);
  EXPECT_EQ(panel_text(screen(), 110), "");
  EXPECT_GT(count(254) - before, 20000);
}

TEST_F(PaintScenario, ShowOfADamagedCaptureEndsAtTheMenu) {
  std::string bytes(6 * 3, '\0');
  bytes[2] = 5;
  bytes[4] = static_cast<char>(0xe8);  // a run of 1000
  bytes[5] = 3;
  bytes[8] = 6;
  bytes[10] = static_cast<char>(0xff);  // a run of -1
  bytes[11] = static_cast<char>(0xff);
  dir.write("data/bad.cap", bytes);
  start("EN\nSS\nbad\n");
  expect_enhance_menu_waiting();
  EXPECT_EQ(screen().pixel(1, 1000), 5);
  EXPECT_NE(screen().pixel(1, 1001), 6);
}

// With a model's error path armed, a name outside the folder shows "bad file name", and the
// path closes file 2 and redraws; nothing is written outside "DATA".
TEST_F(PaintScenario, ANameOutsideTheFolderIsABadFileName) {
  start(std::string(loaded) + "SC\n..\\escape\n");
  EXPECT_EQ(panel_text(screen(), 110), "bad file name");
  EXPECT_EQ(panel_text(screen(), 111), "press spacebar");
  more(" ", Entry::enhance_menu);
  EXPECT_FALSE(fs::exists(dir.path() / "escape.cap"));
  EXPECT_FALSE(fs::exists(dir.path().parent_path() / "escape.cap"));
  EXPECT_FALSE(session->program.files.is_open(2));
}

}  // namespace
}  // namespace velmor::test
