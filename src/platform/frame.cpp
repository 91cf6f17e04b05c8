// Palette lookup of a whole frame. The 256 display colours are widened once per frame, so the
// per-pixel work is one table read and a few byte stores.
#include "platform/frame.h"

#include <cstring>

namespace velmor {

namespace {

using DisplayColours = std::array<std::array<uint8_t, 3>, 256>;

DisplayColours display_colours(const std::array<Rgb6, 256>& palette) {
  DisplayColours colours{};
  for (size_t i = 0; i < palette.size(); ++i) {
    colours[i] = {display_channel(palette[i].red), display_channel(palette[i].green),
                  display_channel(palette[i].blue)};
  }
  return colours;
}

}  // namespace

// Whole 4-byte pixels are copied from a table in memory order, one store per pixel.
void indexed_to_rgba(const std::vector<uint8_t>& pixels, const std::array<Rgb6, 256>& palette,
                     uint8_t* rgba_out) {
  const DisplayColours colours = display_colours(palette);
  std::array<uint32_t, 256> rgba{};
  for (size_t i = 0; i < rgba.size(); ++i) {
    const uint8_t bytes[4] = {colours[i][0], colours[i][1], colours[i][2], 255};
    std::memcpy(&rgba[i], bytes, 4);
  }
  const uint8_t* in = pixels.data();
  const size_t count = pixels.size();
  for (size_t i = 0; i < count; ++i) std::memcpy(rgba_out + 4 * i, &rgba[in[i]], 4);
}

void indexed_to_rgb(const std::vector<uint8_t>& pixels, const std::array<Rgb6, 256>& palette,
                    uint8_t* rgb_out) {
  const DisplayColours colours = display_colours(palette);
  for (const uint8_t index : pixels) {
    const auto& c = colours[index];
    rgb_out[0] = c[0];
    rgb_out[1] = c[1];
    rgb_out[2] = c[2];
    rgb_out += 3;
  }
}

}  // namespace velmor
