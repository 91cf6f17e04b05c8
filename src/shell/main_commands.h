// The Main menu's keywords and the two commands that live entirely in the menu: the screen
// shift "SH" and the program end "QT".
#pragma once

#include "entry.h"

namespace velmor {

struct Program;
struct Store;

// Acts on command_string ("CLS" .. "G", each upper or lower case); anything else shows the
// menu again without a message.
Entry main_keyword_dispatch(Program& p);

// "CLS" / "FILL": the drawing area cleared and filled with the background colour / the
// view's fill colour.
Entry clear_view_command(Program& p);
Entry fill_view_command(Program& p);
// "SH": asks for a vertical and a horizontal step, adds them to the screen pans and draws the
// model again, shifted, in the current view.
Entry screen_shift_command(Program& p);
// "QT": the platform closes the files, waits for a key and ends the program.
[[noreturn]] Entry quit_command(Program& p);

// The view editor's pass flags: SA, CA and MPA as given, both shading marks 0.
void set_pass_flags(Store& s, float sa, float ca, float mpa);

}  // namespace velmor
