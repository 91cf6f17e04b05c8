// Files by number: text and number fields, record files, path mapping and the open errors.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text_read.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Records every raised error number in order and always answers Yes, so no raise in these tests
// ends the program and take_error can read back what the last call raised.
struct RecordingBox : ErrorBox {
  std::vector<int> numbers;
  bool ask_continue(int number, std::string_view) override {
    numbers.push_back(number);
    return true;
  }
};

// Each test gets its own fresh temporary folder as the root of files_, with every error routed
// into box_; TearDown closes all file numbers before the folder is removed.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the trailing XXXXXX in place, so the pattern must be a writable string
    // and is read back as the root only after the call succeeds.
    std::string pattern = (fs::temp_directory_path() / "velmor-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    // Set before any file call, so every error raised reaches box_ and can be checked through
    // take_error.
    errors_.box = &box_;
    files_.set_root(root_);
  }
  void TearDown() override {
    files_.close_all();
    fs::remove_all(root_);
  }

  // Creates any missing parent folders first, so tests can place files at nested paths; binary
  // mode keeps bytes such as \r and \x1a exactly as given.
  void write(const std::string& relative, const std::string& bytes) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  // Reads the file back byte for byte; used to check what record writes and opens left on disk.
  std::string contents(const std::string& relative) {
    std::ifstream in(root_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Always uses file number 2 and f.txt; each case closes 2 afterwards, since opening a number
  // that is already open raises 55 (see OpenErrors).
  void open_text_with(const std::string& bytes) {
    write("f.txt", bytes);
    files_.open_text(2, "f.txt");
    ASSERT_TRUE(files_.is_open(2));
  }
  // The error the last operation raised, then forgets it (0 when none).
  int take_error() {
    // Only the latest error counts and the clear drops the rest, so a 0 proves that no error at
    // all was raised since the previous take.
    const int n = box_.numbers.empty() ? 0 : box_.numbers.back();
    box_.numbers.clear();
    return n;
  }

  fs::path root_;
  RecordingBox box_;
  Errors errors_;
  // Declared after errors_ because members are built in declaration order and files_ is
  // constructed from errors_.
  Files files_{errors_};
};

// ---- text fields ----

struct TextCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> fields;  // then the end of the file
};

