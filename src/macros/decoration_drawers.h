// The five decoration drawers: each draws records 1 .. section_end - 1 of the section read
// last over the current picture, from the screen positions the last drawing pass left, and
// comes back. The runner and the decoration file applier share them and differ only in what
// they do next.
#pragma once

namespace velmor {

struct Program;

// Section A: runs of planes hatched with fill_line_count lines per direction, the colour
// stepping from plane to plane.
void plane_colour_run_drawer(Program& p);
// Section B: single planes hatched with recolour_fill_lines lines per direction.
void plane_recolour_drawer(Program& p);
// Section C: ruled lines between two screen edges.
void screen_ruled_lines_drawer(Program& p);
// Section D: ruled lines built in space in the scratch range, projected and clipped.
void spatial_ruled_lines_drawer(Program& p);
// Section E: one line between two points; `cursor` is the runner's or the applier's.
void point_pair_lines_drawer(Program& p, float& cursor);

}  // namespace velmor
