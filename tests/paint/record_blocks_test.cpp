// The record file transfers that captures use: many records read in one go with the end of
// the file told, and a replacement that leaves what writing record by record would, keeps the
// holes of a sparse old file, and fails cleanly under a file-size limit.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
  static std::span<const uint8_t> as_bytes(const std::string& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
  }
  size_t files_in_folder() const {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}));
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

// Up to `n` bytes at `offset` of a file.
std::string bytes_at(const fs::path& file, off_t offset, size_t n) {
  std::string out(n, '\0');
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  const ssize_t got = fd < 0 ? -1 : ::pread(fd, out.data(), n, offset);
  if (fd >= 0) ::close(fd);
  out.resize(got < 0 ? 0 : static_cast<size_t>(got));
  return out;
}

// Writes `bytes` at `offset` of an existing file and gives it `length`: what lies between is a
// hole on a file system that has them.
void write_sparse(const fs::path& file, off_t offset, const std::string& bytes, off_t length) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::pwrite(fd, bytes.data(), bytes.size(), offset), static_cast<ssize_t>(bytes.size()));
  EXPECT_EQ(::ftruncate(fd, length), 0);
  ::close(fd);
}

// Whether the file system reports the holes of a sparse file: one that does not finds the first
// hole only at the end of the file.
bool reports_holes(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  const off_t hole = ::lseek(fd, 0, SEEK_HOLE);
  ::close(fd);
  return hole >= 0 && hole < static_cast<off_t>(fs::file_size(file));
}

// An old capture of 2 GiB that is mostly holes: ten records at its start, and data far out in
// the hole. Saved over with five records, the new file keeps the old length and every byte
// past the new records (the old records, the far data, zeros in between), while the holes stay
// holes: its disk blocks follow the old file's data, not its length.
TEST_F(RecordBlocks, ASparseOldFileKeepsItsTailWithoutFillingItsHoles) {
  constexpr off_t length = off_t{2} << 30;
  constexpr off_t far = (off_t{3} << 29) + 1000;  // 1.5 GiB and a bit, inside a block
  const fs::path path = dir.path() / "sparse.cap";
  const std::string head = random_bytes(60, 1);
  const std::string far_data = random_bytes(5000, 2);  // across a block boundary
  dir.write("sparse.cap", head);
  write_sparse(path, far, far_data, length);
  if (!reports_holes(path)) {
    GTEST_SKIP() << "the temporary folder's file system does not report holes";
  }

  const std::string fresh = random_bytes(30, 3);
  files.open_records(2, "sparse.cap", 6);
  ASSERT_TRUE(files.replace_records(2, 1, as_bytes(fresh)));
  files.close(2);

  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, length);
  EXPECT_LT(st.st_blocks * 512, off_t{1} << 20) << "the holes of the old file were written";
  const std::string zeros(8192, '\0');
  const struct {
    off_t at;
    std::string bytes;
  } expected[] = {
      {0, fresh + head.substr(30)}, {60, zeros},
      {far - 8192, zeros},          {far, far_data},
      {far + 5000, zeros},          {length - 8192, zeros},
  };
  for (const auto& e : expected) EXPECT_EQ(bytes_at(path, e.at, e.bytes.size()), e.bytes) << e.at;
  EXPECT_EQ(bytes_at(path, length, 1), "") << "the file grew past the old length";
  EXPECT_TRUE(box.numbers.empty());
  EXPECT_EQ(files_in_folder(), 1u);
}

// Sets the process's file-size limit (ulimit -f) for as long as it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = std::min(bytes, before_.rlim_max);
    set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool set() const { return set_; }

 private:
  rlimit before_{};
  bool set_ = false;
};

// A replacement that would pass the file-size limit, by its new records or by the old length
// it keeps: with the signal ignored the write fails instead of ending the process; error 75,
// the old file whole and still read under its number, no temporary file left.
TEST_F(RecordBlocks, AReplacementPastTheFileSizeLimitFailsAndKeepsTheOldFile) {
  ignore_file_size_signal();
  constexpr rlim_t limit_bytes = 64 * 1024;
  const struct {
    const char* name;
    size_t old_size, new_size;
  } cases[] = {{"new records past the limit", 600, 120000},
               {"old length past the limit", 100002, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string old = random_bytes(c.old_size, 4);
    dir.write("limit.cap", old);
    files.open_records(2, "limit.cap", 6);
    box.numbers.clear();
    {
      const FileSizeLimit limit(limit_bytes);
      ASSERT_TRUE(limit.set());
      EXPECT_FALSE(files.replace_records(2, 1, as_bytes(random_bytes(c.new_size, 5))));
    }
    EXPECT_EQ(box.numbers, std::vector<int>{75});
    EXPECT_EQ(contents("limit.cap"), old);
    std::vector<uint8_t> back(c.old_size);
    EXPECT_EQ(files.read_records(2, 1, back), c.old_size / 6);
    EXPECT_EQ(std::string(back.begin(), back.end()), old);
    EXPECT_EQ(files_in_folder(), 1u);
    files.close(2);
  }
}

}  // namespace
}  // namespace velmor::test
