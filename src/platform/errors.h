// Numbered run-time errors and the one armed error path. raise() either abandons the current
// work by throwing RunTimeError (a path is armed and none is running) or asks the platform's
// error box "Continue?": Yes returns and the failing operation yields its default, No ends
// the program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// Thrown to the main cycle when an armed error path takes over.
struct RunTimeError {
  int number;
};

// Thrown to main() when the program ends: QT, No at the error box, a closed window, the end of
// a headless key script. Never caught by the main cycle.
struct ProgramEnd {
  int exit_status = 0;
};

// The platform's own error box; the window asks the user, the headless driver answers by flag.
class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  // Shows "<number> <text>" and asks "Continue?"; true for Yes.
  virtual bool ask_continue(int number, std::string_view text) = 0;
};

// The platform's text for an error number ("Subscript out of range"), "Unprintable error" else.
std::string_view error_text(int number);

class Errors {
 public:
  // Which reader's error path is armed; 0 = none. Nothing disarms a path but the reset.
  int error_handler_index = 0;
  // Set while an error path runs, until its message routine has finished.
  bool path_running = false;
  // The error being handled; 0 once its message routine has finished.
  int current_error_number = 0;
  // Counts the raises that returned (error box answered Yes); lets loops stop at a failure.
  int errors_continued = 0;

  ErrorBox* box = nullptr;

  // Raises error `number`. Throws RunTimeError when a path is armed and none is running;
  // otherwise asks the box: returns on Yes, throws ProgramEnd on No (or with no box). Within
  // one command (see Command below) an error the box was answered Yes for is not asked again:
  // it goes on as if answered Yes once more, so a command whose every step fails (a range of
  // millions of planes past the table) asks once instead of millions of times.
  void raise(int number);

 private:
  friend class Command;
  bool in_command_ = false;
  std::vector<int> answered_yes_;  // the few numbers answered Yes in this command
};

// One command of the program: from its start to its end, every error is asked at most once.
class Command {
 public:
  explicit Command(Errors& errors) : errors_(errors) { errors_.in_command_ = true; }
  ~Command() {
    errors_.in_command_ = false;
    errors_.answered_yes_.clear();
  }
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

 private:
  Errors& errors_;
};

}  // namespace velmor
