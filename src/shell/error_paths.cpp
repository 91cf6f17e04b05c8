#include "shell/error_paths.h"

#include "entry_functions.h"
#include "program.h"
#include "shell/error_messages.h"
#include "view/editor_redraw.h"
#include "view/model_walk.h"

namespace velmor {

namespace {

constexpr ErrorPathExit loader_exit{2, LoadMode::boxes, Entry::redraw_entry};
constexpr ErrorPathExit curve_loader_exit{2, LoadMode::curves, Entry::redraw_entry};
constexpr ErrorPathExit macro_exit{1, std::nullopt, Entry::enhance_entry};

// Indexed by error_handler_index: 1 S, 2-4 AX AY AZ, 5-7 CX CY CZ, 8 the macro runner,
// 9 the decoration file applier, 10-12 X8 Y8 Z8, 13-15 MX MY MZ.
constexpr ErrorPathExit error_path_table[] = {
    loader_exit,       loader_exit,       loader_exit, loader_exit, curve_loader_exit,
    curve_loader_exit, curve_loader_exit, macro_exit,  macro_exit,  loader_exit,
    loader_exit,       loader_exit,       loader_exit, loader_exit, loader_exit,
};

// Where no known path is armed: nothing to close, back to the menu.
constexpr ErrorPathExit fallback_exit{0, std::nullopt, Entry::main_menu_return};

// A macro run goes on after an error in one of its loads or renders: the loader's path shows
// the message, the redraw runs on what was read and comes back through the Enhance entry. After
// a reload the run takes up its section there; a render stopped by the error leaves the run
// paused at render_running, with its file open, until the next render ends or the next "MA".
// The run ends only where it could not go on: when the path closes its file (the runner's own
// path, or the decoration file's, which shares file 1 with a paused run). A render the run
// asked for and had not started is dropped with it.
void end_stranded_macro_run(Program& p, const ErrorPathExit& exit) {
  Store& s = p.store;
  if (s.macro_state == MacroState::idle) return;
  if (exit.file_number != macro_exit.file_number) return;
  if (s.macro_state == MacroState::reload_pending || s.macro_state == MacroState::render_pending) {
    s.render_mode = RenderMode::none;
  }
  s.macro_state = MacroState::idle;
  p.files.close(macro_exit.file_number);
}

// Whether the redraw will go on to choose a view: a plain redraw without a one-shot request.
bool redraw_selects_view(const Store& s) {
  return s.editor_exit_flag == Flag::off && s.draw_mode != DrawMode::hidden &&
         s.draw_mode != DrawMode::shown && s.point_entry_pending == Flag::off &&
         s.ruled_lines_pending == Flag::off;
}

// An error after a completed drawing pass (in a renderer, say) leaves the perspective point
// and the model relative to the focal point. The view the redraw asks for is typed in world
// terms, so it starts as "CV" starts one: the point marked as world again and the model back
// at its world coordinates; otherwise the model would be moved by the focal point twice.
void start_view_in_world_terms(Store& s) {
  s.perspective_relative_flag = Flag::off;
  for_each_model_point(s, [&s](float i) {
    s.point_view_x[i] = s.point_world_x[i];
    s.point_view_y[i] = s.point_world_y[i];
    s.point_view_z[i] = s.point_world_z[i];
  });
}

}  // namespace

std::optional<ErrorPathExit> error_path_exit(int error_handler_index) {
  if (error_handler_index < 1 || error_handler_index > 15) return std::nullopt;
  return error_path_table[error_handler_index - 1];
}

// The armed error path. When the error was raised by the redraw that an earlier error path
// started, the path ends at the Main menu instead of drawing again: a bad value left in the
// tables would otherwise raise the same error on every redraw, for ever.
Entry error_path(Program& p) {
  p.errors.path_running = true;
  Store& s = p.store;
  const bool raised_by_error_redraw = s.error_redraw_pending != Flag::off;
  forget_editor_visit(s);
  error_message_routine(p);
  const ErrorPathExit exit = error_path_exit(p.errors.error_handler_index).value_or(fallback_exit);
  if (exit.file_number != 0) p.files.close(exit.file_number);
  if (exit.load_mode) s.load_mode = *exit.load_mode;
  end_stranded_macro_run(p, exit);
  if (raised_by_error_redraw) {
    s.error_redraw_pending = Flag::off;
    return Entry::main_menu_return;
  }
  if (exit.next == Entry::redraw_entry) {
    s.error_redraw_pending = Flag::on;
    if (redraw_selects_view(s)) start_view_in_world_terms(s);
  }
  return exit.next;
}

void error_redraw_completed(Store& store) {
  store.error_redraw_pending = Flag::off;
}

}  // namespace velmor
