// Fixed-length records: record r occupies bytes (r - 1) x length to r x length - 1. Reading
// past the end of the file gives zero bytes; writing past it grows the file.
#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "platform/open_file.h"
#include "platform/rounding.h"

namespace velmor {

namespace {

// The highest record number a file may address.
constexpr int64_t last_record = 2147483647;

std::optional<off_t> record_offset(double record, int record_length) {
  const std::optional<int64_t> r = round_to_int(record, 1, last_record);
  if (!r) return std::nullopt;
  return static_cast<off_t>((*r - 1) * record_length);
}

// Reads up to the end of the file; false on an I/O error.
bool read_at(int fd, off_t offset, std::span<uint8_t> target) {
  size_t done = 0;
  while (done < target.size()) {
    const ssize_t n =
        ::pread(fd, target.data() + done, target.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool write_at(int fd, off_t offset, std::span<const uint8_t> source) {
  size_t done = 0;
  while (done < source.size()) {
    const ssize_t n =
        ::pwrite(fd, source.data() + done, source.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<off_t> Files::record_position(OpenFile& file, double record, size_t size) {
  const std::optional<off_t> offset = record_offset(record, file.record_length);
  if (!offset) {
    errors_.raise(63);
    return std::nullopt;
  }
  if (size > static_cast<size_t>(file.record_length)) {
    errors_.raise(59);
    return std::nullopt;
  }
  return offset;
}

bool Files::read_record(int number, double record, std::span<uint8_t> target) {
  std::fill(target.begin(), target.end(), uint8_t{0});
  OpenFile* file = file_in_mode(number, true);
  if (file == nullptr) return false;
  const std::optional<off_t> offset = record_position(*file, record, target.size());
  if (!offset) return false;
  if (!read_at(file->fd, *offset, target)) {
    std::fill(target.begin(), target.end(), uint8_t{0});
    errors_.raise(75);
    return false;
  }
  return true;
}

bool Files::write_record(int number, double record, std::span<const uint8_t> source) {
  OpenFile* file = file_in_mode(number, true);
  if (file == nullptr) return false;
  const std::optional<off_t> offset = record_position(*file, record, source.size());
  if (!offset) return false;
  if (!file->writable) {
    errors_.raise(file->write_error);
    return false;
  }
  std::vector<uint8_t> whole(source.begin(), source.end());
  whole.resize(static_cast<size_t>(file->record_length), 0);
  if (!write_at(file->fd, *offset, whole)) {
    errors_.raise(75);
    return false;
  }
  return true;
}

}  // namespace velmor
