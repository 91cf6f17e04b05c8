// The dispatch table of the main cycle, made from the list of entries.
#include "app/entry_table.h"

#include <array>
#include <cstddef>

#include "entry_functions.h"

namespace velmor {

namespace {

constexpr std::array entry_functions = {
#define VELMOR_ENTRY(name, folder) &name,
#include "entries.def"
#undef VELMOR_ENTRY
};

}  // namespace

EntryFunction entry_function(Entry entry) {
  return entry_functions[static_cast<std::size_t>(entry)];
}

}  // namespace velmor
