// The wire-frame drawing pass: the reference point first, then line groups 1 to 10 through
// the segment loop, then the exit to the Main menu or the Enhance entry.
#pragma once

#include "entry.h"
#include "view/segment_loop.h"

namespace velmor {

// After the view transform: project the reference point first unless it already is.
Entry reference_step(Program& p);
// The pass proper: the drawing area, the groups and the exit (also entered by the screen shift).
Entry drawing_pass(Program& p);
// Projects project_point_index and goes on as the segment loop does after a projection.
Entry projection_step(Program& p);
// The segment loop of current_line_group alone, then the pass goes on as after that group.
Entry continue_group_loop(Program& p);

}  // namespace velmor
