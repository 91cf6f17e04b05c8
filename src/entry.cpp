/*
 * Gives each entry listed below its own name as text, spelled from the enumerator itself; any
 * entry without a case here falls through the switch to "unknown".
 */
#include "entry.h"

namespace velmor {

const char* entry_name(Entry entry) {
  switch (entry) {
// NAME(e) expands to a case that returns the stringized enumerator, so NAME(main_menu) returns
// "main_menu"; the macro is undefined right after the list.
#define NAME(e)  \
  case Entry::e: \
    return #e;
    NAME(start_up)
    NAME(redraw_entry)
    NAME(view_selection)
    NAME(coordinate_restore)
    NAME(view_transform)
    NAME(reference_step)
    NAME(drawing_pass)
    NAME(projection_step)
    NAME(scratch_group_redraw)
    NAME(main_menu_return)
    NAME(main_menu)
    NAME(main_menu_redisplay)
    NAME(load_command)
    NAME(enhance_entry)
    NAME(enhance_menu)
    NAME(enhance_load_command)
    NAME(enhance_dispatch)
    NAME(view_editor_entry)
    NAME(error_path)
    NAME(model_loader_s)
    NAME(model_loader_ax)
    NAME(model_loader_ay)
    NAME(model_loader_az)
    NAME(model_loader_x8)
    NAME(model_loader_y8)
    NAME(model_loader_z8)
    NAME(model_loader_cx)
    NAME(model_loader_cy)
    NAME(model_loader_cz)
    NAME(model_loader_mx)
    NAME(model_loader_my)
    NAME(model_loader_mz)
#undef NAME
  }
  return "unknown";
}

}  // namespace velmor
