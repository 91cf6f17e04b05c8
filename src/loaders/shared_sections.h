// The list sections several families share: free points and line groups (S, M), free planes
// (S, M) and the grid-line counts of the framing sections (pairs for S and M, ranges for A
// and 8). Each returns false once a read of the file failed.
#pragma once

namespace velmor {

struct Program;

// "STANDARD:" into block 1, then "LINEG1:" .. "LINEG5:" into groups 1..5.
bool read_standard_and_lineg(Program& p);
// "AUTOPLANE:" into plane slots 1..800 (searches its own keyword).
bool read_plane_list(Program& p);
// "AUTOFRAMING1:" and "AUTOFRAMING2:" as (plane, count) records.
bool read_autoframing_pairs(Program& p);
// "AUTOFRAMING1:" and "AUTOFRAMING2:" as (first plane, last plane, count) records.
bool read_autoframing_ranges(Program& p);

}  // namespace velmor
