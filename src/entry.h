// The program is a cycle of entry points that hand control on and never return. Each entry
// does its work and names the next; the main cycle runs them (see main_cycle.h).
#pragma once

namespace velmor {

struct Program;

enum class Entry {
  start_up,
  // view
  redraw_entry,
  view_selection,
  coordinate_restore,
  view_transform,
  reference_step,
  drawing_pass,
  projection_step,
  scratch_group_redraw,
  // shell
  main_menu_return,
  main_menu,
  main_menu_redisplay,
  load_command,
  enhance_entry,
  enhance_menu,
  enhance_load_command,
  enhance_dispatch,
  view_editor_entry,
  error_path,  // the armed error path, entered by the main cycle after a RunTimeError
  // loaders
  model_loader_s,
  model_loader_ax,
  model_loader_ay,
  model_loader_az,
  model_loader_x8,
  model_loader_y8,
  model_loader_z8,
  model_loader_cx,
  model_loader_cy,
  model_loader_cz,
  model_loader_mx,
  model_loader_my,
  model_loader_mz,
};

const char* entry_name(Entry entry);

// Each subsystem folder runs its own entries: true (and the next entry) when `entry` is one
// of its own, false otherwise.
bool run_model_store_entry(Program& p, Entry entry, Entry& next);
bool run_view_entry(Program& p, Entry entry, Entry& next);
bool run_shell_entry(Program& p, Entry entry, Entry& next);
bool run_loaders_entry(Program& p, Entry entry, Entry& next);

}  // namespace velmor
