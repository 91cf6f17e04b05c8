// Loads through the whole program: the Main menu's "G", the prompts, the loader, the
// transformation script, the redraw; and a broken file through the armed error path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/headless_session.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

TEST(LoadScenario, TheShippedCottageLoadsFromTheMainMenu) {
  HeadlessSession session(VELMOR_SOURCE_DIR, "G\nS\n1\n");
  EXPECT_EQ(session.run(), RunEnd::script_used_up);
  const Store& s = session.program.store;
  EXPECT_EQ(s.load_mode, 2.0f);
  EXPECT_EQ(s.point_block_1_count, 18.0f);
  EXPECT_EQ(s.group1_segment_count, 9.0f);
  EXPECT_EQ(s.group8_segment_count, 24.0f);
  // The script turned the shed about z and moved its first corner to (78, 6, 0).
  EXPECT_EQ(s.point_world_x.raw(601), 78.0f);
  EXPECT_EQ(s.point_world_y.raw(601), 6.0f);
  EXPECT_EQ(s.file_line, "STOP");
  EXPECT_FALSE(session.program.files.is_open(2));
  EXPECT_EQ(session.text_grid().find("input past end of file"), std::string::npos);
}

// A working directory holding the shipped settings and palette and one model file.
class BrokenModelDir {
 public:
  explicit BrokenModelDir(const std::string& model_text)
      : dir_(fs::temp_directory_path() / "velmor_loaders_broken_model") {
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    fs::create_directories(dir_ / "pals");
    const fs::path source(VELMOR_SOURCE_DIR);
    fs::copy_file(source / "data" / "start256.txt", dir_ / "data" / "start256.txt");
    fs::copy_file(source / "pals" / "velmor.pal", dir_ / "pals" / "velmor.pal");
    std::ofstream(dir_ / "data" / "S-5.txt") << model_text;
  }
  ~BrokenModelDir() { fs::remove_all(dir_); }
  const fs::path& path() const { return dir_; }

 private:
  fs::path dir_;
};

// The file ends inside "AUTOCUBE40:": the message shows, then the redraw draws what was
// counted, and the first section's box stays counted while the interrupted one does not.
TEST(LoadScenario, AFileEndingInsideAListTakesTheLoadersErrorPath) {
  BrokenModelDir dir(
      "LIGHTDARK:\n1, 3\nWIRECOLORS:\n16, 11, 12, 13, 14, 15, 10, 9, 8\n"
      "BEGIN-END:\n0, 0, 0, 0, 0, 0\nSTANDARD:\n0, 1, 2, 3\n999, 0, 0, 0\n"
      "LINEG1:\n999, 999\nLINEG2:\n999, 999\nLINEG3:\n999, 999\nLINEG4:\n999, 999\n"
      "LINEG5:\n999, 999\nAUTOCUBE20:\n1, 0, 0, 0, 5, 5, 5, 0, 40\n"
      "999, 0, 0, 0, 0, 0, 0, 0, 0\nAUTOCUBE40:\n1, 10, 10, 10, 12, 12, 12, 0, 40\n1, 20, 20");
  HeadlessSession session(dir.path(), "G\nS\n5\n");
  EXPECT_EQ(session.run(), RunEnd::script_used_up);
  EXPECT_NE(session.text_grid().find("input past end of file"), std::string::npos);
  EXPECT_EQ(session.program.errors.error_handler_index, 1);

  session.add_keys(" ");
  EXPECT_EQ(session.run(Entry::error_path), RunEnd::script_used_up);
  const Store& s = session.program.store;
  EXPECT_EQ(session.text_grid().find("input past end of file"), std::string::npos);
  EXPECT_FALSE(session.program.files.is_open(2));
  EXPECT_EQ(s.load_mode, 2.0f);
  EXPECT_EQ(s.point_block_1_count, 1.0f);
  EXPECT_EQ(s.group6_segment_count, 12.0f);
  EXPECT_EQ(s.group7_segment_count, 0.0f);
  EXPECT_EQ(s.point_world_x.raw(401), 10.0f);
}

}  // namespace
}  // namespace velmor::test
