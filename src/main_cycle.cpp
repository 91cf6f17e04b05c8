/*
 * Runs entries without end: each goes to the first subsystem that claims it, which sets the next
 * entry. A RunTimeError makes the error path the next entry.
 */
#include "main_cycle.h"

#include <stdexcept>
#include <string>

#include "program.h"

namespace velmor {

Entry dispatch(Program& p, Entry entry) {
  Entry next = entry;
  if (run_model_store_entry(p, entry, next) || run_view_entry(p, entry, next) ||
      run_shell_entry(p, entry, next) || run_loaders_entry(p, entry, next)) {
    return next;
  }
  throw std::logic_error(std::string("no subsystem runs the entry ") + entry_name(entry));
}

void run_main_cycle(Program& p, Entry first) {
  Entry next = first;
  for (;;) {
    try {
      next = dispatch(p, next);
    } catch (const RunTimeError&) {
      next = Entry::error_path;
    }
  }
}

}  // namespace velmor
