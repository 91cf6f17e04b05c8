// Flood fill: the 4-connected region around a seed, bounded by the border colour and by the
// clip rectangle. Scanline spans on an explicit stack, so a region of a million pixels needs
// no deep recursion; a mark per pixel lets the fill cross pixels that already have the fill
// colour, so the whole bounded region is filled whatever it held before.
#include <utility>
#include <vector>

#include "platform/rounding.h"
#include "platform/screen.h"

namespace velmor {

void Screen::flood_fill(double x, double y, double fill_colour, double border_colour) {
  const auto fill = round_to_int(fill_colour, 0, 255);
  const auto border = round_to_int(border_colour, 0, 255);
  if (!fill || !border) return errors_.raise(5);
  const auto sx = round_to_int(x, clip_.x0, clip_.x1);
  const auto sy = round_to_int(y, clip_.y0, clip_.y1);
  if (!sx || !sy) return tick();

  const int width = clip_.x1 - clip_.x0 + 1;
  std::vector<uint8_t> done(static_cast<size_t>(width) * (clip_.y1 - clip_.y0 + 1), 0);
  auto index = [&](int px, int py) { return static_cast<size_t>(py) * screen_width + px; };
  auto mark = [&](int px, int py) -> uint8_t& {
    return done[static_cast<size_t>(py - clip_.y0) * width + (px - clip_.x0)];
  };
  auto open = [&](int px, int py) {
    return pixels_[index(px, py)] != *border && mark(px, py) == 0;
  };

  std::vector<std::pair<int, int>> seeds{{static_cast<int>(*sx), static_cast<int>(*sy)}};
  while (!seeds.empty()) {
    const auto [px, py] = seeds.back();
    seeds.pop_back();
    if (!open(px, py)) continue;
    int left = px, right = px;
    while (left > clip_.x0 && open(left - 1, py)) --left;
    while (right < clip_.x1 && open(right + 1, py)) ++right;
    for (int i = left; i <= right; ++i) {
      mark(i, py) = 1;
      pixels_[index(i, py)] = static_cast<uint8_t>(*fill);
    }
    // One seed per run of open pixels in the rows above and below the span.
    for (int ny : {py - 1, py + 1}) {
      if (ny < clip_.y0 || ny > clip_.y1) continue;
      for (int i = left; i <= right; ++i) {
        if (open(i, ny) && (i == left || !open(i - 1, ny))) seeds.emplace_back(i, ny);
      }
    }
  }
  tick();
}

}  // namespace velmor
