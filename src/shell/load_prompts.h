// The two prompt sequences that name a model before it is loaded: a data type (one of the 26
// keys) and a number. Both end at the loader of the type, or with "E" back at their menu.
#pragma once

#include "entry.h"

namespace velmor {

struct Program;

// From the Main menu's "G": prompts at rows 106 and 108; a load lands on the current picture
// (draw_mode 2). "E" returns to main_menu.
Entry load_command(Program& p);
// From the Enhance menu: prompts at rows 111 and 113; draw_mode follows reload_kind. "E"
// returns to enhance_menu.
Entry enhance_load_command(Program& p);

}  // namespace velmor
