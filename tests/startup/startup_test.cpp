// The start-up sequence, run directly on a recording back end.
#include <gtest/gtest.h>

#include <fenv.h>

#include <filesystem>
#include <string>

#include "entry_functions.h"
#include "model_store/test_support.h"
#include "platform/screen.h"

namespace velmor {
namespace {

using testing::pal_record;
using testing::TestProgram;

// Builds a settings file with a nine-value default view, the palette name "start", background 9,
// and twelve stored views that all share one record.
std::string settings_text() {
  std::string text =
      "DEFAULTVIEW:\n36,17,600,36,37,0,1.5,0,0\n"
      "DEFAULTPAL:\nstart\n"
      "BACKGROUNDCOLOR:\n9\n";
  const char* names[] = {"HighZ(full)",  "HighZ(zoom)",  "FarX(full)",   "FarX(zoom)",
                         "FarY(full)",   "FarY(zoom)",   "Perspective1", "Perspective2",
                         "Perspective3", "Perspective4", "Perspective5", "Perspective6"};
  // Each view has perspective point (10,20,30) and focal point (1,2,3). Kept relative to the focal
  // point, z becomes 30 - 3 = 27, as checked below.
  for (const char* name : names) text += std::string(name) + "\n10,20,30,1,2,3,1,0,0\n";
  return text;
}

TEST(StartUp, FromAFreshProgramToTheFirstRedraw) {
  TestProgram t;
  t.dir.write("data/start256.txt", settings_text());
  std::string palette;
  // Record r is pal_record(r % 64, 0, 63 - r % 64). Record 1 is pal_record(1, 0, 62), which is
  // read back below as red 62, blue 1 and stored value 62 + 65536.
  for (int r = 1; r <= 255; ++r) palette += pal_record(r % 64, 0, 63 - r % 64);
  t.dir.write("pals/start.pal", palette);
  Program& p = t.p();
  Store& s = p.store;
  s.startup_view_flag = "PROMPT";  // anything before the reset is forgotten
  // These values before start-up must not survive it: group 9 ends at 0 and the handler index at
  // 0.
  s.group9_colour = 7;
  p.errors.error_handler_index = 2;
  // Rounding mode and traps are altered so the checks below show start_up sets round-to-nearest
  // and clears every enabled trap.
  fesetround(FE_DOWNWARD);
  feenableexcept(FE_DIVBYZERO | FE_OVERFLOW);

  EXPECT_EQ(start_up(p), Entry::redraw_entry);

  EXPECT_EQ(fegetround(), FE_TONEAREST);
  EXPECT_EQ(fegetexcept(), 0);
  EXPECT_TRUE(t.backend.boxes.empty());
  EXPECT_EQ(t.backend.title, "Velmor Zelvo");
  EXPECT_EQ(p.errors.error_handler_index, 0);
  // Files 1 and 2 are closed again by the time start-up returns.
  EXPECT_FALSE(p.files.is_open(1));
  EXPECT_FALSE(p.files.is_open(2));

  EXPECT_EQ(s.point_table_size, 1001);
  EXPECT_EQ(s.work_table_size, 801);
  EXPECT_EQ(s.plane_table_size, 801);
  EXPECT_EQ(s.curve_table_size, 400);
  EXPECT_EQ(s.load_mode, 1);
  // Read from the settings, not the "PROMPT" set before the reset.
  EXPECT_EQ(s.startup_view_flag, "AUTOMA");
  EXPECT_EQ(s.view_fill_colour, 9);
  const float expected_colours[] = {251, 5, 3, 11, 12, 13, 14, 0, 0, 0};
  const float colours[] = {s.group1_colour, s.group2_colour, s.group3_colour, s.group4_colour,
                           s.group5_colour, s.group6_colour, s.group7_colour, s.group8_colour,
                           s.group9_colour, s.group10_colour};
  for (int g = 0; g < 10; ++g) EXPECT_EQ(colours[g], expected_colours[g]) << "group " << g + 1;

  // The second default-view value is 17, and the seventh is 1.5.
  EXPECT_EQ(s.perspective_point_y, 17);
  EXPECT_EQ(s.magnification, 1.5f);
  EXPECT_EQ(s.perspective_relative_flag, 0);
  EXPECT_EQ(s.perspective3_perspective_z, 27);
  EXPECT_EQ(s.group1_segment_count, 11);
  EXPECT_EQ(s.point_block_1_count, 16);

  EXPECT_EQ(s.palette_name, "start");
  // The stored value for entry 1 combines its 62 and 1 channels as 62 + 1 * 65536.
  EXPECT_EQ(s.palette_value[1], 62 + 65536.0f);
  const Rgb6 c1 = p.screen.palette()[1];
  EXPECT_EQ(c1.red, 62);
  EXPECT_EQ(c1.blue, 1);
  const Rgb6 c0 = p.screen.palette()[0];
  EXPECT_EQ(c0.red, 20);
  EXPECT_EQ(c0.green, 20);
  EXPECT_EQ(c0.blue, 20);
  EXPECT_EQ(p.screen.draw_colour(), 15);
}

TEST(StartUp, MissingSettingsGoesOnWithOneBox) {
  TestProgram t;
  std::filesystem::create_directories(t.dir.path() / "pals");
  std::filesystem::create_directories(t.dir.path() / "data");
  Program& p = t.p();

  EXPECT_EQ(start_up(p), Entry::redraw_entry);

  // A missing settings file shows only box 53. The built-in model is still built and the redraw is
  // still reached.
  EXPECT_EQ(t.backend.boxes, std::vector<int>{53});
  EXPECT_EQ(p.store.group1_segment_count, 11);
  EXPECT_EQ(p.store.load_mode, 1);
  EXPECT_FALSE(p.files.is_open(2));
}

// The working directory the program ships with starts without a single error box.
TEST(StartUp, ShippedWorkingDirectory) {
  TestProgram t;
  Program& p = t.p();
  // The scratch root is replaced by the source tree, so the shipped data files are read.
  p.files.set_root(VELMOR_SOURCE_DIR);

  EXPECT_EQ(start_up(p), Entry::redraw_entry);

  EXPECT_TRUE(t.backend.boxes.empty());
  Store& s = p.store;
  EXPECT_EQ(s.palette_name, "velmor");
  EXPECT_EQ(s.view_fill_colour, 252);
  EXPECT_EQ(s.perspective_point_z, 600);
  EXPECT_EQ(s.focal_point_x, 36);
  EXPECT_EQ(s.magnification, 1.5f);
  EXPECT_EQ(s.perspective6_magnification, 0.8f);
  // Entry 251 draws the axis marker, entry 255 the menu text: both bright on the background.
  const auto& palette = p.screen.palette();
  const Rgb6 axes = palette[251], text = palette[255], back = palette[252];
  // The axis entry's channel sum must beat the background's by at least 90 of a possible 189. The
  // text entry is 63 in every channel.
  EXPECT_GE(axes.red + axes.green + axes.blue - (back.red + back.green + back.blue), 90);
  EXPECT_EQ(text.red + text.green + text.blue, 3 * 63);
}

}  // namespace
}  // namespace velmor
