// The whole store as text, one value a line: every scalar as "name value", every table
// element that is not 0 as "name[index] value"; numbers with %.9g, texts in double quotes
// with \" and \\ escaped.
#pragma once

#include <ostream>

#include "model_store/store.h"

namespace velmor {

void dump_store(const Store& store, std::ostream& out);

}  // namespace velmor
