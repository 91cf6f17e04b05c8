// The scratch line group 11: lines built in space between the points at k / n of two edges, by
// the grid lines, the ruled lines "F" and the decoration section D. Edge A's points are 801 ..
// 800 + n, edge B's 801 + n .. 800 + 2n, and segment 800 + k + 1 joins the two points of k;
// the last line, k = n, joins the ends of the edges and is drawn straight from their stored
// screen positions. Each caller places the points by its own interpolation; the range, the
// limit, the unclipped copies and the drawing are here.
#pragma once

namespace velmor {

struct Program;
struct Store;
class LineSink;

inline constexpr float scratch_line_group = 11.0f;
inline constexpr float first_scratch_point = 801.0f;
// The most lines in space one build holds: its 2n points must stay below the reference point
// 1001. Its segments 801 .. 800 + n are the slots of a model's segments with those numbers.
inline constexpr float scratch_line_limit = 100.0f;

// Points 801 .. 1000 (rounded half to even) have no world coordinates of their own: their
// place is the unclipped copy their build made.
bool is_scratch_point(float point);

// A count that fits the range as it is: whole, finite and at most the limit (0 or less builds
// no line in space). A fraction would put two points of one edge on one slot.
bool fits_scratch_range(float n);

// The line k = n, in the current colour, from the stored screen position of a_to to that of
// b_to, read in that order; not clipped at the picture plane. To the sink when one is given.
void draw_closing_line(Program& p, float a_to, float b_to, LineSink* sink = nullptr);

// Line group 11 as the segments 801 .. 800 + n.
void set_scratch_range(Store& s, float n);

// The unclipped copies of points 801 .. last_point, from their working coordinates, so that a
// pull-in at the picture plane starts from the built point. A point past the table raises
// error 9 once and ends the copy.
void copy_scratch_points(Store& s, float last_point);

// The lines in space of a build of n (at most the limit), once its points are placed: the
// unclipped copies of points 801 .. 800 + 2n, then every segment of the current line group
// through the segment loop, clipped at the picture plane and drawn in the current colour.
void draw_scratch_lines(Program& p, float n, LineSink* sink = nullptr);

}  // namespace velmor
