// Text on the screen: 8 x 8 cells, 202 columns by 127 rows, the glyph in the draw colour on
// colour 0. Text ignores the clip rectangle. Rows 1..126 scroll; row 127 stays put, so a row
// that would follow it is row 127 again, after rows 1..126 have scrolled as for any new row.
// Each printed character is also kept in a grid of cells, so the panel can be read as text;
// a character without a glyph prints as a blank cell and is kept as a blank.
#include <algorithm>
#include <cstring>

#include "platform/font.h"
#include "platform/rounding.h"
#include "platform/screen.h"

namespace velmor {
namespace {

constexpr int scrolled_rows = text_rows - 1;  // rows 1..126 scroll
constexpr size_t row_bytes = static_cast<size_t>(screen_width) * cell_size;

size_t cell_index(int row, int column) {
  return static_cast<size_t>(row - 1) * text_columns + static_cast<size_t>(column - 1);
}

}  // namespace

void Screen::move_text_cursor(double row, double column) {
  const auto r = round_to_int(row, 1, text_rows);
  const auto c = round_to_int(column, 1, text_columns);
  if (!r || !c) return errors_.raise(5);
  cursor_row_ = static_cast<int>(*r);
  cursor_column_ = static_cast<int>(*c);
  wrap_pending_ = false;
}

void Screen::print_string(std::string_view text) {
  for (char c : text) put_char(c);
  tick();
}

void Screen::print_fit_check(size_t item_length) {
  const size_t room = wrap_pending_ ? 0 : static_cast<size_t>(text_columns - cursor_column_ + 1);
  const bool at_row_start = cursor_column_ == 1 && !wrap_pending_;
  if (item_length > room && !at_row_start) advance_row();
}

void Screen::new_line() {
  advance_row();
  tick();
}

void Screen::print_item(std::string_view text) {
  print_fit_check(text.size());
  print_string(text);
}

void Screen::print_number(float value) {
  print_item(number_to_text(value) + " ");
}

char Screen::text_cell(int row, int column) const {
  if (row < 1 || row > text_rows || column < 1 || column > text_columns) return ' ';
  return cells_[cell_index(row, column)];
}

std::string Screen::text_row(int row) const {
  if (row < 1 || row > text_rows) return std::string(text_columns, ' ');
  const auto start = cells_.begin() + static_cast<ptrdiff_t>(cell_index(row, 1));
  return std::string(start, start + text_columns);
}

void Screen::put_char(char c) {
  if (wrap_pending_) advance_row();
  draw_glyph(cursor_row_, cursor_column_, c);
  if (cursor_column_ == text_columns) {
    wrap_pending_ = true;
  } else {
    ++cursor_column_;
  }
}

void Screen::draw_glyph(int row, int column, char c) {
  const GlyphRows& rows = glyph(c);
  const auto ink = static_cast<uint8_t>(draw_colour_);
  const size_t x0 = static_cast<size_t>(column - 1) * cell_size;
  const size_t y0 = static_cast<size_t>(row - 1) * cell_size;
  for (size_t y = 0; y < cell_size; ++y) {
    uint8_t* line = &pixels_[(y0 + y) * screen_width + x0];
    for (size_t x = 0; x < cell_size; ++x) line[x] = (rows[y] & (0x80 >> x)) ? ink : 0;
  }
  cells_[cell_index(row, column)] = has_glyph(c) ? c : ' ';
}

void Screen::advance_row() {
  wrap_pending_ = false;
  cursor_column_ = 1;
  if (cursor_row_ < scrolled_rows) {
    ++cursor_row_;
  } else {
    scroll_text_area();
  }
}

// Pixel rows 0..1007, the picture beside the text included, move up by one cell row; the new
// row 126 is colour 0. Pixel rows from 1008 (row 127 and the strip below it) stay.
void Screen::scroll_text_area() {
  const size_t area = row_bytes * scrolled_rows;
  std::memmove(pixels_.data(), pixels_.data() + row_bytes, area - row_bytes);
  std::fill(pixels_.begin() + static_cast<ptrdiff_t>(area - row_bytes),
            pixels_.begin() + static_cast<ptrdiff_t>(area), 0);
  const size_t cells = static_cast<size_t>(text_columns) * scrolled_rows;
  std::memmove(cells_.data(), cells_.data() + text_columns, cells - text_columns);
  std::fill(cells_.begin() + static_cast<ptrdiff_t>(cells - text_columns),
            cells_.begin() + static_cast<ptrdiff_t>(cells), ' ');
}

void Screen::blank_cells_inside(const ClipRect& r) {
  for (int row = 1; row <= text_rows; ++row) {
    const int top = (row - 1) * cell_size, bottom = row * cell_size - 1;
    if (top < r.y0 || bottom > r.y1) continue;
    for (int column = 1; column <= text_columns; ++column) {
      const int left = (column - 1) * cell_size, right = column * cell_size - 1;
      if (left >= r.x0 && right <= r.x1) cells_[cell_index(row, column)] = ' ';
    }
  }
}

}  // namespace velmor
