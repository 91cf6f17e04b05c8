// Face lighting: which face's light a plane receives once its rotation is taken into account,
// and the one-index colour steps of the model's darker and lighter faces. The stepped colour
// is stored in the plane, so it stays in the model after the drawing.
#pragma once

namespace velmor {

struct Program;
struct Store;

// plane_lit_face of the plane from its face code and rotation: the bottom (5) and the top (6)
// keep their code, a side 1..4 turned r quarter turns (r = 0..3) lights as ((f - 1 - r) mod 4)
// + 1. Any other code or rotation (compared exactly with these whole numbers) leaves the lit
// face as it was.
void compute_lit_face(Store& s, float plane);

// A colour the draw colour can take (0..255 once rounded half to even).
bool is_drawable_colour(float colour);

// Stores `colour` as the plane's colour when it is drawable; otherwise raises error 5 and the
// plane keeps its colour, so that a refused step never leaves a colour behind that every later
// render of the model would fail on. True when stored.
bool store_plane_colour(Program& p, float plane, float colour);

// The lit face, then colour 0 made 1, then, when `apply_steps`, one index down on the
// shade_down_face and one up on the shade_up_face (both tested against the same lit face).
// Each step is checked before it is stored (store_plane_colour).
void light_plane(Program& p, float plane, bool apply_steps);

// The plane draw_order(draw_rank): light_plane, its colour as the draw colour, and the hatch
// fill of both directions with fill_line_count (the corners in fill_corner_1 .. 4). False when
// a corner outside the point table stopped the fill (the error box let the program go on).
bool light_and_fill_plane(Program& p, bool apply_steps);

// The shading of P1, P2 and P3: both colour steps at every call.
bool shade_and_fill_plane(Program& p);

}  // namespace velmor
