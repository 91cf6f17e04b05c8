// The view editor's redraw is not built yet: a renderer run as its pass comes back to the
// Main menu.
#include "entry.h"
#include "program.h"

namespace velmor {

Entry redraw_pass_return_sp1(Program&) {
  return Entry::main_menu_return;
}

Entry redraw_pass_return_cp1(Program&) {
  return Entry::main_menu_return;
}

Entry redraw_pass_return_mp1(Program&) {
  return Entry::main_menu_return;
}

}  // namespace velmor
