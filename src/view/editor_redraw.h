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

}  // namespace velmor
