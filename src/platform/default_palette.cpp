// The standard 256-colour VGA palette the screen starts with: 16 text colours, 16 greys, nine
// rings of 24 hues (three intensities by three saturations) and eight blacks.
#include <array>
#include <cstddef>

#include "platform/screen.h"

namespace velmor {
namespace {

using Levels = std::array<uint8_t, 5>;  // from the weakest component to the strongest

// One ring walks blue -> magenta -> red -> yellow -> green -> cyan -> blue, moving one
// component a level at a time.
void add_ring(std::array<Rgb6, 256>& p, size_t first, const Levels& v) {
  const uint8_t lo = v[0], hi = v[4];
  for (int k = 0; k < 4; ++k) {
    const uint8_t up = v[k], down = v[4 - k];
    p[first + k] = {up, lo, hi};         // blue .. magenta
    p[first + 4 + k] = {hi, lo, down};   // magenta .. red
    p[first + 8 + k] = {hi, up, lo};     // red .. yellow
    p[first + 12 + k] = {down, hi, lo};  // yellow .. green
    p[first + 16 + k] = {lo, hi, up};    // green .. cyan
    p[first + 20 + k] = {lo, down, hi};  // cyan .. blue
  }
}

std::array<Rgb6, 256> make_default_palette() {
  std::array<Rgb6, 256> p{};
  const std::array<Rgb6, 16> text_colours{{{0, 0, 0},
                                           {0, 0, 42},
                                           {0, 42, 0},
                                           {0, 42, 42},
                                           {42, 0, 0},
                                           {42, 0, 42},
                                           {42, 21, 0},
                                           {42, 42, 42},
                                           {21, 21, 21},
                                           {21, 21, 63},
                                           {21, 63, 21},
                                           {21, 63, 63},
                                           {63, 21, 21},
                                           {63, 21, 63},
                                           {63, 63, 21},
                                           {63, 63, 63}}};
  for (size_t i = 0; i < 16; ++i) p[i] = text_colours[i];
  const std::array<uint8_t, 16> greys{0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  for (size_t i = 0; i < 16; ++i) p[16 + i] = {greys[i], greys[i], greys[i]};
  const std::array<Levels, 9> rings{{{0, 16, 31, 47, 63},
                                     {31, 39, 47, 55, 63},
                                     {45, 49, 54, 58, 63},
                                     {0, 7, 14, 21, 28},
                                     {14, 17, 21, 24, 28},
                                     {20, 22, 24, 26, 28},
                                     {0, 4, 8, 12, 16},
                                     {8, 10, 12, 14, 16},
                                     {11, 12, 13, 15, 16}}};
  for (size_t r = 0; r < rings.size(); ++r) add_ring(p, 32 + 24 * r, rings[r]);
  return p;  // 248..255 stay black
}

}  // namespace

const std::array<Rgb6, 256>& default_palette() {
  static const std::array<Rgb6, 256> palette = make_default_palette();
  return palette;
}

}  // namespace velmor
