// The one-plane fill and the single-plane show are not built yet: they show the Enhance menu
// again.
#include "entry.h"
#include "program.h"

namespace velmor {

Entry plane_fill_command(Program&) {
  return Entry::enhance_menu;
}

Entry plane_show_command(Program&) {
  return Entry::enhance_menu;
}

}  // namespace velmor
