// The platform services the program's logic reaches the outside through.
#pragma once

#include "platform/backend.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace velmor {

struct Platform {
  explicit Platform(Backend& b)
      : backend(b), screen(errors, &b), keyboard(b, screen), files(errors) {
    errors.box = &b;
  }
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Backend& backend;
  Errors errors;
  Screen screen;
  Keyboard keyboard;
  Files files;

  void raise_error(int number) { errors.raise(number); }
  // Closes every file, prints "Press any key to continue" at the start of the cleared bottom
  // row, discards earlier keys, waits for a key and ends the program (throws ProgramEnd).
  [[noreturn]] void end_program();
};

}  // namespace velmor
