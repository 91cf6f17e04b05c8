// The palette command "GP" of both menus: a palette file named by the user, loaded as the
// start-up loads one, then back to the menu it was typed at.
#include "entry_functions.h"
#include "model_store/palette_file.h"
#include "paint/command_files.h"
#include "platform/panel.h"
#include "program.h"

namespace velmor {

namespace {

constexpr float main_menu_caller = 1.0f;

}  // namespace

Entry palette_load_command(Program& p) {
  Store& s = p.store;
  s.palette_name = ask_text(p, 120, "Palette ");
  blank_panel_row(p.screen, 120);
  if (stays_in_folder(s.palette_name)) {
    CommandFileGuard guard(p.files);
    load_palette_file(p);
  } else {
    p.raise_error(64);
  }
  return s.palette_caller == main_menu_caller ? Entry::main_menu_return : Entry::enhance_entry;
}

}  // namespace velmor
