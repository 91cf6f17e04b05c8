// The fifteen reader error paths: after a run-time error the main cycle enters error_path,
// which shows the message, closes the armed reader's file and continues with that reader's
// part of the cycle (the redraw, or the Enhance entry).
#pragma once

#include <optional>

#include "entry.h"

namespace velmor {

struct Store;

struct ErrorPathExit {
  int file_number;                 // closed by the path
  std::optional<float> load_mode;  // set by the path when given
  Entry next;                      // where the path continues
};

// The exit of the path numbered `error_handler_index` (1..15); nullopt for any other number.
std::optional<ErrorPathExit> error_path_exit(int error_handler_index);

// A redraw started by an error path has reached its end (the Main menu or the Enhance entry):
// later errors take their path's own exit again.
void error_redraw_completed(Store& store);

}  // namespace velmor
