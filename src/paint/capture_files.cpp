// Capture files "DATA\<name>.cap": the drawing area's pixels x = 1..1360, y = 1..1019 as runs
// of one colour, column by column from the left, each column from the top. A record is 6
// bytes, little-endian 16-bit: 0, the colour, the run length. Rows 1..1018 of a column are
// coded as runs; row 1019 is always a run of its own, so every column ends on a run of 1 and
// its lengths add up to 1019.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "entry_functions.h"
#include "paint/command_files.h"
#include "platform/panel.h"
#include "program.h"

namespace velmor {

namespace {

constexpr int record_length = 6;
constexpr int last_column = 1360;
constexpr int last_run_row = 1018;  // rows 1..1018 form runs
constexpr int last_row = 1019;      // row 1019 stands alone
constexpr int progress_row = 27;
constexpr int columns_per_mark = 9;

void put_16(uint8_t* at, int value) {
  const auto bits = static_cast<uint16_t>(static_cast<int16_t>(value));
  at[0] = static_cast<uint8_t>(bits & 0xff);
  at[1] = static_cast<uint8_t>(bits >> 8);
}

int16_t get_16(const uint8_t* at) {
  return static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
}

// Opens "DATA\<cap_name>.cap" as file 2; false (after the error) when it did not open.
bool open_capture(Program& p) {
  const std::string& name = p.store.cap_name;
  if (!stays_in_folder(name)) {
    p.raise_error(64);
    return false;
  }
  p.files.open_records(command_file, "DATA\\" + name + ".cap", record_length);
  return p.files.is_open(command_file);
}

// The records of the capture, written in memory in record order; the file takes them in one
// replacement once the whole drawing area is read.
class CaptureWriter {
 public:
  void write(int colour, int length) {
    const size_t at = bytes_.size();
    bytes_.resize(at + record_length);
    put_16(&bytes_[at], 0);
    put_16(&bytes_[at + 2], colour);
    put_16(&bytes_[at + 4], length);
  }
  std::span<const uint8_t> bytes() const { return bytes_; }
  size_t records() const { return bytes_.size() / record_length; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads the capture's records in blocks, in record order, and knows where the file ends.
class CaptureReader {
 public:
  explicit CaptureReader(Files& files) : files_(files) {}

  // The next record, or false at the end of the file (or after a read error).
  bool next(int& colour, int& length) {
    if (used_ == present_) {
      if (at_end_) return false;
      first_ += static_cast<int64_t>(present_);
      present_ = files_.read_records(command_file, static_cast<double>(first_), block_).value_or(0);
      used_ = 0;
      at_end_ = present_ < block_records;
      if (present_ == 0) return false;
    }
    const uint8_t* at = &block_[used_++ * record_length];
    colour = get_16(at + 2);
    length = get_16(at + 4);
    return true;
  }

 private:
  static constexpr size_t block_records = 8192;
  Files& files_;
  std::array<uint8_t, block_records * record_length> block_{};
  int64_t first_ = 1;
  size_t present_ = 0;
  size_t used_ = 0;
  bool at_end_ = false;
};

// The show's position: the record last read and the run of the column being drawn.
struct ShowState {
  int64_t record = 0;
  int colour = 0, length = 0, start = 1;
};

// Draws column x from the records; false when the reading has to end there.
bool show_column(Screen& screen, CaptureReader& in, int x, ShowState& at) {
  for (at.start = 1; at.start <= last_row; at.start += at.length) {
    ++at.record;
    if (!in.next(at.colour, at.length) || at.length < 1) return false;
    const int end = std::min(at.start + at.length - 1, last_row);
    for (int y = at.start; y <= end; ++y) screen.set_pixel(x, y, at.colour);
  }
  return true;
}

}  // namespace

Entry capture_save_command(Program& p) {
  Store& s = p.store;
  p.screen.set_draw_colour(255.0);
  s.cap_name = ask_text(p, 120, "file");
  CommandFileGuard guard(p.files);
  if (!open_capture(p)) return Entry::enhance_entry;

  CaptureWriter out;
  int progress_count = 0, progress_column = 0;
  int pixel = 0, previous = 0, run_colour = 0, run_count = 0;
  for (int x = 1; x <= last_column; ++x) {
    // A mark after every ninth column; its cell covers only columns already read, so the
    // marks never reach the capture.
    if (++progress_count == columns_per_mark) {
      progress_count = 0;
      ++progress_column;
      p.screen.move_text_cursor(progress_row, progress_column);
      p.screen.print_item("I");
      p.screen.new_line();
    }
    for (int y = 1; y <= last_row; ++y) {
      ++run_count;
      pixel = p.screen.read_pixel(x, y);
      if (y == 1) {
        run_count = 0;
        previous = run_colour = pixel;
        continue;
      }
      if (y <= last_run_row && pixel == previous) continue;
      previous = pixel;
      out.write(run_colour, run_count);
      if (y == last_row) out.write(pixel, 1);
      run_colour = pixel;
      run_count = 0;
    }
  }
  s.cap_column = static_cast<float>(last_column + 1);
  s.cap_row = static_cast<float>(last_row + 1);
  s.cap_pixel_colour = static_cast<float>(pixel);
  s.cap_previous_colour = static_cast<float>(previous);
  s.cap_run_colour = static_cast<float>(run_colour);
  s.cap_run_count = static_cast<float>(run_count);
  s.cap_progress_count = static_cast<float>(progress_count);
  s.cap_progress_column = static_cast<float>(progress_column);
  s.record_number = static_cast<float>(out.records() + 1);
  // Records past the new capture's last stay in the file, as an overwrite record by record
  // leaves them; the old file is replaced only by a complete new one.
  p.files.replace_records(command_file, 1.0, out.bytes());
  return Entry::enhance_entry;
}

Entry capture_show_command(Program& p) {
  Store& s = p.store;
  p.screen.set_draw_colour(255.0);
  s.cap_name = ask_text(p, 120, "file");
  CommandFileGuard guard(p.files);
  if (!open_capture(p)) return Entry::enhance_entry;

  CaptureReader in(p.files);
  ShowState at;
  int x = 1;
  // The reading ends at the end of the file and at a run below 1: a short or damaged file
  // leaves what it drew and never makes the show loop. A run past row 1019 ends its column
  // there, so row 1020 keeps its pixels.
  while (x <= last_column && show_column(p.screen, in, x, at)) ++x;
  s.cap_column = static_cast<float>(x);
  s.cap_pixel_colour = static_cast<float>(at.colour);
  s.cap_run_length = static_cast<float>(at.length);
  s.cap_run_start = static_cast<float>(at.start);
  s.cap_run_end = static_cast<float>(at.start + at.length - 1);
  s.record_number = static_cast<float>(at.record);
  return Entry::enhance_entry;
}

}  // namespace velmor
