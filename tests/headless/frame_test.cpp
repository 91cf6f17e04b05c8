// The indexed frame through the palette, as the window and the PNG writer show it.
#include <gtest/gtest.h>

#include "platform/frame.h"

namespace velmor {
namespace {

TEST(Frame, EveryPixelTakesItsPaletteEntryWidenedToEightBits) {
  std::array<Rgb6, 256> palette{};
  palette[1] = {63, 0, 32};
  palette[200] = {15, 16, 47};
  palette[255] = {1, 2, 3};
  const std::vector<uint8_t> pixels = {0, 1, 200, 255, 1};
  std::vector<uint8_t> rgba(pixels.size() * 4, 7);
  std::vector<uint8_t> rgb(pixels.size() * 3, 7);
  indexed_to_rgba(pixels, palette, rgba.data());
  indexed_to_rgb(pixels, palette, rgb.data());
  // 4c + c div 16: 63 -> 255, 32 -> 130, 15 -> 60, 16 -> 65, 47 -> 190.
  const std::vector<uint8_t> want_rgb = {0, 0, 0, 255, 0, 130, 60, 65, 190, 4, 8, 12, 255, 0, 130};
  EXPECT_EQ(rgb, want_rgb);
  for (size_t i = 0; i < pixels.size(); ++i) {
    EXPECT_EQ(rgba[4 * i + 0], want_rgb[3 * i + 0]) << i;
    EXPECT_EQ(rgba[4 * i + 1], want_rgb[3 * i + 1]) << i;
    EXPECT_EQ(rgba[4 * i + 2], want_rgb[3 * i + 2]) << i;
    EXPECT_EQ(rgba[4 * i + 3], 255) << i;
  }
}

}  // namespace
}  // namespace velmor
