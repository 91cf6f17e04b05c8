// The hatched renderers are not built yet: a request for one ends at the Enhance entry.
#include "entry.h"
#include "program.h"

namespace velmor {

Entry render_h1(Program&) {
  return Entry::enhance_entry;
}

Entry render_h2(Program&) {
  return Entry::enhance_entry;
}

Entry render_h3(Program&) {
  return Entry::enhance_entry;
}

}  // namespace velmor
