// The view editor is not built yet: its keywords show the Main menu again.
#include "entry.h"
#include "program.h"

namespace velmor {

Entry view_editor_entry(Program&) {
  return Entry::main_menu_return;
}

}  // namespace velmor
