// The shaded renderers are not built yet: a request for one ends at the Enhance entry.
#include "entry.h"
#include "program.h"

namespace velmor {

Entry render_p1(Program&) {
  return Entry::enhance_entry;
}

Entry render_p2(Program&) {
  return Entry::enhance_entry;
}

Entry render_p3(Program&) {
  return Entry::enhance_entry;
}

Entry render_sp1(Program&) {
  return Entry::enhance_entry;
}

Entry render_cp1(Program&) {
  return Entry::enhance_entry;
}

Entry render_mp1(Program&) {
  return Entry::enhance_entry;
}

}  // namespace velmor
