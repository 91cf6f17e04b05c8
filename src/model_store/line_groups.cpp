/*
 * Maps group numbers 1..10 and block numbers 1..4 onto the store's separate count and colour
 * scalars. Each call builds an array of their addresses, so callers can loop over groups by
 * number, and group_count_sum adds counts through the same mapping.
 */
#include "model_store/line_groups.h"

#include <array>

#include "model_store/store.h"

namespace velmor {

float& group_segment_count(Store& s, int group) {
  const std::array<float*, 10> counts{&s.group1_segment_count, &s.group2_segment_count,
                                      &s.group3_segment_count, &s.group4_segment_count,
                                      &s.group5_segment_count, &s.group6_segment_count,
                                      &s.group7_segment_count, &s.group8_segment_count,
                                      &s.group9_segment_count, &s.group10_segment_count};
  // With group - 1, group 1 is index 0. at() throws for 0 or 11, and a negative number converts to
  // a huge size_t and throws too.
  return *counts.at(static_cast<size_t>(group - 1));
}

float& group_colour(Store& s, int group) {
  const std::array<float*, 10> colours{
      &s.group1_colour, &s.group2_colour, &s.group3_colour, &s.group4_colour, &s.group5_colour,
      &s.group6_colour, &s.group7_colour, &s.group8_colour, &s.group9_colour, &s.group10_colour};
  return *colours.at(static_cast<size_t>(group - 1));
}

float& point_block_count(Store& s, int block) {
  const std::array<float*, 4> counts{&s.point_block_1_count, &s.point_block_2_count,
                                     &s.point_block_3_count, &s.point_block_4_count};
  return *counts.at(static_cast<size_t>(block - 1));
}

float group_count_sum(Store& s, int last_group) {
  float sum = 0.0f;
  for (int group = 1; group <= last_group; ++group) sum = sum + group_segment_count(s, group);
  return sum;
}

}  // namespace velmor
