// The start-up sequence (the entry start_up): from a fresh process to the first redraw of the
// built-in model.
#pragma once

namespace velmor {

struct Store;

// The fill colour of the drawing area and the colours of line groups 1..7.
void set_default_colours(Store& s);

}  // namespace velmor
