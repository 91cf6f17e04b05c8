// The end of the program: the last thing shown is the request for a key on the bottom row.
#include "platform/platform.h"

#include <string>

namespace velmor {

void Platform::end_program() {
  files.close_all();
  screen.move_text_cursor(text_rows, 1);
  screen.print_string(std::string(text_columns, ' '));
  screen.move_text_cursor(text_rows, 1);
  // Text is drawn on colour 0, so a draw colour of 0 would leave the request invisible.
  if (screen.draw_colour() == 0) screen.set_draw_colour(15);
  screen.print_string("Press any key to continue");
  keyboard.discard_pending();
  keyboard.wait_key();
  throw ProgramEnd{0};
}

}  // namespace velmor
