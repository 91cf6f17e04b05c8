// The drawing area: the part of the screen left of the text panel, (0, 0) to (1360, 1020) with
// both corners included. The passes draw clipped to it, so nothing they draw or clear reaches
// the panel. (A capture file keeps its own column and row range, fixed by its format.)
#pragma once

namespace velmor {

class Screen;

// The clip rectangle set to the drawing area.
void clip_to_drawing_area(Screen& screen);

// Clears the clip rectangle in force, then fills the drawing area with `colour` and leaves the
// clip on it. Callers that cannot be sure of the clip set it with clip_to_drawing_area first:
// on the whole screen the clear would wipe the panel.
void fill_drawing_area(Screen& screen, double colour);

}  // namespace velmor
