// The Enhance menu is not built yet: a redraw that ends at the Enhance
// entry, and the keywords that lead to them, continue at the Main menu.
#include "entry.h"
#include "program.h"
#include "shell/error_paths.h"

namespace velmor {

Entry enhance_entry(Program& p) {
  error_redraw_completed(p.store);
  return Entry::main_menu_return;
}

Entry enhance_menu(Program&) {
  return Entry::main_menu_return;
}

Entry enhance_dispatch(Program&) {
  return Entry::main_menu_return;
}

Entry enhance_quit(Program&) {
  return Entry::main_menu_return;
}

}  // namespace velmor
