// Record files and symbolic links: a file the program would create or write is never reached
// through a link, while reading through one (a palette the user linked in) still works.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

struct LastErrorBox : ErrorBox {
  int last = 0;
  bool ask_continue(int number, std::string_view) override {
    last = number;
    return true;
  }
};

class RecordLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velmor-links-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    top_ = pattern;
    root_ = top_ / "work";
    outside_ = top_ / "outside";
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "pals");
    fs::create_directories(outside_);
    errors_.box = &box_;
    files_.set_root(root_);
  }
  void TearDown() override {
    files_.close_all();
    fs::remove_all(top_);
  }

  static void write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  int take_error() { return std::exchange(box_.last, 0); }

  fs::path top_, root_, outside_;
  LastErrorBox box_;
  Errors errors_;
  Files files_{errors_};
};

TEST_F(RecordLinksTest, DanglingLinkIsNeverFollowedToCreateAFile) {
  // Relative and absolute targets, to a missing file and into a missing folder.
  const std::vector<std::pair<std::string, fs::path>> links = {
      {"data/shot.cap", outside_ / "shot.cap"},
      {"pals/new.pal", "../../outside/new.pal"},
      {"data/deep.cap", outside_ / "missing" / "deep.cap"},
  };
  for (const auto& [name, target] : links) {
    SCOPED_TRACE(name);
    fs::create_symlink(target, root_ / name);
    files_.open_records(2, name, 6);
    EXPECT_EQ(take_error(), 75);
    EXPECT_FALSE(files_.is_open(2));
  }
  EXPECT_TRUE(fs::is_empty(outside_));
  // The same names, case-folded as the program writes them, are refused alike.
  files_.open_records(2, "DATA\\SHOT.cap", 6);
  EXPECT_EQ(take_error(), 75);
  EXPECT_TRUE(fs::is_empty(outside_));
}

TEST_F(RecordLinksTest, LinkedFileIsReadButNeverWritten) {
  write(outside_ / "user.pal", "abcdefghijkl");
  fs::create_symlink(outside_ / "user.pal", root_ / "pals/user.pal");
  files_.open_records(2, "pals\\user.pal", 12);
  ASSERT_TRUE(files_.is_open(2));
  EXPECT_EQ(take_error(), 0);
  std::vector<uint8_t> record(12);
  EXPECT_TRUE(files_.read_record(2, 1, record));
  EXPECT_EQ(std::string(record.begin(), record.end()), "abcdefghijkl");
  EXPECT_FALSE(files_.write_record(2, 3, record));
  EXPECT_EQ(take_error(), 75);
  files_.close(2);
  EXPECT_EQ(contents(outside_ / "user.pal"), "abcdefghijkl");

  // Text input through a link stays allowed.
  write(outside_ / "model.txt", "STOP\n");
  fs::create_symlink(outside_ / "model.txt", root_ / "data/S-5.txt");
  files_.open_text(2, "DATA\\S-5.txt");
  ASSERT_TRUE(files_.is_open(2));
  std::string field;
  EXPECT_TRUE(files_.read_string(2, field));
  EXPECT_EQ(field, "STOP");
  EXPECT_EQ(take_error(), 0);
}

TEST_F(RecordLinksTest, LinkedFolderIsReadButNothingIsCreatedOrWrittenInIt) {
  fs::remove(root_ / "data");
  fs::create_symlink(outside_, root_ / "data");
  write(outside_ / "old.cap", "abcdef");

  files_.open_records(2, "DATA\\new.cap", 6);
  EXPECT_EQ(take_error(), 75);
  EXPECT_FALSE(fs::exists(outside_ / "new.cap"));

  files_.open_records(2, "DATA\\old.cap", 6);
  ASSERT_TRUE(files_.is_open(2));
  std::vector<uint8_t> record(6);
  EXPECT_TRUE(files_.read_record(2, 1, record));
  EXPECT_EQ(std::string(record.begin(), record.end()), "abcdef");
  EXPECT_FALSE(files_.write_record(2, 1, std::vector<uint8_t>(6, 0)));
  EXPECT_EQ(take_error(), 75);
  EXPECT_EQ(contents(outside_ / "old.cap"), "abcdef");

  // A missing folder behind the link is still a missing path.
  files_.close(2);
  files_.open_records(2, "DATA\\sub\\x.cap", 6);
  EXPECT_EQ(take_error(), 76);
}

TEST_F(RecordLinksTest, PlainFilesBelowTheRootAreCreatedAndWritten) {
  fs::create_directories(root_ / "data/sub");
  for (const char* name : {"DATA\\a.cap", "data\\SUB\\b.cap", "top.cap"}) {
    SCOPED_TRACE(name);
    files_.open_records(2, name, 6);
    ASSERT_TRUE(files_.is_open(2));
    EXPECT_TRUE(files_.write_record(2, 2, std::vector<uint8_t>(6, 'x')));
    files_.close(2);
    EXPECT_EQ(take_error(), 0);
  }
  EXPECT_EQ(contents(root_ / "data/sub/b.cap"), std::string(6, '\0') + "xxxxxx");
  // A working directory that is itself a link is the user's choice, not a planted link.
  fs::create_symlink(root_, top_ / "alias");
  files_.set_root(top_ / "alias");
  files_.open_records(2, "data\\c.cap", 6);
  EXPECT_TRUE(files_.is_open(2));
  EXPECT_EQ(take_error(), 0);
  EXPECT_TRUE(fs::exists(root_ / "data/c.cap"));
}

}  // namespace
}  // namespace velmor
