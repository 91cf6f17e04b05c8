/*
 * Turns error numbers into the platform's texts and carries out raise: a raise throws RunTimeError
 * to an armed path when none is running, and otherwise asks the error box, once per number within
 * a Command, counting each raise that returns.
 */
#include "platform/errors.h"

#include <algorithm>

namespace velmor {

std::string_view error_text(int number) {
  switch (number) {
    case 5:
      return "Illegal function call";
    case 6:
      return "Overflow";
    case 9:
      return "Subscript out of range";
    case 52:
      return "Bad file name or number";
    case 53:
      return "File not found";
    case 54:
      return "Bad file mode";
    case 55:
      return "File already open";
    case 59:
      return "Bad record length";
    case 62:
      return "Input past end of file";
    case 63:
      return "Bad record number";
    case 64:
      return "Bad file name";
    case 70:
      return "Permission denied";
    case 75:
      return "Path/File access error";
    case 76:
      return "Path not found";
    default:
      return "Unprintable error";
  }
}

void Errors::raise(int number) {
  // An error raised while a path is still running goes to the box instead of re-entering the path.
  if (error_handler_index != 0 && !path_running) {
    current_error_number = number;
    throw RunTimeError{number};
  }
  const bool answered =
      std::find(answered_yes_.begin(), answered_yes_.end(), number) != answered_yes_.end();
  if (!answered) {
    if (box == nullptr || !box->ask_continue(number, error_text(number))) throw ProgramEnd{0};
    // Remembered only inside a Command; outside one, every raise of the number asks again.
    if (in_command_) answered_yes_.push_back(number);
  }
  // Counted whether the box was asked or the number was already answered Yes.
  ++errors_continued;
}

}  // namespace velmor
