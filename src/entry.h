// The program is a cycle of entry points that hand control on and never return. Each entry
// does its work and names the next; the main cycle (src/app/main_cycle.h) runs them. The
// entries are listed once, in src/entries.def.
#pragma once

namespace velmor {

struct Program;

enum class Entry {
#define VELMOR_ENTRY(name, folder) name,
#include "entries.def"
#undef VELMOR_ENTRY
};

constexpr const char* entry_name(Entry entry) {
  switch (entry) {
#define VELMOR_ENTRY(name, folder) \
  case Entry::name:                \
    return #name;
#include "entries.def"
#undef VELMOR_ENTRY
  }
  return "unknown";
}

// The folder whose code runs the entry ("view", "shell" ...).
constexpr const char* entry_folder(Entry entry) {
  switch (entry) {
#define VELMOR_ENTRY(name, folder) \
  case Entry::name:                \
    return #folder;
#include "entries.def"
#undef VELMOR_ENTRY
  }
  return "unknown";
}

}  // namespace velmor
