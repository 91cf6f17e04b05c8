// Runs the entries of this subsystem.
#include "entry.h"
#include "program.h"
#include "shell/error_paths.h"
#include "shell/load_prompts.h"
#include "shell/main_menu.h"

namespace velmor {

namespace {

// The Enhance entry is where a redraw ends when it does not end at the Main menu. Until the
// Enhance menu and the view editor exist, their entries lead back to the Main menu.
Entry enhance_entry_placeholder(Program& p) {
  error_redraw_completed(p.store);
  return Entry::main_menu_return;
}

Entry menu_placeholder(Program&) {
  return Entry::main_menu_return;
}

using EntryFunction = Entry (*)(Program&);

EntryFunction shell_entry(Entry entry) {
  switch (entry) {
    case Entry::main_menu_return:
      return main_menu_return;
    case Entry::main_menu:
      return main_menu;
    case Entry::main_menu_redisplay:
      return main_menu_redisplay;
    case Entry::load_command:
      return load_command;
    case Entry::enhance_load_command:
      return enhance_load_command;
    case Entry::error_path:
      return error_path;
    case Entry::enhance_entry:
      return enhance_entry_placeholder;
    case Entry::enhance_menu:
    case Entry::enhance_dispatch:
    case Entry::view_editor_entry:
      return menu_placeholder;
    default:
      return nullptr;
  }
}

}  // namespace

bool run_shell_entry(Program& p, Entry entry, Entry& next) {
  const EntryFunction run = shell_entry(entry);
  if (run == nullptr) return false;
  next = run(p);
  return true;
}

}  // namespace velmor
