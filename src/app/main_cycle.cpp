/*
 * Runs entries forever, each returning the next; a RunTimeError restarts at the error path, and
 * only a ProgramEnd escapes.
 */
#include "app/main_cycle.h"

#include "app/entry_table.h"
#include "program.h"

namespace velmor {

Entry dispatch(Program& p, Entry entry) {
  const Command command(p.errors);
  return entry_function(entry)(p);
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
