// The segment ranges of the ten model line groups, rebuilt from their counts.
#pragma once

namespace velmor {

struct Store;

// group_first_segment / group_last_segment of groups 1..10 from the counts, in single
// precision and group order. Group 10 reaches one segment further: the curve loaders keep
// its count one below the segments their grids built.
void rebuild_group_ranges(Store& s);

}  // namespace velmor
