// The one-plane fill is not built yet: they show the Enhance menu
// again.
#include "entry.h"
#include "program.h"

namespace velmor {

Entry plane_fill_command(Program&) {
  return Entry::enhance_menu;
}

}  // namespace velmor
