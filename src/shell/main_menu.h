// The Main menu: the status rows of the current view, the menu rows, and the keyword read at
// its prompt. Every command ends by handing control on; none comes back here by a call.
#pragma once

#include "entry.h"

namespace velmor {

struct Program;

// Takes the status copies of the view, resets the view editor's pass flags, then main_menu.
Entry main_menu_return(Program& p);
// Prints the status rows 123 to 125, then main_menu_redisplay.
Entry main_menu(Program& p);
// Prints the menu rows, reads command_string at row 106 and dispatches it.
Entry main_menu_redisplay(Program& p);

}  // namespace velmor
