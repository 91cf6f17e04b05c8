// The program with its window: the window on the main thread, the logic on its own.
#pragma once

namespace velmor {

// Runs the program from start-up in the current directory until it ends or the window is
// closed; returns the process's exit status. Needs a display.
int run_window_program(int& argc, char** argv);

}  // namespace velmor
