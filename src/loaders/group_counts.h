// The line-group and point-block counts by number, and the sums the block layout is built on.
#pragma once

namespace velmor {

struct Store;

float& group_segment_count(Store& s, int group);  // groups 1..10
float& point_block_count(Store& s, int block);    // blocks 1..4
// The segment counts of groups 1..last_group added in order (0 when last_group < 1).
float group_count_sum(Store& s, int last_group);

}  // namespace velmor
