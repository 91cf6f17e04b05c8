// The bodies of the five model families: the sections each reads from the open model file,
// in file order. The members of a family differ only in their axis. Each returns false once
// a read of the file failed (the error box let the load go on and the file is used up).
#pragma once

#include "loaders/model_axes.h"

namespace velmor {

struct Program;

bool model_loader_body_s(Program& p);
bool model_loader_body_a(Program& p, Axis axis);
bool model_loader_body_8(Program& p, Axis axis);
bool model_loader_body_curve(Program& p, Axis swept);
bool model_loader_body_m(Program& p, Axis axis);

}  // namespace velmor
