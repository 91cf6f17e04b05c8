// Opening and closing files by number. A text input file is read whole at its opening (files
// are small, and fields then never wait on the disk); a record file stays open for random access.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "platform/open_file.h"

namespace velmor {

namespace fs = std::filesystem;

namespace {

constexpr char end_of_file_byte = 26;

// The run-time error for an open(2) of `path` that failed with `err`.
int open_error(int err, const fs::path& path) {
  std::error_code ec;
  switch (err) {
    case ENOENT:
      return fs::is_directory(path.parent_path(), ec) ? 53 : 76;
    case ENOTDIR:
      return 76;
    case EACCES:
    case EPERM:
    case EROFS:
      return 70;
    case ENAMETOOLONG:
      return 64;
    default:
      return 75;
  }
}

// Non-blocking, so that a FIFO or device under the name cannot stall the program; anything
// but a regular file is refused with 75.
int open_regular(const fs::path& path, int flags, int& error) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    error = open_error(errno, path);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = 75;
    return -1;
  }
  return fd;
}

// The bytes of the file up to its end or its first byte 26; 0 or an error number.
int load_text(const fs::path& path, std::string& text) {
  int error = 0;
  const int fd = open_regular(path, O_RDONLY, error);
  if (fd < 0) return error;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = 75;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  const size_t end = text.find(end_of_file_byte);
  if (end != std::string::npos) text.resize(end);
  return error;
}

}  // namespace

Files::Files(Errors& errors) : errors_(errors), root_(".") {}

Files::~Files() = default;

bool Files::number_free(int number) {
  if (number < 1 || number > max_files) {
    errors_.raise(52);
    return false;
  }
  if (open_[number]) {
    errors_.raise(55);
    return false;
  }
  return true;
}

void Files::open_text(int number, std::string_view path) {
  if (!number_free(number)) return;
  const fs::path full = resolve_path(root_, path);
  if (full.empty()) return errors_.raise(64);
  auto file = std::make_unique<OpenFile>();
  if (const int error = load_text(full, file->text); error != 0) return errors_.raise(error);
  open_[number] = std::move(file);
}

void Files::open_records(int number, std::string_view path, int record_length) {
  if (!number_free(number)) return;
  if (record_length < 1 || record_length > 32767) return errors_.raise(59);
  const fs::path full = resolve_path(root_, path);
  if (full.empty()) return errors_.raise(64);
  auto file = std::make_unique<OpenFile>();
  file->records = true;
  file->record_length = record_length;
  file->path = full;
  int error = 0;
  file->fd = open_regular(full, O_RDWR | O_CREAT, error);
  file->writable = file->fd >= 0;
  // A palette shipped read-only can still be loaded; only a write to it fails.
  int read_only_error = 0;
  if (error == 70) file->fd = open_regular(full, O_RDONLY, read_only_error);
  if (file->fd < 0) return errors_.raise(error);
  open_[number] = std::move(file);
}

void Files::close(int number) {
  if (number >= 1 && number <= max_files) open_[number].reset();
}

void Files::close_all() {
  for (int n = 1; n <= max_files; ++n) close(n);
}

bool Files::is_open(int number) const {
  return number >= 1 && number <= max_files && open_[number] != nullptr;
}

Files::OpenFile* Files::slot(int number) {
  if (!is_open(number)) {
    errors_.raise(52);
    return nullptr;
  }
  return open_[number].get();
}

Files::OpenFile* Files::file_in_mode(int number, bool records) {
  OpenFile* file = slot(number);
  if (file != nullptr && file->records != records) {
    errors_.raise(54);
    return nullptr;
  }
  return file;
}

}  // namespace velmor
