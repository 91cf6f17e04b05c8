// The main cycle: runs entries one after the other from start-up on. A RunTimeError abandons
// the running entry as a whole and continues at the armed error path, so nothing grows with
// the number of hand-overs or handled errors. Returns only by ProgramEnd (thrown to the caller).
#pragma once

#include "entry.h"

namespace velmor {

// Runs one entry, one command for the error box (an error answered Yes is not asked again
// within it), and returns the next.
Entry dispatch(Program& p, Entry entry);

// Runs the cycle from `first` until the program ends (ProgramEnd propagates to the caller).
[[noreturn]] void run_main_cycle(Program& p, Entry first = Entry::start_up);

}  // namespace velmor
