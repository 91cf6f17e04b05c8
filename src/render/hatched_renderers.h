// The hatched renderers: every plane of slots 1-798 a hatch in 255 outlined in 251, farthest
// first, ordered by the nearest corner (H1), the farthest corner (H2) or the mean distance
// (H3). Each ends at the macro runner while a macro waits for its render, else at the Enhance
// entry.
#pragma once

#include "entry.h"

namespace velmor {

struct Program;

Entry render_h1(Program& p);
Entry render_h2(Program& p);
Entry render_h3(Program& p);

}  // namespace velmor
