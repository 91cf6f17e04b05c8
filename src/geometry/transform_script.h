// The transformation script at the end of every model file, read on from file number 2.
#pragma once

namespace velmor {

struct Program;

void run_transform_script(Program& p);

}  // namespace velmor
