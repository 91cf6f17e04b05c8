#include "view/editor_redraw.h"

#include "entry_functions.h"
#include "model_store/line_groups.h"
#include "program.h"
#include "view/drawing_area.h"
#include "view/projection.h"
#include "view/segment_loop.h"
#include "view/view_transform.h"

namespace velmor {

namespace {

// Clears and refills the drawing area. The clip is set to the drawing area first: the clear
// works on whatever clip is in force, and on the whole screen it would wipe the text panel.
void fresh_drawing_area(Program& p) {
  clip_to_drawing_area(p.screen);
  fill_drawing_area(p.screen, p.store.view_fill_colour);
}

void draw_model_groups(Program& p) {
  Store& s = p.store;
  for (int k = 1; k <= 10; ++k) {
    s.current_line_group = static_cast<float>(k);
    if (group_segment_count(s, k) == 0.0f) continue;
    p.screen.set_draw_colour(group_colour(s, k));
    draw_group_segments(p);
  }
  s.current_line_group = 11.0f;  // as a loop 1 to 10 leaves its variable
}

Entry back_to_editing_loop(Program& p) {
  p.screen.set_draw_colour(255.0);
  for (const EditorLoopReturn& r : editor_loop_returns) {
    if (p.store.*r.flag == Flag::on) return r.loop;
  }
  // Only a redraw entered from outside an editing loop gets here; the editor menu is the one
  // place of the editor that needs no loop to return to.
  return Entry::view_editor_menu;
}

Entry after_cp1_pass(Program& p) {
  if (p.store.mpa_pass_flag == Flag::on) return Entry::render_mp1;
  return back_to_editing_loop(p);
}

Entry after_sp1_pass(Program& p) {
  if (p.store.ca_pass_flag == Flag::on) return Entry::render_cp1;
  return after_cp1_pass(p);
}

}  // namespace

float Store::*editor_return_flag(Entry loop) {
  for (const EditorLoopReturn& r : editor_loop_returns) {
    if (r.loop == loop) return r.flag;
  }
  return nullptr;
}

void clear_editor_return_flags(Store& s) {
  for (const EditorLoopReturn& r : editor_loop_returns) s.*r.flag = Flag::off;
}

void forget_editor_visit(Store& s) {
  clear_editor_return_flags(s);
  s.sa_pass_flag = Flag::off;
  s.sa_shading_applied = Flag::off;
  s.ca_pass_flag = Flag::off;
  s.mpa_pass_flag = Flag::off;
  s.mpa_shading_applied = Flag::off;
  s.editor_exit_flag = Flag::off;
}

// The perspective point made relative if it is not yet, the model's working coordinates moved
// to the focal point; then wireframe_redraw.
Entry view_recompute(Program& p) {
  make_perspective_relative(p.store);
  move_model_to_focal_point(p.store);
  return Entry::wireframe_redraw;
}

// Drawing area cleared and filled, picture plane, reference point, groups 1 to 10 drawn
// whatever draw_mode and the Hide/Show setting say; then the renderer pass, if any, and the
// editing loop.
Entry wireframe_redraw(Program& p) {
  Store& s = p.store;
  fresh_drawing_area(p);
  s.point_view_x[reference_point] = 0.0f;
  s.point_view_y[reference_point] = 0.0f;
  s.point_view_z[reference_point] = 1.0f;
  compute_picture_plane(s);
  if (s.reference_point_projected == 0.0f) {
    s.project_point_index = reference_point;
    project_point(s);
    s.reference_point_projected = 1.0f;
  }
  draw_model_groups(p);
  if (s.sa_pass_flag == Flag::on) return Entry::render_sp1;
  return after_sp1_pass(p);
}

// Where render_sp1, render_cp1 and render_mp1 continue the redraw when they ran as its pass.
Entry redraw_pass_return_sp1(Program& p) {
  if (p.store.sa_pass_flag == Flag::on) p.store.sa_shading_applied = Flag::on;
  return after_sp1_pass(p);
}

Entry redraw_pass_return_cp1(Program& p) {
  return after_cp1_pass(p);
}

Entry redraw_pass_return_mp1(Program& p) {
  if (p.store.mpa_pass_flag == Flag::on) p.store.mpa_shading_applied = Flag::on;
  return back_to_editing_loop(p);
}

}  // namespace velmor
