// The view editor's redraw. It does not pass through the redraw hub: the first change of an
// editor visit moves the model to the focal point (view_recompute), every change clears the
// drawing area and draws the ten line groups with every segment that survives clipping
// (wireframe_redraw), then runs the renderer the editor was entered for, and hands control
// back to the editing loop whose return flag is set.
#pragma once

#include <array>

#include "entry.h"
#include "model_store/store.h"

namespace velmor {

// An editing loop and the flag it holds at 1 while it waits for a key or is being redrawn.
struct EditorLoopReturn {
  float Store::*flag;
  Entry loop;
};

// In the order the redraw tests them: the first flag at 1 wins.
inline constexpr std::array<EditorLoopReturn, 10> editor_loop_returns{{
    {&Store::return_to_perspective_x, Entry::editor_loop_perspective_x},
    {&Store::return_to_perspective_y, Entry::editor_loop_perspective_y},
    {&Store::return_to_perspective_z, Entry::editor_loop_perspective_z},
    {&Store::return_to_focal_x, Entry::editor_loop_focal_x},
    {&Store::return_to_focal_y, Entry::editor_loop_focal_y},
    {&Store::return_to_focal_z, Entry::editor_loop_focal_z},
    {&Store::return_to_magnification, Entry::editor_loop_magnification},
    {&Store::return_to_rotation_x, Entry::editor_loop_rotate_x},
    {&Store::return_to_rotation_y, Entry::editor_loop_rotate_y},
    {&Store::return_to_rotation_z, Entry::editor_loop_rotate_z},
}};

// The return flag of an editing loop; nullptr for any other entry.
float Store::*editor_return_flag(Entry loop);

void clear_editor_return_flags(Store& s);

// What an editor visit that a run-time error abandoned must not leave behind: a set return
// flag would send the next visit's redraws to the abandoned loop, a set pass flag would make
// a renderer started elsewhere come back into the editor, and a pending exit would make the
// next redraw skip its drawing.
void forget_editor_visit(Store& s);

// The perspective point made relative if it is not yet, the model's working coordinates moved
// to the focal point; then wireframe_redraw.
Entry view_recompute(Program& p);
// Drawing area cleared and filled, picture plane, reference point, groups 1 to 10 drawn
// whatever draw_mode and the Hide/Show setting say; then the renderer pass, if any, and the
// editing loop.
Entry wireframe_redraw(Program& p);
// Where render_sp1, render_cp1 and render_mp1 continue the redraw when they ran as its pass.
Entry redraw_pass_return_sp1(Program& p);
Entry redraw_pass_return_cp1(Program& p);
Entry redraw_pass_return_mp1(Program& p);

}  // namespace velmor
