// The start-up sequence. It runs once per run; nothing returns to it.
#include "startup/startup.h"

#include <fenv.h>

#include "entry_functions.h"
#include "model_store/model_reset.h"
#include "model_store/palette_file.h"
#include "model_store/settings.h"
#include "program.h"
#include "startup/builtin_model.h"

namespace velmor {

namespace {

// Every later computation relies on this: a division by zero or an overflow gives an
// infinity or a NaN and never stops the program.
void set_floating_point_mode() {
  fesetround(FE_TONEAREST);
  fedisableexcept(FE_ALL_EXCEPT);
}

void set_table_sizes(Store& s) {
  s.point_table_size = 1001;
  s.work_table_size = 801;
  s.plane_table_size = 801;
  s.curve_table_size = 400;
}

}  // namespace

void set_default_colours(Store& s) {
  s.view_fill_colour = s.background_colour;
  s.group1_colour = 251;
  s.group2_colour = 5;
  s.group3_colour = 3;
  s.group4_colour = 11;
  s.group5_colour = 12;
  s.group6_colour = 13;
  s.group7_colour = 14;
}

// Titles the window, creates the screen, resets and sizes the store, reads the settings,
// builds the built-in model, sets the default colours and loads the palette; then hands
// over to the redraw.
Entry start_up(Program& p) {
  set_floating_point_mode();
  p.backend.set_window_title("Velmor Zelvo");
  p.screen.new_image();
  p.screen.hide_key_legend();
  reset_all_variables(p);
  p.screen.set_palette_entry();
  set_table_sizes(p.store);
  // The sized tables have fixed storage, zeroed by the reset: nothing to allocate.
  read_settings_file(p);
  build_builtin_model(p.store);
  set_default_colours(p.store);
  load_palette_file(p);
  p.store.startup_view_flag = "AUTOMA";
  p.store.load_mode = LoadMode::builtin;
  return Entry::redraw_entry;
}

}  // namespace velmor
