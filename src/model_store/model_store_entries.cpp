// Runs the entries of this subsystem.
#include "entry.h"
#include "model_store/startup.h"
#include "program.h"

namespace velmor {

bool run_model_store_entry(Program& p, Entry entry, Entry& next) {
  if (entry != Entry::start_up) return false;
  next = start_up(p);
  return true;
}

}  // namespace velmor
