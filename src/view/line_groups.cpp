#include "view/line_groups.h"

#include <stdexcept>

#include "model_store/store.h"

namespace velmor {

float& line_group_count(Store& s, int group) {
  switch (group) {
    case 1:
      return s.group1_segment_count;
    case 2:
      return s.group2_segment_count;
    case 3:
      return s.group3_segment_count;
    case 4:
      return s.group4_segment_count;
    case 5:
      return s.group5_segment_count;
    case 6:
      return s.group6_segment_count;
    case 7:
      return s.group7_segment_count;
    case 8:
      return s.group8_segment_count;
    case 9:
      return s.group9_segment_count;
    case 10:
      return s.group10_segment_count;
  }
  throw std::logic_error("no line group with this number");
}

float& line_group_colour(Store& s, int group) {
  switch (group) {
    case 1:
      return s.group1_colour;
    case 2:
      return s.group2_colour;
    case 3:
      return s.group3_colour;
    case 4:
      return s.group4_colour;
    case 5:
      return s.group5_colour;
    case 6:
      return s.group6_colour;
    case 7:
      return s.group7_colour;
    case 8:
      return s.group8_colour;
    case 9:
      return s.group9_colour;
    case 10:
      return s.group10_colour;
  }
  throw std::logic_error("no line group with this number");
}

void rebuild_group_ranges(Store& s) {
  float first = 1.0f;  // 1 + c_1 + .. + c_(k-1), summed from the left
  float total = 0.0f;  // c_1 + .. + c_(k-1)
  for (int k = 1; k <= 10; ++k) {
    const float count = line_group_count(s, k);
    s.group_first_segment[k] = first;
    s.group_last_segment[k] = k == 10 ? first + count : total + count;
    first = first + count;
    total = total + count;
  }
}

}  // namespace velmor
