/*
 * Clears the store and finds a stored view's nine members. The reset expands the same
 * fields/all.def lists the store declares its members from, so any number, text, table or 16-bit
 * flag added there is cleared with no change here.
 */
#include "model_store/store.h"

namespace velmor {

void Store::zero_everything() {
#define VELMOR_NUMBER(name) name = 0.0f;
#define VELMOR_TEXT(name) name.clear();
#define VELMOR_TABLE(name, hi) name.zero();
#define VELMOR_FLAG16(name) name = 0;
#include "model_store/fields/all.def"
#undef VELMOR_NUMBER
#undef VELMOR_TEXT
#undef VELMOR_TABLE
#undef VELMOR_FLAG16
}

std::array<float*, 9> view_preset_members(Store& s, int k) {
#define VELMOR_PRESET_CASE(n, p)                                              \
  case n:                                                                     \
    return {&s.p##_perspective_x, &s.p##_perspective_y, &s.p##_perspective_z, \
            &s.p##_focal_x,       &s.p##_focal_y,       &s.p##_focal_z,       \
            &s.p##_magnification, &s.p##_pan_y,         &s.p##_pan_x};
  switch (k) {
    VELMOR_PRESET_CASE(1, highz_full)
    VELMOR_PRESET_CASE(2, highz_zoom)
    VELMOR_PRESET_CASE(3, farx_full)
    VELMOR_PRESET_CASE(4, farx_zoom)
    VELMOR_PRESET_CASE(5, fary_full)
    VELMOR_PRESET_CASE(6, fary_zoom)
    VELMOR_PRESET_CASE(7, perspective1)
    VELMOR_PRESET_CASE(8, perspective2)
    VELMOR_PRESET_CASE(9, perspective3)
    VELMOR_PRESET_CASE(10, perspective4)
    VELMOR_PRESET_CASE(11, perspective5)
    default:
      // Any k other than 1 to 11, 0 and 13 included, lands on view 12's members, so the switch
      // always returns.
      VELMOR_PRESET_CASE(12, perspective6)
  }
#undef VELMOR_PRESET_CASE
}

}  // namespace velmor
