// What the program thread needs from whatever shows the screen and delivers keys: the window
// back end or the headless driver. Only the back ends know about GL or key scripts; besides
// theirs, the only threads are the fill engine's band workers (platform/band_workers.h), which
// draw a fill's rows while the program thread waits for them.
#pragma once

#include <string_view>

#include "platform/errors.h"

namespace velmor {

class Screen;
class KeyRing;

class Backend : public ErrorBox {
 public:
  // Called by drawing and printing operations: may publish a copy of the screen for display.
  // Throws ProgramEnd when the window was closed or the run was stopped from outside.
  virtual void frame_tick(const Screen& screen) = 0;
  // Called while the program waits for a key that is not there yet: publish the frame, pause
  // briefly. Throws ProgramEnd when the window was closed or a headless key script is used up.
  virtual void idle(const Screen& screen) = 0;
  // Called by read_key before it looks at the ring: lets a back end deliver its next keys.
  virtual void pump_keys(KeyRing& ring) = 0;
  virtual void set_window_title(std::string_view title) = 0;
  // Where the blinking input cursor of the line editor stands; visible only while a line is read.
  virtual void set_input_cursor(bool visible, int row, int column) = 0;
};

}  // namespace velmor
