// The indexed screen as true colour: every pixel through the palette, each 6-bit component
// widened with display_channel. Shared by the window (RGBA texture) and the PNG writer (RGB).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace velmor {

// rgba_out holds 4 bytes per pixel (alpha 255).
void indexed_to_rgba(const std::vector<uint8_t>& pixels, const std::array<Rgb6, 256>& palette,
                     uint8_t* rgba_out);
// rgb_out holds 3 bytes per pixel.
void indexed_to_rgb(const std::vector<uint8_t>& pixels, const std::array<Rgb6, 256>& palette,
                    uint8_t* rgb_out);

}  // namespace velmor
