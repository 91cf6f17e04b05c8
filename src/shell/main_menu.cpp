// The Main menu: the status rows of the current view, the menu rows, and the keyword read at
// its prompt. Every command ends by handing control on; none comes back here by a call.
#include "entry_functions.h"
#include "platform/line_input.h"
#include "platform/panel.h"
#include "program.h"
#include "shell/error_paths.h"
#include "shell/main_commands.h"

namespace velmor {

// Takes the status copies of the view, resets the view editor's pass flags, then main_menu.
Entry main_menu_return(Program& p) {
  Store& s = p.store;
  error_redraw_completed(s);
  s.editor_view_recomputed = 0;
  // The kept perspective point is relative to the focal point; the status row shows it in
  // world coordinates.
  s.status_perspective_x = s.focal_point_x + s.saved_perspective_x;
  s.status_perspective_y = s.focal_point_y + s.saved_perspective_y;
  s.status_perspective_z = s.focal_point_z + s.saved_perspective_z;
  s.status_magnification = static_cast<float>(0.1 * static_cast<double>(s.magnification));
  s.editor_magnification = s.status_magnification;
  set_pass_flags(s, Flag::off, Flag::off, Flag::off);
  return Entry::main_menu;
}

// Prints the status rows 123 to 125, then main_menu_redisplay.
Entry main_menu(Program& p) {
  const Store& s = p.store;
  p.screen.set_draw_colour(255);
  // A shorter number would leave the tail of the longer one before it ("25" over ".0001"
  // reading "25 01"): the rows are blanked first.
  for (int row = 123; row <= 125; ++row) blank_panel_row(p.screen, row);
  print_status_row(p.screen, 123, "P ",
                   {s.status_perspective_x, s.status_perspective_y, s.status_perspective_z});
  print_status_row(p.screen, 124, "F ", {s.focal_point_x, s.focal_point_y, s.focal_point_z});
  print_status_row(p.screen, 125, "M ", {s.status_magnification});
  return Entry::main_menu_redisplay;
}

// Prints the menu rows, reads command_string at row 106 and dispatches it.
Entry main_menu_redisplay(Program& p) {
  Screen& screen = p.screen;
  screen.set_draw_colour(255);
  print_panel_row(screen, 90, "Main menu                     ");
  print_panel_row(screen, 96, "fc: xf xz yf yz zf zz ");
  print_panel_row(screen, 98, "1 2 3 4 5 6");
  print_panel_row(screen, 102, "SA  MPA  CA");
  print_panel_row(screen, 104, "A  CV  SH  GP  G  EN  QT");
  screen.move_text_cursor(106, panel_column);
  screen.print_item("? ");
  p.store.command_string = line_input_text(p, AfterEnter::stay_on_row);
  blank_panel_row(screen, 106);
  return main_keyword_dispatch(p);
}

}  // namespace velmor
