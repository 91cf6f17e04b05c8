// velmor: the modeller in its window. It needs an X display; without one it says how to get
// a virtual one rather than failing inside the window toolkit.
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "app/window_app.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    std::cerr << "velmor needs a display to open its window, and DISPLAY is not set.\n"
                 "Without a screen, start a virtual one with Xvfb, for example:\n"
                 "  Xvfb :99 -screen 0 1700x1100x24 &\n"
                 "  DISPLAY=:99 build/velmor\n";
    return 1;
  }
  velmor::ignore_file_size_signal();
  try {
    return velmor::run_window_program(argc, argv);
  } catch (const std::runtime_error& e) {
    std::cerr << "velmor: " << e.what() << "\n";
    return 1;
  }
}
