// The wire-frame drawing pass: the reference point first, then line groups 1 to 10 through
// the segment loop, then the exit to the Main menu or the Enhance entry.
#pragma once

#include "entry.h"
#include "view/segment_loop.h"

namespace velmor {

// The segment loop of current_line_group alone, then the pass goes on as after that group.
Entry continue_group_loop(Program& p);

}  // namespace velmor
