// The list of entries yields one function per entry, each run under its own name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/entry_table.h"

namespace velmor {
namespace {

TEST(EntryTable, EveryEntryHasItsOwnFunctionNameAndFolder) {
  std::set<EntryFunction> functions;
  std::set<std::string> names;
  const std::set<std::string> folders = {"startup", "view",  "render",  "editor",
                                         "paint",   "shell", "loaders", "macros"};
#define VELMOR_ENTRY(name, folder)                          \
  EXPECT_NE(entry_function(Entry::name), nullptr) << #name; \
  functions.insert(entry_function(Entry::name));            \
  names.insert(entry_name(Entry::name));                    \
  EXPECT_STREQ(entry_name(Entry::name), #name);             \
  EXPECT_TRUE(folders.count(entry_folder(Entry::name))) << #folder;
#include "entries.def"
#undef VELMOR_ENTRY
  EXPECT_EQ(functions.size(), names.size());
}

}  // namespace
}  // namespace velmor