// Each case reads its fields in order without error; one more read then fails, empties the field
// and raises 62. For example, "  abc  ,\t def\t \r\n" gives "abc", because blanks and tabs around
// a field are dropped and the comma ends it, then "def", ended by the \r\n.
TEST_F(FilesTest, TextFieldsFollowTheFieldRules) {
  const std::vector<TextCase> cases = {
      {"blanks and tabs around", "  abc  ,\t def\t \r\n", {"abc", "def"}},
      {"quoted with comma and line end", "\"a,b\nc\" junk,next\n", {"a,b\nc", "next"}},
      {"quote after blanks", "   \"x y\"\n", {"x y"}},
      {"unclosed quote runs to the end", "\"abc,def\n", {"abc,def\n"}},
      {"every line end", "a\rb\nc\r\nd\n\re", {"a", "b", "c", "d", "e"}},
      {"blank lines", "a\n\nb\r\n\r\nc", {"a", "", "b", "", "c"}},
      {"a line of blanks", "   \nx", {"", "x"}},
      {"comma before the line end", "a,\nb", {"a", "", "b"}},
      {"keyword line", "AUTOCUBE20:\r\n12,3\r\n", {"AUTOCUBE20:", "12", "3"}},
      {"byte 26 ends the file", "a\nb\x1a\nc\n", {"a", "b"}},
      {"byte 26 at the start",
       "\x1a"
       "abc",
       {}},
      {"trailing blanks at the end", "a\n   ", {"a"}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    open_text_with(c.bytes);
    std::string field;
    for (const std::string& expected : c.fields) {
      EXPECT_TRUE(files_.read_string(2, field));
      EXPECT_EQ(field, expected);
    }
    EXPECT_EQ(take_error(), 0);
    // The stale value shows that a failed read clears the field instead of leaving the old text in
    // it.
    field = "stale";
    EXPECT_FALSE(files_.read_string(2, field));
    EXPECT_EQ(field, "");
    EXPECT_EQ(take_error(), 62);
    files_.close(2);
  }
}

// ---- number fields ----

struct NumberCase {
  const char* name;
  std::string bytes;
  std::vector<float> values;  // then the end of the file
};

// For example, "12abc\n" reads 12 and drops the rest of the line, while "12 abc,5" reads 12, 0 and
// 5: after a blank the word is a field of its own, and it reads as 0.
TEST_F(FilesTest, NumberFieldsFollowTheFieldRules) {
  const std::vector<NumberCase> cases = {
      {"the examples", "12abc\n  7\n-1.5E2\n\n", {12, 7, -150, 0}},
      {"blank-separated", "1 2 3\n4\n", {1, 2, 3, 4}},
      {"blanks around commas", "1  ,  2,3\r\n", {1, 2, 3}},
      {"exponent letters", "1.5D2,2.5d-1,+4e+1,5E\n", {150, 0.25f, 40, 5}},
      {"radix prefixes", "&H1F,&O17,&B101,&hff,&H\n", {31, 15, 5, 255, 0}},
      {"fields without digits", "word,\t5,-,.,.5\n", {0, 0, 0, 0, 0.5f}},
      {"a line of blanks", "   \n8", {0, 8}},
      {"a second point stops", "1.2.3,4\n", {1.2f, 4}},
      {"word after a blank is a field", "12 abc,5\n", {12, 0, 5}},
      {"every line end", "1\r2\n3\r\n4\n\r5", {1, 2, 3, 4, 5}},
      {"byte 26 ends the file",
       "5\x1a"
       "7\n",
       {5}},
      {"blanks before the end", "12   ", {12}},
      {"the largest float", "3.4028235E38\n", {std::numeric_limits<float>::max()}},
      {"below the smallest float", "1E-50\n", {0}},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    open_text_with(c.bytes);
    float value = 0;
    for (float expected : c.values) {
      EXPECT_TRUE(files_.read_number(2, value));
      EXPECT_EQ(value, expected);
    }
    EXPECT_EQ(take_error(), 0);
    // 99 shows that the failed read at the end writes zero instead of leaving the old value.
    value = 99;
    EXPECT_FALSE(files_.read_number(2, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(take_error(), 62);
    files_.close(2);
  }
}

// The decimal lies just above the midpoint between 1 and the next float; a detour through
// double lands exactly on the midpoint and rounds down to 1.
TEST_F(FilesTest, NumberFieldsRoundOnceToFloat) {
  // Three fields. The first decimal must round up to the float after 1. 16777217 lies exactly
  // between the floats 16777216 and 16777218 and ties to 16777216. 0.1 must give the same float as
  // the literal 0.1f.
  open_text_with("1.00000005960464477539062501\n16777217\n0.1\n");
  float value = 0;
  ASSERT_TRUE(files_.read_number(2, value));
  EXPECT_EQ(value, std::nextafter(1.0f, 2.0f));
  ASSERT_TRUE(files_.read_number(2, value));
  EXPECT_EQ(value, 16777216.0f);
  ASSERT_TRUE(files_.read_number(2, value));
  EXPECT_EQ(value, 0.1f);
}

TEST_F(FilesTest, NumberAboveTheLargestFloatIsOverflowAndReadsZero) {
  // 1E39 lies above the largest float, -4E38 below its negative, and &H1 followed by 40 zeros is
  // 16^40, far above it; each raises 6 and reads 0, and the 7 after them is still read.
  open_text_with("1E39,-4E38,&H1" + std::string(40, '0') + ",7\n");
  for (int i = 0; i < 3; ++i) {
    float value = 99;
    EXPECT_FALSE(files_.read_number(2, value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(take_error(), 6);
  }
  float value = 0;
  EXPECT_TRUE(files_.read_number(2, value));  // the failed fields were consumed
  EXPECT_EQ(value, 7);
}

TEST_F(FilesTest, FlagsRoundHalfToEvenWithinSixteenBits) {
  // The tie 2.5 goes to 2, 3.5 to 4 and -32768.5 to -32768. 2.50000001 gives 3, although as a
  // float it would be exactly 2.5 and round to 2, so the flag is not rounded from a float. 32768,
  // -32769 and 1E30 fall outside 16 bits and raise 6; the read after them finds the end and raises
  // 62.
  open_text_with("32767,-32768,2.5,3.5,-32768.5,2.50000001,32768,-32769,1E30\n");
  int16_t flag = 0;
  for (int16_t expected : {32767, -32768, 2, 4, -32768, 3}) {
    EXPECT_TRUE(files_.read_flag(2, flag));
    EXPECT_EQ(flag, expected);
  }
  for (int i = 0; i < 3; ++i) {
    flag = 5;
    EXPECT_FALSE(files_.read_flag(2, flag));
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(take_error(), 6);
  }
  EXPECT_FALSE(files_.read_flag(2, flag));
  EXPECT_EQ(take_error(), 62);
}

// Numbers 2 and 3 have nothing open, so the reads raise 52 and zero their output; a record file
// read as numbers, or a text file read as records, raises 54 instead.
TEST_F(FilesTest, ReadsNeedAFileOpenInTheRightMode) {
  std::string text = "stale";
  float value = 3;
  EXPECT_FALSE(files_.read_string(2, text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(take_error(), 52);
  EXPECT_FALSE(files_.read_number(3, value));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(take_error(), 52);

  files_.open_records(1, "p.pal", 12);
  value = 3;
  EXPECT_FALSE(files_.read_number(1, value));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(take_error(), 54);

  open_text_with("1\n");
  // Filled with 7s so that the zeros afterwards prove the failed record read clears the buffer.
  std::vector<uint8_t> record(12, 7);
  EXPECT_FALSE(files_.read_record(2, 1, record));
  EXPECT_EQ(record, std::vector<uint8_t>(12, 0));
  EXPECT_EQ(take_error(), 54);
  EXPECT_FALSE(files_.write_record(2, 1, record));
  EXPECT_EQ(take_error(), 54);
}

// ---- opening ----

TEST_F(FilesTest, OpenErrors) {
  write("data/a.txt", "x\n");
  fs::create_directories(root_ / "data/folder");
  struct OpenCase {
    std::string path;
    int error;
  };
  // Backslashes separate folders. A missing file in an existing folder raises 53. A missing
  // folder, or a file used as a folder, raises 76. A folder opened as a file raises 75. An empty
  // path, a path with "..", or one starting at a root or a separator raises 64.
  const std::vector<OpenCase> cases = {
      {"data\\missing.txt", 53}, {"nodir\\a.txt", 76},  {"data\\a.txt\\b.txt", 76},
      {"data\\folder", 75},      {"..\\a.txt", 64},     {"data\\..\\..\\a.txt", 64},
      {"/etc/passwd", 64},       {"\\data\\a.txt", 64}, {"", 64},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.path);
    files_.open_text(2, c.path);
    EXPECT_FALSE(files_.is_open(2));
    EXPECT_EQ(take_error(), c.error);
  }
  // 0 and 3 are refused with 52 on opening; in this file only numbers 1 and 2 ever open.
  files_.open_text(0, "data\\a.txt");
  EXPECT_EQ(take_error(), 52);
  files_.open_text(3, "data\\a.txt");
  EXPECT_EQ(take_error(), 52);

  files_.open_text(2, "data\\a.txt");
  EXPECT_EQ(take_error(), 0);
  // Opening over a number that is already open raises 55; after close the same open succeeds with
  // no error.
  files_.open_records(2, "p.pal", 12);
  EXPECT_EQ(take_error(), 55);
  files_.close(2);
  // Closing a number that is not open, including 7, raises nothing.
  files_.close(2);  // not open: no error
  files_.close(7);
  EXPECT_EQ(take_error(), 0);
  files_.open_records(2, "p.pal", 12);
  EXPECT_EQ(take_error(), 0);
}

TEST_F(FilesTest, FilesWithoutAccess) {
  if (geteuid() == 0) GTEST_SKIP() << "root may read and write every file";
  write("secret.txt", "x\n");
  // With no permission bits the text open raises 70 and the number stays closed.
  fs::permissions(root_ / "secret.txt", fs::perms::none);
  files_.open_text(1, "secret.txt");
  EXPECT_FALSE(files_.is_open(1));
  EXPECT_EQ(take_error(), 70);

  // A read-only record file can be read; writing to it is refused.
  write("shipped.pal", "abcdefghijkl");
  // With owner read only, the record file still opens and reads, so opening it needs no write
  // access; only the write is refused, with 70.
  fs::permissions(root_ / "shipped.pal", fs::perms::owner_read);
  files_.open_records(2, "shipped.pal", 12);
  ASSERT_TRUE(files_.is_open(2));
  std::vector<uint8_t> record(12);
  EXPECT_TRUE(files_.read_record(2, 1, record));
  EXPECT_EQ(std::string(record.begin(), record.end()), "abcdefghijkl");
  EXPECT_FALSE(files_.write_record(2, 1, record));
  EXPECT_EQ(take_error(), 70);
}

// Sizes are set without writing the bytes: the files have no disk blocks beyond their start.
TEST_F(FilesTest, TextFilesLargerThanTheBoundAreRefusedAtOpen) {
  struct SizeCase {
    const char* name;
    std::string start;
    uintmax_t size;
    int error;
  };
  // At exactly largest_text_file bytes the file opens and its first field reads. One byte more is
  // refused with 75, even when byte 26 at the start would end the text at once, so the check looks
  // at the file size, not at the bytes before the end marker.
  const std::vector<SizeCase> cases = {
      {"at the bound", "first,", largest_text_file, 0},
      {"one byte over", "first,", largest_text_file + 1, 75},
      {"1 GiB", "first,", uintmax_t{1} << 30, 75},
      {"over, with its end byte 26 at once", "\x1a", largest_text_file + 1, 75},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    write("data/big.txt", c.start);
    fs::resize_file(root_ / "data/big.txt", c.size);
    // The upper-case backslash path reaches data/big.txt through the same case mapping tested in
    // PathsMapBackslashesAndCase.
    files_.open_text(1, "DATA\\BIG.TXT");
    EXPECT_EQ(take_error(), c.error);
    ASSERT_EQ(files_.is_open(1), c.error == 0);
    if (c.error == 0) {
      std::string field;
      EXPECT_TRUE(files_.read_string(1, field));
      EXPECT_EQ(field, "first");
    }
    files_.close(1);
  }
}

// What a pipe holds stands for a file that grows while it is read: the bound holds on the
// bytes read, whatever the size was at the opening.
TEST(TextRead, MoreBytesThanTheLimitAreRefusedWithoutReadingOn) {
  struct PipeCase {
    size_t written;
    int error;
  };
  // read_all_within returns 0 with all the bytes when at most limit of them arrive; otherwise it
  // returns 75 and leaves the text empty.
  constexpr size_t limit = 1000;
  for (const PipeCase& c :
       {PipeCase{0, 0}, PipeCase{limit, 0}, PipeCase{limit + 1, 75}, PipeCase{5000, 75}}) {
    SCOPED_TRACE(c.written);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string bytes(c.written, 'x');
    ASSERT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(ends[1]);
    std::string text;
    EXPECT_EQ(read_all_within(ends[0], limit, text), c.error);
    EXPECT_EQ(text, c.error == 0 ? bytes : "");
    // Refused as soon as the bound is passed: the rest stays unread.
    char rest[8192];
    const ssize_t left = ::read(ends[0], rest, sizeof rest);
    // For 5000 bytes and a limit of 1000, the read stops once it holds 1001 bytes, which is enough
    // to know the limit is passed, so 5000 - 1000 - 1 = 3999 bytes stay in the pipe. An accepted
    // read drained the pipe to its end, so read returns 0.
    EXPECT_EQ(left, c.error == 0 ? 0 : static_cast<ssize_t>(c.written - limit - 1));
    ::close(ends[0]);
  }
  // A read that fails (here: of a directory) is refused too.
  const int dir = ::open(fs::temp_directory_path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(dir, 0);
  std::string text;
  EXPECT_EQ(read_all_within(dir, limit, text), 75);
  ::close(dir);
}

TEST_F(FilesTest, PathsMapBackslashesAndCase) {
  write("data/Sub/X.txt", "found\n");
  write("pals/A.pal", "");
  write("pals/a.pal", "");
  EXPECT_EQ(resolve_path(root_, "DATA\\sub\\x.TXT"), root_ / "data/Sub/X.txt");
  EXPECT_EQ(resolve_path(root_, "data/Sub/X.txt"), root_ / "data/Sub/X.txt");
  // A leading ".\\" and a doubled backslash add no folder, so this resolves to the same file as
  // the plain path.
  EXPECT_EQ(resolve_path(root_, ".\\data\\\\SUB\\x.txt"), root_ / "data/Sub/X.txt");
  // An exact name wins; among names differing in case the choice is stable.
  EXPECT_EQ(resolve_path(root_, "PALS\\a.pal"), root_ / "pals/a.pal");
  EXPECT_EQ(resolve_path(root_, "PALS\\A.pal"), root_ / "pals/A.pal");
  // No name matches "A.PAL" exactly, so of the two case variants the pick is A.pal, the same one
  // each time.
  EXPECT_EQ(resolve_path(root_, "PALS\\A.PAL"), root_ / "pals/A.pal");
  // Missing names keep the letters given, below the folders that were found.
  EXPECT_EQ(resolve_path(root_, "DATA\\New.pal"), root_ / "data/New.pal");
  // Each of these resolves to an empty path. This includes any "..", even one that would lead back
  // inside the root, as in "data\\..\\data\\x.txt".
  for (const char* refused : {"", ".", "\\", "/x", "..", "data\\..\\data\\x.txt", "a\\..\\b"}) {
    EXPECT_EQ(resolve_path(root_, refused), fs::path()) << refused;
  }

  files_.open_text(2, "DATA\\SUB\\x.txt");
  std::string field;
  EXPECT_TRUE(files_.read_string(2, field));
  EXPECT_EQ(field, "found");
}

// ---- records ----

TEST_F(FilesTest, RecordFileIsCreatedEmptyAndNeverTruncated) {
  // open_records raises 76 while the folder is missing; once the folder exists, the file is
  // created with size 0.
  files_.open_records(2, "DATA\\new.pal", 12);
  EXPECT_EQ(take_error(), 76);  // the folder must exist
  fs::create_directories(root_ / "data");
  files_.open_records(2, "DATA\\new.pal", 12);
  ASSERT_TRUE(files_.is_open(2));
  files_.close(2);
  ASSERT_TRUE(fs::exists(root_ / "data/new.pal"));
  EXPECT_EQ(fs::file_size(root_ / "data/new.pal"), 0u);

  write("old.cap", "abcdefghijkl");
  // With records 6 bytes long, record 2 is bytes 6 to 11, "ghijkl". The unchanged contents after
  // close show that opening did not truncate the file.
  files_.open_records(2, "OLD.CAP", 6);
  std::vector<uint8_t> record(6);
  EXPECT_TRUE(files_.read_record(2, 2, record));
  EXPECT_EQ(std::string(record.begin(), record.end()), "ghijkl");
  files_.close(2);
  EXPECT_EQ(contents("old.cap"), "abcdefghijkl");
  EXPECT_EQ(take_error(), 0);
}

TEST_F(FilesTest, RecordsPastTheEndReadAsZeros) {
  // The file holds 30 bytes. With 12-byte records, record 2 is bytes 12 to 23 (all x) and record 3
  // is bytes 24 to 35, of which only 24 to 29 ("abcdef") exist. Record 5 lies wholly past the end.
  write("p.pal", std::string(24, 'x') + "abcdef");
  files_.open_records(2, "p.pal", 12);
  std::vector<uint8_t> record(12, 9);
  EXPECT_TRUE(files_.read_record(2, 5, record));
  EXPECT_EQ(record, std::vector<uint8_t>(12, 0));
  EXPECT_TRUE(files_.read_record(2, 3, record));  // half a record before the end
  EXPECT_EQ(std::string(record.begin(), record.begin() + 6), "abcdef");
  EXPECT_EQ(std::vector<uint8_t>(record.begin() + 6, record.end()), std::vector<uint8_t>(6, 0));
  EXPECT_TRUE(files_.read_record(2, 2.5, record));  // rounds to record 2
  EXPECT_EQ(record, std::vector<uint8_t>(12, 'x'));
  EXPECT_EQ(take_error(), 0);
}

TEST_F(FilesTest, BadRecordNumberAndLength) {
  files_.open_records(2, "p.pal", 12);
  std::vector<uint8_t> record(12, 9);
  // 0, a negative number, 0.5, NaN and 1e300 are each refused with 63 for both read and write, and
  // the failed read leaves zeros in the buffer.
  for (double r : {0.0, -3.0, 0.5, std::nan(""), 1e300}) {
    record.assign(12, 9);
    EXPECT_FALSE(files_.read_record(2, r, record)) << r;
    EXPECT_EQ(record, std::vector<uint8_t>(12, 0));
    EXPECT_EQ(take_error(), 63);
    EXPECT_FALSE(files_.write_record(2, r, record));
    EXPECT_EQ(take_error(), 63);
  }
  // A buffer of 13 bytes exceeds the record length of 12 and raises 59 for both read and write.
  std::vector<uint8_t> too_long(13, 1);
  EXPECT_FALSE(files_.read_record(2, 1, too_long));
  EXPECT_EQ(take_error(), 59);
  EXPECT_FALSE(files_.write_record(2, 1, too_long));
  EXPECT_EQ(take_error(), 59);
  EXPECT_EQ(fs::file_size(root_ / "p.pal"), 0u);  // nothing written by the failures
  files_.close(2);
  // A record length of 0 is refused at open with 59, and the number stays closed.
  files_.open_records(2, "q.pal", 0);
  EXPECT_FALSE(files_.is_open(2));
  EXPECT_EQ(take_error(), 59);
}

TEST_F(FilesTest, WritingARecordGrowsTheFile) {
  // Writing record 3 first puts its bytes at offset 12, growing the file to 18 bytes and leaving
  // record 2 as zeros. The later 2-byte write to record 1 fills bytes 0 and 1 and zeros bytes 2 to
  // 5.
  files_.open_records(2, "cap.dat", 6);
  const std::vector<uint8_t> third = {1, 2, 3, 4, 5, 6};
  EXPECT_TRUE(files_.write_record(2, 3, third));
  const std::vector<uint8_t> short_first = {7, 8};
  EXPECT_TRUE(files_.write_record(2, 1, short_first));  // padded to the whole record
  files_.close(2);
  const std::string bytes = contents("cap.dat");
  EXPECT_EQ(bytes, std::string("\x07\x08\0\0\0\0"
                               "\0\0\0\0\0\0"
                               "\x01\x02\x03\x04\x05\x06",
                               18));
  EXPECT_EQ(take_error(), 0);
}

TEST_F(FilesTest, CloseAllClosesEveryNumber) {
  write("a.txt", "1\n");
  files_.open_text(1, "a.txt");
  files_.open_records(2, "b.pal", 12);
  ASSERT_TRUE(files_.is_open(1) && files_.is_open(2));
  files_.close_all();
  EXPECT_FALSE(files_.is_open(1));
  EXPECT_FALSE(files_.is_open(2));
  // This open raises no 55, which shows close_all really freed number 1.
  files_.open_text(1, "a.txt");  // the numbers are free again
  EXPECT_EQ(take_error(), 0);
}

}  // namespace
}  // namespace velmor
