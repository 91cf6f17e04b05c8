// The axis marker shown before any model is loaded.
#pragma once

namespace velmor {

struct Store;

// Builds the built-in model from its fixed number lists: 16 points in block 1 and the 11
// segments of line group 1; its plane, grid-count and box lists are empty.
void build_builtin_model(Store& s);

}  // namespace velmor
