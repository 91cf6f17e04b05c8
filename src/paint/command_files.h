// What the capture and palette commands share about the files they open: typed names that
// must stay inside their folder, and file number 2 closed however the command ends.
#pragma once

#include <string_view>

#include "platform/files.h"

namespace velmor {

// The one file number of capture and palette files.
constexpr int command_file = 2;

// A typed name is joined to its folder ("DATA\" + name + ".cap"): a separator in it would
// reach another folder (and with it a leading one, an absolute name or ".."), so any name
// holding one is refused as a bad file name (error 64).
inline bool stays_in_folder(std::string_view name) {
  return name.find_first_of("/\\") == std::string_view::npos;
}

// Closes the command's file when the command ends, also when a run-time error abandons it:
// an error path that closes only its own reader's file would otherwise leave number 2 open,
// and every later capture or palette command would fail on it. A file that was open before
// the command is not the command's and stays open.
class CommandFileGuard {
 public:
  explicit CommandFileGuard(Files& files) : files_(files), was_open_(files.is_open(command_file)) {}
  ~CommandFileGuard() {
    if (!was_open_) files_.close(command_file);
  }
  CommandFileGuard(const CommandFileGuard&) = delete;
  CommandFileGuard& operator=(const CommandFileGuard&) = delete;

 private:
  Files& files_;
  bool was_open_;
};

}  // namespace velmor
