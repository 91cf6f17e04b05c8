// The Enhance menu's keywords. The second keyword test, the entry enhance_dispatch, which the
// Main menu's "GP" shares, is defined beside it in enhance_commands.cpp.
#pragma once

#include "entry.h"

namespace velmor {

struct Program;

// Acts on command_string (the 36 keywords, each upper or lower case); anything else shows the
// menu again without a message.
Entry enhance_keyword_dispatch(Program& p);

}  // namespace velmor
