// The ten model line groups by number. Their counts and colours are separate scalars of the
// store; these reach them by group number, and rebuild the segment ranges from the counts.
#pragma once

namespace velmor {

struct Store;

// Group 1..10; any other number is a programming error (the callers loop over 1..10).
float& line_group_count(Store& s, int group);
float& line_group_colour(Store& s, int group);

// group_first_segment / group_last_segment of groups 1..10 from the counts, in single
// precision and group order. Group 10 reaches one segment further: the curve loaders keep
// its count one below the segments their grids built.
void rebuild_group_ranges(Store& s);

}  // namespace velmor
