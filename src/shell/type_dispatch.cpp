/*
 * Maps a typed data type to its loader entry by testing it against a fixed key table, first match
 * winning; type_dispatch reads the store's data_type and calls loader_for_type on it.
 */
#include "shell/type_dispatch.h"

#include "platform/keywords.h"
#include "program.h"

namespace velmor {

namespace {

struct TypeKey {
  std::string_view key;
  Entry loader;
};

// Thirteen keys, each accepted as written or all in lower case, give the 26 spellings; no two keys
// share a spelling, so the order never changes the result.
constexpr TypeKey type_keys[] = {
    {"S", Entry::model_loader_s},   {"AX", Entry::model_loader_ax}, {"AY", Entry::model_loader_ay},
    {"AZ", Entry::model_loader_az}, {"CX", Entry::model_loader_cx}, {"CY", Entry::model_loader_cy},
    {"CZ", Entry::model_loader_cz}, {"X8", Entry::model_loader_x8}, {"Y8", Entry::model_loader_y8},
    {"Z8", Entry::model_loader_z8}, {"MX", Entry::model_loader_mx}, {"MY", Entry::model_loader_my},
    {"MZ", Entry::model_loader_mz},
};

}  // namespace

std::optional<Entry> loader_for_type(std::string_view data_type) {
  for (const TypeKey& t : type_keys) {
    if (is_keyword(data_type, t.key)) return t.loader;
  }
  return std::nullopt;
}

std::optional<Entry> type_dispatch(Program& p) {
  return loader_for_type(p.store.data_type);
}

}  // namespace velmor
