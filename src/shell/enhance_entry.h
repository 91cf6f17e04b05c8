// The Enhance entry, the hub the renderers and the Enhance commands return to, with the menu
// it shows and the "QT" note.
#pragma once

#include "entry.h"

namespace velmor {

struct Program;

// Carries on pending work first (a macro in progress, a macro's reload, a render request, the
// point of the point command), then shows the menu.
Entry enhance_entry(Program& p);
// Prints the menu rows, reads a keyword and dispatches it.
Entry enhance_menu(Program& p);
// "QT": "S" shows the menu again, any other key ends the program.
Entry enhance_quit(Program& p);

}  // namespace velmor
