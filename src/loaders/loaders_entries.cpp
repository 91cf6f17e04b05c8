// Runs the entries of this subsystem: the thirteen model loaders.
#include "entry.h"
#include "loaders/model_loaders.h"
#include "program.h"

namespace velmor {

// An entry that names one of the thirteen loaders sets next to what that loader returns, which for
// each of them is redraw_entry, and gives true.
bool run_loaders_entry(Program& p, Entry entry, Entry& next) {
  switch (entry) {
    case Entry::model_loader_s:
      next = model_loader_s(p);
      return true;
    case Entry::model_loader_ax:
      next = model_loader_ax(p);
      return true;
    case Entry::model_loader_ay:
      next = model_loader_ay(p);
      return true;
    case Entry::model_loader_az:
      next = model_loader_az(p);
      return true;
    case Entry::model_loader_x8:
      next = model_loader_x8(p);
      return true;
    case Entry::model_loader_y8:
      next = model_loader_y8(p);
      return true;
    case Entry::model_loader_z8:
      next = model_loader_z8(p);
      return true;
    case Entry::model_loader_cx:
      next = model_loader_cx(p);
      return true;
    case Entry::model_loader_cy:
      next = model_loader_cy(p);
      return true;
    case Entry::model_loader_cz:
      next = model_loader_cz(p);
      return true;
    case Entry::model_loader_mx:
      next = model_loader_mx(p);
      return true;
    case Entry::model_loader_my:
      next = model_loader_my(p);
      return true;
    case Entry::model_loader_mz:
      next = model_loader_mz(p);
      return true;
    // Any other entry gives false and leaves next untouched.
    default:
      return false;
  }
}

}  // namespace velmor
