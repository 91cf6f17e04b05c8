// The macro runner and the decoration file applier are not built yet: they show the Enhance menu
// again.
#include "entry.h"
#include "program.h"

namespace velmor {

Entry macro_runner(Program&) {
  return Entry::enhance_menu;
}

Entry macro_g_applier(Program&) {
  return Entry::enhance_menu;
}

}  // namespace velmor
