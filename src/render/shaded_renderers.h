// The shaded renderers. P1, P2 and P3 paint every plane lit by face with its grid lines,
// ordered by the nearest corner, the farthest corner or the mean of the four; SP1 as P1 with
// the colour steps applied once per editor visit; CP1 colours the planes by a depth ramp; MP1
// paints slots 1-598 as SP1 and then slots 601-798 with the ramp. Each ends at the macro
// runner while a macro waits for its render, else at the Enhance entry; SP1, CP1 and MP1 run
// as the view editor's pass (their pass flag set) end at the editor redraw instead.
#pragma once

#include "entry.h"

namespace velmor {

struct Program;

Entry render_p1(Program& p);
Entry render_p2(Program& p);
Entry render_p3(Program& p);
Entry render_sp1(Program& p);
Entry render_cp1(Program& p);
Entry render_mp1(Program& p);

}  // namespace velmor
