// The screen's state and its simple operations: creation defaults, palette, draw colour, clip
// rectangle, clearing and single pixels. Lines, flood fills and text have files of their own.
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/rounding.h"

namespace velmor {
namespace {

constexpr int64_t largest_palette_value = 63 + 256 * 63 + 65536 * 63;

std::optional<uint8_t> colour_index(double colour) {
  const auto c = round_to_int(colour, 0, 255);
  if (!c) return std::nullopt;
  return static_cast<uint8_t>(*c);
}

// A corner off the screen (or not a number) fails; corners given in either order are sorted,
// so the rectangle is never empty.
std::optional<ClipRect> rectangle_on_screen(double x0, double y0, double x1, double y1) {
  const auto ax = round_to_int(x0, 0, screen_width - 1);
  const auto ay = round_to_int(y0, 0, screen_height - 1);
  const auto bx = round_to_int(x1, 0, screen_width - 1);
  const auto by = round_to_int(y1, 0, screen_height - 1);
  if (!ax || !ay || !bx || !by) return std::nullopt;
  return ClipRect{static_cast<int>(std::min(*ax, *bx)), static_cast<int>(std::min(*ay, *by)),
                  static_cast<int>(std::max(*ax, *bx)), static_cast<int>(std::max(*ay, *by))};
}

}  // namespace

Screen::Screen(Errors& errors, Backend* backend)
    : errors_(errors),
      backend_(backend),
      pixels_(static_cast<size_t>(screen_width) * screen_height, 0),
      palette_(default_palette()),
      cells_(static_cast<size_t>(text_columns) * text_rows, ' ') {}

void Screen::new_image() {
  // memset, not a byte loop: under the sanitizers a loop checks every byte of the screen.
  std::memset(pixels_.data(), 0, pixels_.size());
  std::memset(cells_.data(), ' ', cells_.size());
  palette_ = default_palette();
  clip_ = ClipRect{};
  draw_colour_ = 15;
  cursor_row_ = 1;
  cursor_column_ = 1;
  wrap_pending_ = false;
  tick();
}

void Screen::set_palette_entry(double index, double value) {
  const auto i = round_to_int(index, 0, 255);
  const auto v = round_to_int(value, 0, largest_palette_value);
  if (!i || !v) return errors_.raise(5);
  const Rgb6 colour{static_cast<uint8_t>(*v & 255), static_cast<uint8_t>((*v >> 8) & 255),
                    static_cast<uint8_t>(*v >> 16)};
  if (colour.red > 63 || colour.green > 63 || colour.blue > 63) return errors_.raise(5);
  palette_[static_cast<size_t>(*i)] = colour;
  tick();
}

void Screen::set_palette_entry() {
  palette_ = default_palette();
  tick();
}

void Screen::set_draw_colour(double colour) {
  const auto c = colour_index(colour);
  if (!c) return errors_.raise(5);
  draw_colour_ = *c;
}

void Screen::set_clip_rectangle(double x0, double y0, double x1, double y1) {
  const auto r = rectangle_on_screen(x0, y0, x1, y1);
  if (!r) return errors_.raise(5);
  clip_ = *r;
}

// Everything is checked first: a failing call neither moves the rectangle nor fills it.
void Screen::set_clip_rectangle(double x0, double y0, double x1, double y1, double fill_colour) {
  const auto r = rectangle_on_screen(x0, y0, x1, y1);
  const auto c = colour_index(fill_colour);
  if (!r || !c) return errors_.raise(5);
  clip_ = *r;
  fill_rect(clip_, *c);
  tick();
}

void Screen::clear_screen() {
  fill_rect(clip_, 0);
  blank_cells_inside(clip_);
  cursor_row_ = 1;
  cursor_column_ = 1;
  wrap_pending_ = false;
  tick();
}

int Screen::read_pixel(double x, double y) const {
  const auto px = round_to_int(x, clip_.x0, clip_.x1);
  const auto py = round_to_int(y, clip_.y0, clip_.y1);
  if (!px || !py) return -1;
  return pixel(static_cast<int>(*px), static_cast<int>(*py));
}

// A colour that is not a number has no low bits to take: error 5, nothing is set.
void Screen::set_pixel(double x, double y, double colour) {
  if (!std::isfinite(colour)) return errors_.raise(5);
  const auto px = round_to_int(x, clip_.x0, clip_.x1);
  const auto py = round_to_int(y, clip_.y0, clip_.y1);
  if (!px || !py) return;
  // Past 2^62 every double is a multiple of 256, so its low 8 bits are 0.
  const auto whole = round_to_int(colour, -(int64_t{1} << 62), int64_t{1} << 62);
  const auto low = static_cast<uint8_t>(whole ? *whole & 255 : 0);  // -1 gives 255
  pixels_[static_cast<size_t>(*py) * screen_width + static_cast<size_t>(*px)] = low;
  tick();
}

void Screen::fill_rect(const ClipRect& r, uint8_t colour) {
  for (int y = r.y0; y <= r.y1; ++y) {
    auto row = pixels_.begin() + static_cast<ptrdiff_t>(y) * screen_width;
    std::fill(row + r.x0, row + r.x1 + 1, colour);
  }
}

}  // namespace velmor
