// The redraw hub: where start-up, the loaders and several commands hand control to redraw.
#pragma once

#include "entry.h"

namespace velmor {

// Palette 0 of every pass: red, green and blue 20 each.
constexpr double background_palette_value = 1315860.0;

// Palette and text panel refreshed, then the one-shot requests (editor exit, Enhance point,
// ruled lines), else the group ranges rebuilt and the view kept (after a load) or chosen.
Entry redraw_entry(Program& p);

}  // namespace velmor
