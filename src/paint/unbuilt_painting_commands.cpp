// The point, line, ruled-line, painting and capture commands are not built yet: they show the
// Enhance menu again.
#include "entry.h"
#include "program.h"

namespace velmor {

Entry enhance_point_command(Program&) {
  return Entry::enhance_menu;
}

Entry enhance_point_draw(Program&) {
  return Entry::enhance_menu;
}

Entry single_line_command(Program&) {
  return Entry::enhance_menu;
}

Entry ruled_lines_command(Program&) {
  return Entry::enhance_menu;
}

Entry paint_quad_command(Program&) {
  return Entry::enhance_menu;
}

Entry capture_save_command(Program&) {
  return Entry::enhance_menu;
}

Entry capture_show_command(Program&) {
  return Entry::enhance_menu;
}

// Back to the menu of the command's caller: 1 the Main menu, 2 the Enhance menu.
Entry palette_load_command(Program& p) {
  return p.store.palette_caller == 1.0f ? Entry::main_menu_redisplay : Entry::enhance_menu;
}

}  // namespace velmor
