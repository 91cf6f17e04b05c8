// Runs the entries of this subsystem.
#include "entry.h"
#include "program.h"

namespace velmor {

bool run_loaders_entry(Program&, Entry, Entry&) { return false; }

}  // namespace velmor
