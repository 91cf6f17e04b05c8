// The redraw hub (the entry redraw_entry): where start-up, the loaders and several commands
// hand control to redraw.
#pragma once

namespace velmor {

// Palette 0 of every pass: red, green and blue 20 each.
constexpr double background_palette_value = 1315860.0;

}  // namespace velmor
