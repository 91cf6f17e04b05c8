// The function of every entry of src/entries.def, declared from the list: `Entry name(Program&)`
// in namespace velmor, defined in its folder. Code that calls an entry directly or takes its
// address (the dispatch table, tests) includes this header; code that hands control over
// returns `Entry::name` and needs only src/entry.h.
#pragma once

#include "entry.h"

namespace velmor {

struct Program;

#define VELMOR_ENTRY(name, folder) Entry name(Program& p);
#include "entries.def"
#undef VELMOR_ENTRY

}  // namespace velmor
