// The model store: every table and scalar of the program, under the names the rest of the
// code uses (store.point_world_x[i], store.group1_segment_count). The members are listed in
// the fields/*.def files, one per subsystem, so that reset and the store dump cover them all.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model_store/states.h"
#include "model_store/table.h"
#include "platform/errors.h"

namespace velmor {

struct Store {
  explicit Store(Errors& e) : errors(&e) {}
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  Errors* errors;

#define VELMOR_NUMBER(name) float name = 0.0f;
#define VELMOR_TEXT(name) std::string name;
#define VELMOR_TABLE(name, hi) Table<hi> name{errors};
#define VELMOR_FLAG16(name) int16_t name = 0;
#include "model_store/fields/all.def"
#undef VELMOR_NUMBER
#undef VELMOR_TEXT
#undef VELMOR_TABLE
#undef VELMOR_FLAG16

  // Every table zeroed, every number 0, every text empty.
  void zero_everything();
};

// Stored view k (1..12, in settings order) as its nine members: perspective x, y, z (relative
// to its own focal point), focal x, y, z, magnification, pan y, pan x.
std::array<float*, 9> view_preset_members(Store& store, int k);

}  // namespace velmor
