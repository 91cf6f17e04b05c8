// The renderers fill planes from the screen positions that the reload's drawing pass stores
// for segment ends: a plane corner that no line group draws would be filled from a stale
// position. Every shipped sample draws every corner of its planes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/headless_session.h"
#include "model_store/line_groups.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

std::set<int> drawn_segment_ends(Store& s) {
  std::set<int> ends;
  for (int g = 1; g <= 10; ++g) {
    if (group_segment_count(s, g) == 0.0f) continue;
    const int first = static_cast<int>(s.group_first_segment[g]);
    const int last = static_cast<int>(s.group_last_segment[g]);
    for (int i = first; i <= last; ++i) {
      ends.insert(static_cast<int>(s.segment_from_point[i]));
      ends.insert(static_cast<int>(s.segment_to_point[i]));
    }
  }
  return ends;
}

TEST(ShippedSamples, EveryPlaneCornerIsASegmentEnd) {
  int samples = 0;
  for (const auto& file : fs::directory_iterator(fs::path(VELMOR_SOURCE_DIR) / "data")) {
    const std::string name = file.path().stem().string();
    const auto dash = name.find('-');
    if (dash == std::string::npos || name.starts_with("macro")) continue;
    SCOPED_TRACE(name);
    ++samples;
    HeadlessSession session(VELMOR_SOURCE_DIR,
                            "G\n" + name.substr(0, dash) + "\n" + name.substr(dash + 1) + "\n");
    ASSERT_EQ(session.run(), RunEnd::script_used_up);
    Store& s = session.program.store;
    const std::set<int> ends = drawn_segment_ends(s);
    for (int plane = 1; plane <= 798; ++plane) {
      for (float corner : {s.plane_corner_1[plane], s.plane_corner_2[plane],
                           s.plane_corner_3[plane], s.plane_corner_4[plane]}) {
        const bool empty = s.plane_corner_1[plane] == 0 && s.plane_corner_2[plane] == 0 &&
                           s.plane_corner_3[plane] == 0 && s.plane_corner_4[plane] == 0;
        if (empty) continue;
        EXPECT_TRUE(ends.contains(static_cast<int>(corner)))
            << "plane " << plane << " corner point " << corner;
      }
    }
  }
  EXPECT_GE(samples, 13);
}

}  // namespace
}  // namespace velmor::test
