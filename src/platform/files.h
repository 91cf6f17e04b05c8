// Files by number (1 for macro files, 2 for every other): text input read as comma- and
// line-separated fields, and fixed-length record files. Every failure is a numbered run-time
// error raised through Errors; a failed read first stores its default (0 or "") in its target.
#pragma once

#include <sys/types.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/errors.h"

namespace velmor {

// Maps a path written as the program writes it ("DATA\MX-12.txt") onto the working directory:
// "\" separates components, and a component that does not exist with exactly these letters
// is matched case-insensitively, so "DATA" and "data" name one folder. Returns an empty path
// for a name that would leave the working directory (absolute, or with a ".." component) or
// names nothing; opening such a name is error 64.
std::filesystem::path resolve_path(const std::filesystem::path& root, std::string_view path);

// A write past the file-size limit (ulimit -f) would otherwise end the process with SIGXFSZ
// and leave a half-written file behind; ignored, the write fails with EFBIG and is reported
// as a failed write (75). Called once at the start of each program.
void ignore_file_size_signal();

struct NumberScan;

class Files {
 public:
  static constexpr int max_files = 2;
  explicit Files(Errors& errors);
  ~Files();

  // The working directory every path is relative to (default: the process's current one).
  void set_root(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& root() const { return root_; }

  // Text input: a missing file is 53, a missing folder 76, no access 70, a number already
  // open 55, a number other than 1 or 2 is 52, a refused name 64, a directory, a FIFO or a
  // file larger than largest_text_file (platform/text_read.h, 64 MiB) 75.
  void open_text(int number, std::string_view path);
  // Records: a missing file is created empty, never truncated; a missing folder is 76; a
  // length outside 1..32767 is 59. A file that may only be read opens for reading, and
  // writing to it is 70. A file reached through a symbolic link (itself or a folder of its
  // path below the root) opens for reading only, writing to it is 75, and a missing one is
  // 75 rather than created where the link points.
  void open_records(int number, std::string_view path, int record_length);
  // Closing a number that is not open is no error.
  void close(int number);
  void close_all();
  bool is_open(int number) const;

  // The next text field into target (target := "" first). Returns false after an error
  // (62 at the end of the file, 52 when the number is not open for text, 54 for records).
  bool read_string(int number, std::string& target);
  // The next number field, converted to single precision, into target (0 on failure):
  // 62 at the end of the file, 6 above the largest float.
  bool read_number(int number, float& target);
  // A number field into a 16-bit flag: rounded half to even, outside -32768..32767 is 6.
  bool read_flag(int number, int16_t& target);

  // Record r (rounded half to even, >= 1, else 63) into target; bytes past the end of the
  // file read as 0. A target longer than the record length is 59. A shorter source is
  // written as a whole record, padded with zero bytes.
  bool read_record(int number, double record, std::span<uint8_t> target);
  bool write_record(int number, double record, std::span<const uint8_t> source);

  // Many records in one transfer, for files of a million records. read_records fills target
  // (a whole number of records) from record `first` on, bytes past the end of the file as 0,
  // and returns how many of those records start before the end of the file (nullopt after an
  // error). replace_records leaves the file as write_record would record by record from
  // `first` on, but builds the result in a new file in the same folder and renames it over
  // the old one: a failed write (75, 70 without write access) leaves the old file whole. The
  // holes of a sparse old file are neither read nor written: they stay holes in the new one.
  std::optional<size_t> read_records(int number, double first, std::span<uint8_t> target);
  bool replace_records(int number, double first, std::span<const uint8_t> source);

 private:
  struct OpenFile;
  OpenFile* slot(int number);  // nullptr and error 52 when nothing is open under the number
  // The file open under the number in the given mode; nullptr after error 52 or 54.
  OpenFile* file_in_mode(int number, bool records);
  // Whether a file may be opened under the number: else error 52 or 55 has been raised.
  bool number_free(int number);
  // The next number field of a text file, scanned; false after error 62 (or a bad number).
  bool scan_number_field(int number, NumberScan& scan);
  // Where record r of a record file starts for a transfer of `size` bytes; nullopt after
  // error 63 (bad record number) or 59 (longer than a record).
  std::optional<off_t> record_position(OpenFile& file, double record, size_t size);
  Errors& errors_;
  std::filesystem::path root_;
  std::unique_ptr<OpenFile> open_[max_files + 1];
};

}  // namespace velmor
