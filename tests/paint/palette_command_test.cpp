// The palette command "GP": the file loaded as at start-up, the menu it returns to, and names
// that would leave the "pals" folder.
#include <filesystem>

#include "paint_test_support.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Creates the "pals" folder in the scratch directory so that every test here loads from, or
// creates files in, an existing folder.
class PaletteCommand : public PaintTest {
 protected:
  PaletteCommand() { fs::create_directories(dir() / "pals"); }
};

TEST_F(PaletteCommand, ReturnsToTheMenuItWasTypedAt) {
  const struct {
    float caller;
    Entry next;
  } cases[] = {{1, Entry::main_menu_return}, {2, Entry::enhance_entry}};
  // Palette caller 1 must return to the main menu and 2 to the enhance entry, whichever file name
  // is typed.
  for (const auto& c : cases) {
    s().palette_caller = c.caller;
    EXPECT_EQ(run(Entry::palette_load_command, "any\n"), c.next) << c.caller;
  }
}

TEST_F(PaletteCommand, LoadsTheNamedFileAsTheStartUpDoes) {
  // Record 1: blue 63, green 0, red 32; record 3: blue 1, green 2, red 3.
  std::string pal(255 * 12, '\0');
  // Records are 12 bytes each, with blue at byte 2, green at 4 and red at 6. Record 1 starts at
  // offset 0 and record 3 at offset 24; the other bytes stay zero.
  pal[2] = 63;
  pal[6] = 32;
  pal[24 + 2] = 1;
  pal[24 + 4] = 2;
  pal[24 + 6] = 3;
  t.dir.write("pals/Mine.pal", pal);
  s().palette_caller = 2;
  run(Entry::palette_load_command, "Mine\n");
  EXPECT_EQ(prompts.asked_at(120), std::vector<std::string>{"Palette ? "});
  EXPECT_EQ(panel_text(screen(), 120), "");
  EXPECT_EQ(s().palette_name, "Mine");
  // The stored value packs blue above red: 63 * 65536 + 32, with green 0 adding nothing.
  EXPECT_EQ(s().palette_value[1], 63 * 65536 + 32);
  const Rgb6 one = screen().palette()[1], three = screen().palette()[3],
             zero = screen().palette()[0];
  EXPECT_EQ((std::array<int, 3>{one.red, one.green, one.blue}), (std::array<int, 3>{32, 0, 63}));
  EXPECT_EQ((std::array<int, 3>{three.red, three.green, three.blue}),
            (std::array<int, 3>{3, 2, 1}));
  // Colour 0 is not taken from the file and keeps its grey 20, 20, 20.
  EXPECT_EQ((std::array<int, 3>{zero.red, zero.green, zero.blue}),
            (std::array<int, 3>{20, 20, 20}));
  EXPECT_FALSE(p().files.is_open(2));
  EXPECT_TRUE(t.backend.boxes.empty());
}

TEST_F(PaletteCommand, AMissingFileBlacksTheColoursAndIsLeftEmpty) {
  // The missing name is created as an empty file, so colours 1..255 read as black.
  run(Entry::palette_load_command, "nothing\n");
  EXPECT_TRUE(fs::exists(dir() / "pals" / "nothing.pal"));
  EXPECT_EQ(fs::file_size(dir() / "pals" / "nothing.pal"), 0u);
  for (int i = 1; i <= 255; ++i) {
    const Rgb6 c = screen().palette()[static_cast<size_t>(i)];
    EXPECT_EQ(c.red + c.green + c.blue, 0) << i;
  }
  EXPECT_EQ(screen().palette()[0].green, 20);
}

TEST_F(PaletteCommand, NamesThatLeaveTheFolderAreABadFileName) {
  fs::create_directories(dir() / "pals" / "sub");
  // Flattens the palette to red, green, blue triples so that the palette before and after the
  // refused names can be compared as a whole.
  auto palette_bytes = [this] {
    std::vector<int> bytes;
    for (const Rgb6& c : screen().palette()) bytes.insert(bytes.end(), {c.red, c.green, c.blue});
    return bytes;
  };
  const auto before = palette_bytes();
  for (const char* name : {"..\\outside", "../outside", "/tmp/velmor_outside", "sub\\inner"}) {
    t.backend.boxes.clear();
    s().palette_caller = 1;
    EXPECT_EQ(run(Entry::palette_load_command, std::string(name) + "\n"), Entry::main_menu_return);
    // Each refused name raises error box 64 exactly once, and the caller still selects the main
    // menu.
    EXPECT_EQ(t.backend.boxes, std::vector<int>{64}) << name;
  }
  EXPECT_EQ(palette_bytes(), before);
  EXPECT_FALSE(fs::exists(dir() / "outside.pal"));
  EXPECT_FALSE(fs::exists("/tmp/velmor_outside.pal"));
  EXPECT_TRUE(fs::is_empty(dir() / "pals" / "sub"));
}

}  // namespace
}  // namespace velmor::test
