// The window itself: freeglut and OpenGL, on the main thread only.
#pragma once

namespace velmor {

class WindowBackend;

// Creates the window "Velmor Zelvo" at the screen's size and its texture. Throws
// std::runtime_error when OpenGL cannot be set up.
void open_glut_window(int& argc, char** argv, WindowBackend& backend);
// Presents frames and delivers keys until the program thread finishes or the window closes.
void run_glut_loop();

}  // namespace velmor
