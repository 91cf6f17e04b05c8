// The thirteen model loaders: each empties the model, arms its own error path, reads
// "DATA\<type>-<number>.txt" with its family's body and the transformation script, and hands
// control to the redraw, on success and (through its armed error path) after an error alike.
#pragma once

#include "entry.h"

namespace velmor {

struct Program;

Entry model_loader_s(Program& p);
Entry model_loader_ax(Program& p);
Entry model_loader_ay(Program& p);
Entry model_loader_az(Program& p);
Entry model_loader_x8(Program& p);
Entry model_loader_y8(Program& p);
Entry model_loader_z8(Program& p);
Entry model_loader_cx(Program& p);
Entry model_loader_cy(Program& p);
Entry model_loader_cz(Program& p);
Entry model_loader_mx(Program& p);
Entry model_loader_my(Program& p);
Entry model_loader_mz(Program& p);

}  // namespace velmor
