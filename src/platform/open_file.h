// What Files keeps for one open file number: the whole text of a text input file with the
// read position, or the descriptor of a record file. Shared by the files' source files only.
#pragma once

#include <unistd.h>

#include <string>

#include "platform/files.h"

namespace velmor {

struct Files::OpenFile {
  OpenFile() = default;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }

  bool records = false;
  // Text input: the bytes before the first byte 26, and where the next field starts.
  std::string text;
  size_t position = 0;
  // Records.
  int fd = -1;
  std::filesystem::path path;  // where the record file lies, for replace_records
  int record_length = 0;
  bool writable = false;
  int write_error = 70;  // raised by a write when not writable
};

}  // namespace velmor
