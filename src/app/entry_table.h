// The function that runs each entry of src/entries.def.
#pragma once

#include "entry.h"

namespace velmor {

using EntryFunction = Entry (*)(Program&);

EntryFunction entry_function(Entry entry);

}  // namespace velmor
