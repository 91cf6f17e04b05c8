#include "view/line_groups.h"

#include "model_store/line_groups.h"
#include "model_store/store.h"

namespace velmor {

void rebuild_group_ranges(Store& s) {
  float first = 1.0f;  // 1 + c_1 + .. + c_(k-1), summed from the left
  float total = 0.0f;  // c_1 + .. + c_(k-1)
  for (int k = 1; k <= 10; ++k) {
    const float count = group_segment_count(s, k);
    s.group_first_segment[k] = first;
    s.group_last_segment[k] = k == 10 ? first + count : total + count;
    first = first + count;
    total = total + count;
  }
}

}  // namespace velmor
