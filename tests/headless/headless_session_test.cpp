// A headless session: how a run ends, and the screen written out as raw indexes, as a PNG
// through the palette and as the character grid.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/headless_session.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Each fixture gets a folder named by the process id, so tests in one process reuse the same path,
// and the destructor removes it with everything inside.
class TempDir {
 public:
  TempDir() : path_(fs::temp_directory_path() / ("velmor-headless-" + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A small picture: palette entry 7 set, two pixels of it, and text in the first and the last
// cell of a row.
class SessionOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen& screen = session.program.screen;
    // The palette value packs red, green and blue one byte each (63, 32, 1); widened as 4c + c div
    // 16 they become 255, 130 and 4, which the PNG test expects.
    screen.set_palette_entry(7, 63 + 256 * 32 + 65536 * 1);
    screen.set_pixel(5, 3, 7);
    // The bottom-right pixel of the 1620 by 1022 screen, so it is the last byte of the raw dump.
    screen.set_pixel(1619, 1021, 7);
    // Row and column count from 1: row 2, column 3 is rows[1] from index 2 in the text grid.
    screen.move_text_cursor(2, 3);
    screen.print_string("Hi");
    // Column 202 is the last cell of a row, so "Z" ends rows[4].
    screen.move_text_cursor(5, 202);
    screen.print_string("Z");
  }
  TempDir dir;
  // Declared after dir so the folder exists before the session is built and outlives it.
  HeadlessSession session{dir.path(), ""};
};

TEST_F(SessionOutputs, RawHoldsThePaletteIndexesRowByRow) {
  const fs::path file = dir.path() / "screen.raw";
  ASSERT_TRUE(session.write_raw(file));
  const std::string raw = read_file(file);
  // 1620 * 1022 = 1655640, one palette index byte per pixel with no header.
  ASSERT_EQ(raw.size(), 1655640u);
  EXPECT_EQ(raw[3 * 1620 + 5], 7);
  EXPECT_EQ(raw.back(), 7);
  EXPECT_EQ(raw[0], 0);
}

TEST_F(SessionOutputs, PngShowsEveryPixelThroughThePalette) {
  const fs::path file = dir.path() / "screen.png";
  ASSERT_TRUE(session.write_png(file));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, file.c_str()), 0);
  ASSERT_EQ(image.width, 1620u);
  ASSERT_EQ(image.height, 1022u);
  // The format is set after the header is read so that libpng converts to 8-bit RGB, and
  // PNG_IMAGE_SIZE then sizes the buffer for three bytes a pixel.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
  auto at = [&](int x, int y) {
    const size_t i = (static_cast<size_t>(y) * 1620 + x) * 3;
    return std::vector<int>{rgb[i], rgb[i + 1], rgb[i + 2]};
  };
  EXPECT_EQ(at(5, 3), (std::vector<int>{255, 130, 4}));
  EXPECT_EQ(at(1619, 1021), (std::vector<int>{255, 130, 4}));
  EXPECT_EQ(at(6, 3), (std::vector<int>{0, 0, 0}));
}

TEST_F(SessionOutputs, TextIsTheCharacterGridOneLinePerRow) {
  const fs::path file = dir.path() / "screen.txt";
  ASSERT_TRUE(session.write_text(file));
  const std::string text = read_file(file);
  EXPECT_EQ(text, session.text_grid());
  std::istringstream lines(text);
  std::vector<std::string> rows;
  for (std::string row; std::getline(lines, row);) rows.push_back(row);
  ASSERT_EQ(rows.size(), 127u);
  for (const auto& row : rows) ASSERT_EQ(row.size(), 202u);
  EXPECT_EQ(rows[1].substr(0, 6), "  Hi  ");
  EXPECT_EQ(rows[4].back(), 'Z');
  EXPECT_EQ(rows[0], std::string(202, ' '));
}

// The parent folders do not exist; each writer reports this by returning false rather than
// throwing.
TEST_F(SessionOutputs, UnwritableFilesAreReported) {
  const fs::path missing = dir.path() / "no" / "such" / "folder";
  EXPECT_FALSE(session.write_raw(missing / "s.raw"));
  EXPECT_FALSE(session.write_png(missing / "s.png"));
  EXPECT_FALSE(session.write_text(missing / "s.txt"));
}

TEST(HeadlessSession, RefusesABadKeyScript) {
  EXPECT_THROW(HeadlessSession(VELMOR_SOURCE_DIR, "G{entr}"), std::invalid_argument);
}

// The shipped working directory runs the real program from start-up.
TEST(HeadlessSession, RunEndsWhenTheScriptIsUsedUpTheProgramEndsOrAStopIsAsked) {
  HeadlessSession waiting(VELMOR_SOURCE_DIR, "");
  EXPECT_EQ(waiting.run(), RunEnd::script_used_up);
  EXPECT_EQ(waiting.backend.title(), "Velmor Zelvo");

  // Q, T and Enter, then a space for the next prompt, make the program end with every key used.
  HeadlessSession quitting(VELMOR_SOURCE_DIR, "QT\n ");
  EXPECT_EQ(quitting.run(), RunEnd::program_end);
  EXPECT_TRUE(quitting.backend.script_used_up());

  HeadlessSession stopped(VELMOR_SOURCE_DIR, "QT\n ");
  // The stop is asked before the run, so it ends at the first tick with keys still unread.
  stopped.backend.request_stop();
  EXPECT_EQ(stopped.run(), RunEnd::stopped);
  EXPECT_FALSE(stopped.backend.script_used_up());
}

}  // namespace
}  // namespace velmor
