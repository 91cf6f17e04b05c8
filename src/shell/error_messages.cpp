/*
 * Turns a run-time error number into its panel text and shows it until a key is pressed, then
 * clears the error state.
 */
#include "shell/error_messages.h"

#include "platform/panel.h"
#include "program.h"

namespace velmor {

std::string_view error_message(int number) {
  switch (number) {
    case 6:
      return "overflow";
    case 9:
      return "subscript out of range";
    case 11:
      return "division by zero";
    case 13:
      return "type mismatch";
    case 52:
      return "bad file name or number";
    case 53:
      return "file not found";
    case 54:
      return "bad file mode";
    case 62:
      return "input past end of file";
    case 64:
      return "bad file name";
    case 75:
      return "path/file access error";
    case 76:
      return "path not found";
    default:
      // Any number without a case gets this text, 0 included.
      return "unknow error";
  }
}

void error_message_routine(Program& p) {
  const int number = p.errors.current_error_number;
  print_panel_row(p.screen, 110, error_message(number));
  print_panel_row(p.screen, 111, "press spacebar");
  // Any key ends the wait, also one typed before the message appeared.
  p.keyboard.wait_key();
  blank_panel_row(p.screen, 110);
  blank_panel_row(p.screen, 111);
  // Both are reset once the message is gone. error_path sets path_running just before calling
  // this, so the flag is already false while that path closes its file and picks its exit.
  p.errors.path_running = false;
  p.errors.current_error_number = 0;
}

}  // namespace velmor
