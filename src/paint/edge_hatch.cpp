#include "paint/edge_hatch.h"

#include "render/hatch_fill.h"

namespace velmor {

// The first direction of the plane fill joins edge 1-2 with edge 3-4 by the same interpolation,
// so the edges taken as corners 1, 2 and 3, 4 give these lines, with the fill's shortcuts.
void edge_hatch(Program& p, const EdgePair& edges, float n) {
  hatch_fill(p, edges.a_from, edges.a_to, edges.b_from, edges.b_to, n, HatchDirections::first_only);
}

}  // namespace velmor
