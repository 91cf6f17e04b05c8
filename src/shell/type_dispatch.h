// The hand-over from a data type key to its loader.
#pragma once

#include <optional>
#include <string_view>

#include "entry.h"

namespace velmor {

struct Program;

// The loader entry of one of the 26 keys ("S"/"s" .. "MZ"/"mz"); nullopt for anything else.
std::optional<Entry> loader_for_type(std::string_view data_type);
// type_dispatch: the loader of the store's data_type, or nullopt (the caller goes on).
std::optional<Entry> type_dispatch(Program& p);

}  // namespace velmor
