// Grid lines of a plane: lines between the k/n points of two opposite edges, built in three
// dimensions as scratch points from 801 and scratch segments from 801 in line group 11, and
// clipped, projected and drawn by the drawing pass's segment loop, so they follow the plane's
// perspective and are cut at the picture plane. The last line of a direction (the plane edge
// at k = n) is drawn straight from the stored screen positions of its two corners.
#pragma once

namespace velmor {

struct Program;

// One direction: edge_a_from .. edge_a_to against edge_b_from .. edge_b_to, n =
// edge_divisions, in pen_colour. A count above the scratch range's limit draws the closing line
// and then raises error 9 before any point or segment is written. Model segments that share the
// scratch slots (a model of more than 800 segments) are put back once the direction is drawn.
void grid_line_drawer(Program& p);

// The grid lines of `plane` in its colour + 1: grid_count_a lines across the edges 1-2 and
// 3-4, grid_count_b across 1-3 and 2-4; nothing when both counts are 0.
void draw_plane_grid(Program& p, float plane);

}  // namespace velmor
