// The Enhance "P": a solid quadrilateral painted on the picture between the stored screen
// positions of four model points.
#pragma once

namespace velmor {

struct Store;

// Puts paint_corner_point 1..4 in the order of least screen perimeter among 1-2-3-4, 1-2-4-3
// and 1-3-2-4 (sides in extended precision, stored and summed in single precision). The first
// order is kept only when strictly shorter than both others; otherwise 1-2-4-3 when strictly
// shorter than 1-3-2-4, else 1-3-2-4.
void min_perimeter_order(Store& s);

// The first-pass colour of a paint colour: one above it, 254 in place of what would be made
// colour 256.
float helper_colour_for(float paint_colour);

}  // namespace velmor
