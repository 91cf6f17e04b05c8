// Fixed-length records: record r occupies bytes (r - 1) x length to r x length - 1. Reading
// past the end of the file gives zero bytes; writing past it grows the file.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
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

// Bytes [start, stop) of a file that hold data (the file system allocated blocks for them).
struct DataRange {
  off_t start, stop;
};

// The next data range of `fd` at or after `from`, cut at `end`; nullopt when only holes are
// left before `end`. Where the file system cannot tell holes, everything counts as data.
std::optional<DataRange> next_data(int fd, off_t from, off_t end) {
  const off_t start = ::lseek(fd, from, SEEK_DATA);
  if (start < 0) {
    if (errno == ENXIO) return std::nullopt;  // a hole reaches the end of the file
    return DataRange{from, end};
  }
  if (start >= end) return std::nullopt;
  // A data range always ends past its start; anything else counts as data up to the end.
  const off_t stop = ::lseek(fd, start, SEEK_HOLE);
  return DataRange{start, stop > start ? std::min(stop, end) : end};
}

// Copies `size` bytes at `offset` of one file to the same place of another. Only the data
// ranges are read and written: the holes of a sparse file cost neither time nor disk blocks,
// and stay holes in the copy, which must already have its length (bytes never written read as 0).
bool copy_at(int from, int to, off_t offset, off_t size) {
  const off_t end = offset + size;
  std::vector<uint8_t> buffer;
  for (off_t at = offset; at < end;) {
    const std::optional<DataRange> data = next_data(from, at, end);
    if (!data) break;
    if (buffer.empty()) {
      buffer.resize(static_cast<size_t>(std::min<off_t>(size, off_t{1} << 20)));
    }
    for (at = data->start; at < data->stop;) {
      const auto part = std::span<uint8_t>(buffer).first(
          static_cast<size_t>(std::min<off_t>(data->stop - at, static_cast<off_t>(buffer.size()))));
      if (!read_at(from, at, part) || !write_at(to, at, part)) return false;
      at += static_cast<off_t>(part.size());
    }
  }
  return true;
}

int create_error(int err) {
  return err == EACCES || err == EPERM || err == EROFS ? 70 : 75;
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

std::optional<size_t> Files::read_records(int number, double first, std::span<uint8_t> target) {
  std::fill(target.begin(), target.end(), uint8_t{0});
  OpenFile* file = file_in_mode(number, true);
  if (file == nullptr) return std::nullopt;
  const auto length = static_cast<size_t>(file->record_length);
  if (target.size() % length != 0) {
    errors_.raise(59);
    return std::nullopt;
  }
  const std::optional<off_t> offset = record_position(*file, first, length);
  if (!offset) return std::nullopt;
  struct stat st {};
  if (::fstat(file->fd, &st) != 0 || !read_at(file->fd, *offset, target)) {
    std::fill(target.begin(), target.end(), uint8_t{0});
    errors_.raise(75);
    return std::nullopt;
  }
  if (st.st_size <= *offset) return size_t{0};
  // A record cut short by the end of the file still starts inside it.
  const auto present = (static_cast<size_t>(st.st_size - *offset) + length - 1) / length;
  return std::min(present, target.size() / length);
}

bool Files::replace_records(int number, double first, std::span<const uint8_t> source) {
  OpenFile* file = file_in_mode(number, true);
  if (file == nullptr) return false;
  const auto length = static_cast<size_t>(file->record_length);
  if (source.size() % length != 0) {
    errors_.raise(59);
    return false;
  }
  const std::optional<off_t> offset = record_position(*file, first, length);
  if (!offset) return false;
  if (!file->writable) {
    errors_.raise(file->write_error);
    return false;
  }
  struct stat st {};
  if (::fstat(file->fd, &st) != 0) {
    errors_.raise(75);
    return false;
  }
  // The new file lies beside the old one, so that the rename is one step on one file system.
  std::string temp =
      (file->path.parent_path() / ("." + file->path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    errors_.raise(create_error(errno));
    return false;
  }
  const off_t old_size = st.st_size;
  const off_t end = *offset + static_cast<off_t>(source.size());
  // The new file takes the old length first, so that what the copies skip (the holes of a
  // sparse file) stays a hole; the new records may lengthen it.
  const bool written = ::fchmod(fd, st.st_mode & 07777) == 0 && ::ftruncate(fd, old_size) == 0 &&
                       copy_at(file->fd, fd, 0, std::min(*offset, old_size)) &&
                       write_at(fd, *offset, source) &&
                       (old_size <= end || copy_at(file->fd, fd, end, old_size - end)) &&
                       ::fdatasync(fd) == 0 && std::rename(temp.c_str(), file->path.c_str()) == 0;
  if (!written) {
    ::close(fd);
    ::unlink(temp.c_str());
    errors_.raise(75);
    return false;
  }
  // The open number now stands for the new file.
  ::close(file->fd);
  file->fd = fd;
  return true;
}

}  // namespace velmor
