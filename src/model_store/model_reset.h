// Emptying the store at start-up and the model before every load.
#pragma once

namespace velmor {

struct Program;
struct Store;

// Every table and value empty, every file closed, no error path armed.
void reset_all_variables(Program& p);
// Empties the model tables a load refills; leaves everything else.
void clear_model(Store& s);

}  // namespace velmor
