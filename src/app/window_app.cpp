// Ties the program thread to the window: the window opens first, the logic then runs on its
// own thread, and whichever ends first ends the other.
#include "app/window_app.h"

#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/main_cycle.h"
#include "platform/window/glut_window.h"
#include "platform/window/window_backend.h"
#include "program.h"

namespace velmor {

namespace {

// How long a closed window waits for the program thread to notice before the process ends.
constexpr auto close_grace = std::chrono::seconds(2);

// An internal failure (not a run-time error) ends the program with a message, not an abort.
int run_logic(Program& program) {
  try {
    run_main_cycle(program);
  } catch (const ProgramEnd& end) {
    return end.exit_status;
  } catch (const std::exception& e) {
    std::cerr << "velmor: the program failed: " << e.what() << "\n";
  }
  return 1;
}

}  // namespace

int run_window_program(int& argc, char** argv) {
  WindowBackend backend;
  Program program(backend);
  backend.attach_ring(program.keyboard.ring());
  open_glut_window(argc, argv, backend);
  std::thread logic([&] { backend.program_finished(run_logic(program)); });
  run_glut_loop();
  if (!backend.wait_finished(close_grace)) {
    // The program thread is busy where it never looks at the window: do not wait for it.
    std::cerr << "velmor: the program did not stop after its window closed\n";
    std::cerr.flush();
    std::_Exit(0);
  }
  logic.join();
  return backend.exit_status();
}

}  // namespace velmor
