// The shipped samples as the renderers see them. The renderers fill planes from the screen
// positions that the reload's drawing pass stores for segment ends: a plane corner that no
// line group draws would be filled from a stale position, so every shipped sample draws every
// corner of its planes. And the depth renderers paint the shipped curve and M samples on the
// one ramp of the depth palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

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

using Colour = std::array<int, 3>;  // red, green, blue, 0..63

// Entries 1..255 of pals/depth.pal, the palette the README loads for CP1 and MP1.
std::vector<Colour> depth_palette() {
  std::ifstream file(fs::path(VELMOR_SOURCE_DIR) / "pals" / "depth.pal", std::ios::binary);
  std::vector<Colour> entries(256);
  for (int r = 1; r <= 255; ++r) {
    unsigned char record[12] = {};
    file.read(reinterpret_cast<char*>(record), sizeof record);
    const auto component = [&](int at) { return record[at] | record[at + 1] << 8; };
    entries[r] = {component(6), component(4), component(2)};
  }
  EXPECT_TRUE(file) << "pals/depth.pal holds fewer than 255 records";
  return entries;
}

int brightness(const Colour& c) {
  return 3 * c[0] + 6 * c[1] + c[2];
}

// CP1 paints every plane of a model, MP1 the curve quads of an M model (slots 601..798), one
// palette index lower per plane from DARKESTCOLOR: - 1 down, and stores the index in the plane.
// On every shipped model with a DARKESTCOLOR: both stay on one ramp of the depth palette: each
// plane its own index (none held at 1), no jump of colour between neighbouring indexes, and
// the nearest plane lighter than the farthest.
TEST(ShippedSamples, DepthRampsStayOnTheRampOfTheDepthPalette) {
  const std::vector<Colour> palette = depth_palette();
  int ramps = 0;
  for (const auto& file : fs::directory_iterator(fs::path(VELMOR_SOURCE_DIR) / "data")) {
    const std::string name = file.path().stem().string();
    const std::string type = name.substr(0, name.find('-'));
    const bool curves = type == "CX" || type == "CY" || type == "CZ";
    const bool m_type = type == "MX" || type == "MY" || type == "MZ";
    if (!curves && !m_type) continue;
    const std::string number = name.substr(name.find('-') + 1);
    struct Render {
      const char* keyword;
      int first_slot;
    };
    std::vector<Render> renders{{"CP1", 1}};
    if (m_type) renders.push_back({"MP1", 601});
    for (const Render& render : renders) {
      SCOPED_TRACE(name + " " + render.keyword);
      ++ramps;
      HeadlessSession session(VELMOR_SOURCE_DIR, "EN\n" + std::string(render.keyword) + "\n" +
                                                     type + "\n" + number + "\n");
      ASSERT_EQ(session.run(), RunEnd::script_used_up);
      const Store& s = session.program.store;
      std::vector<int> colours;
      for (int plane = render.first_slot; plane <= 798; ++plane) {
        if (s.plane_corner_1.raw(plane) == 0 && s.plane_corner_2.raw(plane) == 0 &&
            s.plane_corner_3.raw(plane) == 0 && s.plane_corner_4.raw(plane) == 0) {
          continue;
        }
        colours.push_back(static_cast<int>(s.plane_colour.raw(plane)));
      }
      ASSERT_GE(colours.size(), 2u);
      std::sort(colours.begin(), colours.end());
      const int nearest = colours.front();
      const int farthest = colours.back();
      EXPECT_EQ(farthest, static_cast<int>(s.depth_ramp_start) - 1);
      EXPECT_EQ(std::adjacent_find(colours.begin(), colours.end()), colours.end())
          << "two planes share an index: the ramp ran out below 1";
      ASSERT_GE(nearest, 1);
      ASSERT_LE(farthest, 255);
      int jump = 0;  // the first index whose next one lies on another ramp
      for (int c = nearest; c < farthest && jump == 0; ++c) {
        for (int k = 0; k < 3; ++k) {
          if (std::abs(palette[c][k] - palette[c + 1][k]) > 2) jump = c;
        }
      }
      EXPECT_EQ(jump, 0) << "colours " << jump << " and " << jump + 1 << " lie on different ramps";
      EXPECT_GT(brightness(palette[nearest]), brightness(palette[farthest]));
    }
  }
  EXPECT_GE(ramps, 9);
}

}  // namespace
}  // namespace velmor::test
