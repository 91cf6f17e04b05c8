// Runs the entries of this subsystem.
#include "entry.h"
#include "program.h"
#include "view/drawing_pass.h"
#include "view/redraw_hub.h"
#include "view/view_selection.h"
#include "view/view_transform.h"

namespace velmor {

// Runs one entry of the view subsystem: its handler's next entry goes into next and the result is
// true. Any other entry returns false and leaves next untouched, so the caller can try another
// subsystem.
bool run_view_entry(Program& p, Entry entry, Entry& next) {
  switch (entry) {
    case Entry::redraw_entry:
      next = redraw_entry(p);
      return true;
    case Entry::view_selection:
      next = view_selection(p);
      return true;
    case Entry::coordinate_restore:
      next = coordinate_restore(p);
      return true;
    case Entry::view_transform:
      next = view_transform(p);
      return true;
    case Entry::reference_step:
      next = reference_step(p);
      return true;
    case Entry::drawing_pass:
      next = drawing_pass(p);
      return true;
    case Entry::projection_step:
      next = projection_step(p);
      return true;
    case Entry::scratch_group_redraw:
      next = scratch_group_redraw(p);
      return true;
    // Entries not listed here fall through, wireframe_redraw and view_recompute among them.
    default:
      return false;
  }
}

}  // namespace velmor
