// Palette files: records into the palette tables and the screen's palette.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model_store/palette_file.h"
#include "platform/screen.h"
#include "test_support.h"

namespace velmor {
namespace {

using testing::pal_record;
using testing::TestProgram;

// 255 records: entry r gets blue r % 64, green (r / 4) % 64, red 63 - r % 64.
std::string ramp_palette() {
  // Records 1 to 255 in order; for r = 100 that gives blue 36, green 25, red 27, so every entry
  // differs and a misplaced record would show.
  std::string file;
  for (int r = 1; r <= 255; ++r) file += pal_record(r % 64, (r / 4) % 64, 63 - r % 64);
  return file;
}

// Reads what the screen was given, not the store's tables, so each check covers the whole path
// from file to shown colour.
void expect_entry(const Program& p, int r, int red, int green, int blue) {
  const Rgb6 c = p.screen.palette()[static_cast<size_t>(r)];
  EXPECT_EQ(c.red, red) << "entry " << r;
  EXPECT_EQ(c.green, green) << "entry " << r;
  EXPECT_EQ(c.blue, blue) << "entry " << r;
}

TEST(PaletteFile, ComponentsValuesAndShownColours) {
  TestProgram t;
  // The first record becomes blue 63, green 0, red 32. substr(12) drops the ramp's own first
  // record, so records are 12 characters long, as the replace further down also assumes.
  std::string file = pal_record(63, 0, 32, 0xAB) + ramp_palette().substr(12);
  t.dir.write("pals/Deep.pal", file);
  Program& p = t.p();
  p.store.palette_name = "Deep";

  load_palette_file(p);

  Store& s = p.store;
  EXPECT_EQ(s.palette_blue[1], 63);
  EXPECT_EQ(s.palette_green[1], 0);
  EXPECT_EQ(s.palette_red[1], 32);
  // The value packs blue * 65536 + green * 256 + red: 63 * 65536 + 32 = 4128800.
  EXPECT_EQ(s.palette_value[1], 63.0f * 65536 + 32);
  const Rgb6 shown = p.screen.palette()[1];
  // Each 6-bit channel is widened for display: 63 shows as 255, 32 as 130 and 0 as 0.
  EXPECT_EQ(display_channel(shown.red), 130);
  EXPECT_EQ(display_channel(shown.green), 0);
  EXPECT_EQ(display_channel(shown.blue), 255);
  for (int r : {2, 100, 255}) {
    // For r = 2: blue 2, green 0, red 61, so the value is 2 * 65536 + 61 = 131133.
    EXPECT_EQ(s.palette_value[r], (63 - r % 64) + ((r % 64) * 65536.0f + ((r / 4) % 64) * 256.0f));
    expect_entry(p, r, 63 - r % 64, (r / 4) % 64, r % 64);
  }
  // Entry 0 gets no record and keeps its grey of 20, 20, 20.
  expect_entry(p, 0, 20, 20, 20);
  EXPECT_TRUE(t.backend.boxes.empty());
  EXPECT_FALSE(p.files.is_open(2));
  // Loading leaves the file's size as it was.
  EXPECT_EQ(std::filesystem::file_size(t.dir.path() / "pals/Deep.pal"), file.size());
}

TEST(PaletteFile, ShortFileBlacksTheMissingEntriesAndMissingFileIsCreatedEmpty) {
  TestProgram t;
  Program& p = t.p();
  t.dir.write("pals/a.pal", ramp_palette());
  t.dir.write("pals/short.pal", pal_record(1, 2, 3) + pal_record(4, 5, 6));
  p.store.palette_name = "a";
  load_palette_file(p);

  p.store.palette_name = "short";
  load_palette_file(p);
  // The earlier full palette is overwritten: entries past the short file's two records turn black
  // and their value becomes 0 rather than keeping the ramp.
  expect_entry(p, 2, 6, 5, 4);
  expect_entry(p, 3, 0, 0, 0);
  expect_entry(p, 255, 0, 0, 0);
  EXPECT_EQ(p.store.palette_value[255], 0);

  // A name that has no file gets an empty file created; with no records every entry from 1 turns
  // black and no box appears.
  p.store.palette_name = "new one";
  load_palette_file(p);
  expect_entry(p, 1, 0, 0, 0);
  expect_entry(p, 0, 20, 20, 20);
  EXPECT_TRUE(std::filesystem::exists(t.dir.path() / "pals/new one.pal"));
  EXPECT_EQ(std::filesystem::file_size(t.dir.path() / "pals/new one.pal"), 0u);
  EXPECT_TRUE(t.backend.boxes.empty());
}

struct BadComponent {
  const char* name;
  int blue, green, red;
};

class PaletteBadComponent : public ::testing::TestWithParam<BadComponent> {};

// The bad entry is reported once and keeps the colour it had; the next redraw, which applies
// the table again, then finds nothing to complain about.
TEST_P(PaletteBadComponent, OneErrorAndTheEntryKeepsItsColour) {
  TestProgram t;
  Program& p = t.p();
  t.dir.write("pals/good.pal", ramp_palette());
  const BadComponent bad = GetParam();
  std::string file = ramp_palette();
  // Record 9 (offset 108) carries entry 10, whose ramp colour is red 53, green 2, blue 10.
  file.replace(12 * 9, 12, pal_record(bad.blue, bad.green, bad.red));
  t.dir.write("pals/bad.pal", file);
  p.store.palette_name = "good";
  load_palette_file(p);
  const float old_value = p.store.palette_value[10];

  p.store.palette_name = "bad";
  load_palette_file(p);

  // A component outside 0..63 raises box 5 once, and the table values of entry 10 stay those of
  // the good file.
  EXPECT_EQ(t.backend.boxes, std::vector<int>{5});
  EXPECT_EQ(p.store.palette_value[10], old_value);
  EXPECT_EQ(p.store.palette_red[10], 63 - 10);
  EXPECT_EQ(p.store.palette_green[10], 2);
  EXPECT_EQ(p.store.palette_blue[10], 10);
  expect_entry(p, 10, 53, 2, 10);
  expect_entry(p, 11, 52, 2, 11);
  expect_entry(p, 0, 20, 20, 20);
  EXPECT_FALSE(p.files.is_open(2));

  // Applying every stored value again raises no second box, so none of them is out of range.
  for (int r = 1; r <= 255; ++r) p.screen.set_palette_entry(r, p.store.palette_value[r]);
  EXPECT_EQ(t.backend.boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PaletteBadComponent,
                         ::testing::Values(BadComponent{"BlueAbove63", 64, 0, 0},
                                           BadComponent{"GreenNegative", 0, -1, 0},
                                           BadComponent{"RedFarAbove", 0, 0, 1000}),
                         [](const auto& info) { return info.param.name; });

// No pals folder here: box 76 only, the shown palette is untouched and handle 2 is not left open.
TEST(PaletteFile, MissingFolderShowsOneBoxAndKeepsThePalette) {
  TestProgram t;
  Program& p = t.p();
  p.store.palette_name = "velmor";
  const Rgb6 before = p.screen.palette()[7];

  load_palette_file(p);

  EXPECT_EQ(t.backend.boxes, std::vector<int>{76});
  expect_entry(p, 7, before.red, before.green, before.blue);
  EXPECT_FALSE(p.files.is_open(2));
}

}  // namespace
}  // namespace velmor
