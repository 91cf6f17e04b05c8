// The line groups' counts and colours and the point blocks' counts, by number. The store keeps
// them as separate scalars; these reach them by group or block number, and add the counts up.
#pragma once

namespace velmor {

struct Store;

// Groups 1..10 and blocks 1..4; any other number is a programming error (std::out_of_range).
float& group_segment_count(Store& s, int group);
float& group_colour(Store& s, int group);
float& point_block_count(Store& s, int block);
// The segment counts of groups 1..last_group added in order, in single precision (0 when
// last_group < 1).
float group_count_sum(Store& s, int last_group);

}  // namespace velmor
