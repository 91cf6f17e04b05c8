// The 8 x 8 character shapes the screen prints with, drawn for this program. Only printable
// ASCII (32..126) has a shape; any other character prints as a blank cell.
#pragma once

#include <array>
#include <cstdint>

namespace velmor {

// Top row first; bit 7 is the leftmost pixel of a row.
using GlyphRows = std::array<uint8_t, 8>;

constexpr bool has_glyph(char c) {
  return c >= ' ' && c <= '~';
}

// The shape of a character; the blank shape for characters without one.
const GlyphRows& glyph(char c);

}  // namespace velmor
