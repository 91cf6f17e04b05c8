// Opening and closing files by number. A text input file is read whole at its opening (files
// are small, at most largest_text_file bytes, and fields then never wait on the disk); a record
// file stays open for random access.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <system_error>

#include "platform/open_file.h"
#include "platform/text_read.h"

namespace velmor {

namespace fs = std::filesystem;

void ignore_file_size_signal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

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
// but a regular file is refused with 75. `size` receives the file's length.
int open_regular(const fs::path& path, int flags, int& error, off_t& size) {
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
  size = st.st_size;
  return fd;
}

// Where a record file opened: the descriptor (-1 with an error number), whether it may be
// written, and the error a write raises when it may not.
struct RecordOpen {
  int fd = -1;
  int error = 0;
  bool writable = false;
  int write_error = 70;
};

// Whether the entry `name` of the folder `dir` is a symbolic link.
bool is_link_at(int dir, const char* name) {
  struct stat st {};
  return ::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

// The folder `relative` below the open folder `dir`, walked one component at a time without
// following a link; -1 with `link` set when a component is a link, else with an error number.
int open_folder_below(int dir, const fs::path& relative, bool& link, int& error) {
  int fd = ::dup(dir);
  for (const fs::path& part : relative) {
    if (fd < 0) break;
    const int next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int err = errno;
    link = next < 0 && is_link_at(fd, part.c_str());
    ::close(fd);
    fd = next;
    if (fd < 0 && !link) error = err == ENOENT || err == ENOTDIR ? 76 : open_error(err, {});
  }
  return fd;
}

// A record file that lies, free of links, below the working directory is opened for reading
// and writing, and created empty when missing. A file the user reached through a link (the
// file itself or one of its folders) may be read, never written, and is never created there:
// a link planted in the working directory must not make the program write outside it.
RecordOpen open_record_file(const fs::path& root, const fs::path& full) {
  RecordOpen result;
  const int root_fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (root_fd < 0) {
    result.error = open_error(errno, full);
    return result;
  }
  bool link = false;
  int folder_error = 0;
  const fs::path relative = full.parent_path().lexically_relative(root);
  const int folder = open_folder_below(root_fd, relative, link, folder_error);
  ::close(root_fd);
  if (folder < 0 && !link) {
    result.error = folder_error;
    return result;
  }
  const std::string name = full.filename().string();
  int err = 0;
  if (folder >= 0) {
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    result.fd = ::openat(folder, name.c_str(), O_RDWR | flags);
    if (result.fd < 0 && errno == ENOENT) {
      // O_EXCL: a link or a file that appeared meanwhile is not opened as created.
      result.fd = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | flags, 0666);
    }
    err = errno;
    link = result.fd < 0 && is_link_at(folder, name.c_str());
    if (result.fd < 0 && !link && (err == EACCES || err == EPERM || err == EROFS)) {
      // A palette shipped read-only can still be loaded; only a write to it fails.
      result.fd = ::openat(folder, name.c_str(), O_RDONLY | flags);
      if (result.fd < 0) result.error = open_error(err, full);
    } else if (result.fd < 0 && !link) {
      result.error = err == EEXIST ? 75 : open_error(err, full);
    } else {
      result.writable = result.fd >= 0;
    }
    ::close(folder);
  }
  if (link) {
    result.write_error = 75;
    result.fd = ::open(full.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A missing file would have been created wherever the link points.
    if (result.fd < 0) {
      const int error = open_error(errno, full);
      result.error = error == 53 ? 75 : error;
    }
  }
  struct stat st {};
  if (result.fd >= 0 && (::fstat(result.fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(result.fd);
    result = RecordOpen{.fd = -1, .error = 75};
  }
  return result;
}

// The bytes of the file up to its end or its first byte 26; 0 or an error number. A file
// longer than largest_text_file is refused (75) without a byte of it read, and so is one that
// grows past it while it is read.
int load_text(const fs::path& path, std::string& text) {
  int error = 0;
  off_t size = 0;
  const int fd = open_regular(path, O_RDONLY, error, size);
  if (fd < 0) return error;
  if (static_cast<uintmax_t>(size) > largest_text_file) {
    ::close(fd);
    return 75;
  }
  text.reserve(static_cast<size_t>(size));
  error = read_all_within(fd, largest_text_file, text);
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
  const RecordOpen opened = open_record_file(root_, full);
  if (opened.fd < 0) return errors_.raise(opened.error);
  auto file = std::make_unique<OpenFile>();
  file->records = true;
  file->record_length = record_length;
  file->path = full;
  file->fd = opened.fd;
  file->writable = opened.writable;
  file->write_error = opened.write_error;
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
