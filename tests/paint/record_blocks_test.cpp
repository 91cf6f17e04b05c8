// The record file transfers that captures use: many records read in one go with the end of
// the file told, and a replacement that leaves what writing record by record would.
#include <filesystem>
#include <random>

#include "paint_test_support.h"
#include "platform/files.h"
#include "support/yes_box.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

class RecordBlocks : public testing::Test {
 protected:
  RecordBlocks() {
    errors.box = &box;
    files.set_root(dir.path());
  }
  std::string random_bytes(size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
  }
  std::string contents(const std::string& name) {
    const auto bytes = file_bytes(dir.path() / name);
    return {bytes.begin(), bytes.end()};
  }
  ScratchDir dir;
  YesBox box;
  Errors errors;
  Files files{errors};
};

TEST_F(RecordBlocks, ReadTellsHowManyRecordsTheFileHolds) {
  dir.write("r.cap", "abcdefghijklmn");  // two records of 6 bytes and two bytes of a third
  files.open_records(2, "r.cap", 6);
  std::vector<uint8_t> block(4 * 6, 0xee);
  EXPECT_EQ(files.read_records(2, 1, block), 3u);
  EXPECT_EQ(std::string(block.begin(), block.begin() + 14), "abcdefghijklmn");
  EXPECT_EQ(std::vector<uint8_t>(block.begin() + 14, block.end()), std::vector<uint8_t>(10, 0));
  EXPECT_EQ(files.read_records(2, 3, block), 1u);
  EXPECT_EQ(block[0], 'm');
  EXPECT_EQ(files.read_records(2, 4, block), 0u);
  EXPECT_EQ(block, std::vector<uint8_t>(24, 0));
  EXPECT_FALSE(files.read_records(2, 0, block).has_value());
  std::vector<uint8_t> ragged(7);
  EXPECT_FALSE(files.read_records(2, 1, ragged).has_value());
  EXPECT_EQ(box.numbers, (std::vector<int>{63, 59}));
}

// Old file size, first record and number of records: the result equals write_record one
// record at a time on a copy of the same file, and the number goes on reading the new file.
TEST_F(RecordBlocks, ReplaceLeavesWhatRecordByRecordWritingLeaves) {
  const struct {
    size_t old_size;
    int first, records;
  } cases[] = {{0, 1, 5}, {60, 1, 3}, {64, 1, 20}, {60, 4, 2}, {30, 9, 2}, {600, 1, 100}};
  for (const auto& c : cases) {
    const std::string old = random_bytes(c.old_size, static_cast<unsigned>(c.old_size));
    const std::string fresh = random_bytes(static_cast<size_t>(c.records) * 6, 99);
    dir.write("new.cap", old);
    dir.write("ref.cap", old);
    files.open_records(1, "ref.cap", 6);
    for (int r = 0; r < c.records; ++r) {
      files.write_record(1, c.first + r,
                         std::span(reinterpret_cast<const uint8_t*>(fresh.data()) + 6 * r, 6));
    }
    files.close(1);
    files.open_records(2, "new.cap", 6);
    EXPECT_TRUE(files.replace_records(
        2, c.first, std::span(reinterpret_cast<const uint8_t*>(fresh.data()), fresh.size())));
    EXPECT_EQ(contents("new.cap"), contents("ref.cap")) << c.old_size << " " << c.first;
    std::vector<uint8_t> back(fresh.size());
    files.read_records(2, c.first, back);
    EXPECT_EQ(std::string(back.begin(), back.end()), fresh);
    files.close(2);
  }
  EXPECT_TRUE(box.numbers.empty());
  // Nothing but the two files is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 2);
}

// The replacement cannot take the file's place (a folder now stands under its name): error 75,
// the new bytes go nowhere, and no half-written file is left beside it.
TEST_F(RecordBlocks, AFailedReplacementIsReportedAndLeavesNothingBehind) {
  dir.write("gone.cap", "old bytes!!!");
  files.open_records(2, "gone.cap", 6);
  fs::remove(dir.path() / "gone.cap");
  fs::create_directory(dir.path() / "gone.cap");
  const std::vector<uint8_t> fresh(12, 1);
  EXPECT_FALSE(files.replace_records(2, 1, fresh));
  EXPECT_EQ(box.numbers, std::vector<int>{75});
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
  EXPECT_TRUE(fs::is_directory(dir.path() / "gone.cap"));
}

}  // namespace
}  // namespace velmor::test
