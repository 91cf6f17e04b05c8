// The start-up sequence: from a fresh process to the first redraw of the built-in model.
#pragma once

#include "entry.h"

namespace velmor {

struct Program;
struct Store;

// Titles the window, creates the screen, resets and sizes the store, reads the settings,
// builds the built-in model, sets the default colours and loads the palette; then hands
// over to the redraw.
Entry start_up(Program& p);

// The fill colour of the drawing area and the colours of line groups 1..7.
void set_default_colours(Store& s);

}  // namespace velmor
