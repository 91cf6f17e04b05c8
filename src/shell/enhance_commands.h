// The Enhance menu's keywords and the second keyword test, enhance_dispatch, which the Main
// menu's "GP" shares.
#pragma once

#include "entry.h"

namespace velmor {

struct Program;

// Acts on command_string (the 36 keywords, each upper or lower case); anything else shows the
// menu again without a message.
Entry enhance_keyword_dispatch(Program& p);
// The commands shared with the Main menu's "GP": "GP", "SC", "SS", "C", "K" .. "J2", "SK",
// "SJ" and "L" hand over to their command entries.
Entry enhance_dispatch(Program& p);

}  // namespace velmor
