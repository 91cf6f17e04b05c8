// Choosing the view before a plain redraw: the settings' default view at the first redraw,
// later a stored view by its short name or a typed eye, focal point and magnification.
#pragma once

#include <string>

namespace velmor {

struct Store;

// Stored view 1..12 named by an answer at "view number" ("ZF" or "zf" .. "YZ", "1" .. "6"),
// or 0 when the answer names none.
int stored_view_for_answer(const std::string& answer);
// Moves an eye that sits on a line through the focal point parallel to an axis, zero
// coordinates and proportional coordinates off their singular positions, then saves P.
void apply_view_fixups(Store& s);

}  // namespace velmor
