// Where every renderer started from the Enhance entry ends: at the macro runner while a macro
// group waits for its render, else back at the Enhance entry.
#pragma once

#include "entry.h"
#include "model_store/store.h"

namespace velmor {

inline Entry render_end(const Store& s) {
  return s.macro_state == MacroState::render_running ? Entry::macro_runner : Entry::enhance_entry;
}

}  // namespace velmor
