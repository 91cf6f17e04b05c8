// The screen: 1620 x 1022 palette indexes, a 256-entry palette of 6-bit components, the draw
// colour, the clip rectangle, and the text cursor with its 202 x 127 grid of 8 x 8 cells.
// Plain memory owned by the program thread; a back end only reads published copies of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/errors.h"

namespace velmor {

constexpr int screen_width = 1620;
constexpr int screen_height = 1022;
constexpr int text_columns = 202;
constexpr int text_rows = 127;
constexpr int cell_size = 8;

struct Rgb6 {
  uint8_t red = 0, green = 0, blue = 0;  // 0..63 each
};

// Inclusive pixel rectangle.
struct ClipRect {
  int x0 = 0, y0 = 0, x1 = screen_width - 1, y1 = screen_height - 1;
};

// The standard 256-colour VGA palette, 6-bit components.
const std::array<Rgb6, 256>& default_palette();

// 8-bit display channel of a 6-bit component: 4c + c div 16.
inline uint8_t display_channel(uint8_t c) {
  return static_cast<uint8_t>(4 * c + c / 16);
}

class Screen {
 public:
  // Errors raise error 5; the back end (may be null in unit tests) receives frame ticks.
  Screen(Errors& errors, Backend* backend);

  // Creation defaults: all pixels 0, default palette, draw colour 15, no clip rectangle,
  // text cursor at row 1 column 1, every text cell blank.
  void new_image();

  // --- palette ---
  // value = red + 256 green + 65536 blue; index 0..255 and every component 0..63, else
  // error 5 and the entry keeps its colour. Both arguments are rounded half to even.
  void set_palette_entry(double index, double value);
  void set_palette_entry();  // restores default_palette()
  const std::array<Rgb6, 256>& palette() const { return palette_; }

  // --- drawing ---
  // 0..255 after rounding half to even, else error 5 and the colour stays.
  void set_draw_colour(double colour);
  int draw_colour() const { return draw_colour_; }
  // Inclusive rectangle in absolute screen coordinates; with a fill colour it is filled at
  // once (colour rounded half to even; outside 0..255 is error 5 and nothing is filled).
  void set_clip_rectangle(double x0, double y0, double x1, double y1);
  void set_clip_rectangle(double x0, double y0, double x1, double y1, double fill_colour);
  ClipRect clip_rectangle() const { return clip_; }
  // Fills the clip rectangle with colour 0; the text cursor goes to row 1, column 1.
  void clear_screen();
  // A line in the draw colour: ends rounded half to even; stepping one pixel at a time along
  // the longer axis from the first end, the other coordinate interpolated and rounded half
  // away from zero; only pixels inside the clip rectangle are set. An end that is NaN or
  // infinite (or 2^126 pixels away or more) draws nothing; far ends are clipped analytically
  // (cost bounded by the clip) and stepped exactly.
  void draw_line(double x1, double y1, double x2, double y2);
  // The pixels of draw_line(x1, y1, x2, y2) that lie inside `band`, and no frame tick: many
  // lines of one colour can be drawn in parts and published once. Several threads may draw at
  // once, each into its own band, while nothing else uses the screen.
  void draw_line_in(const ClipRect& band, double x1, double y1, double x2, double y2);
  // Offers the screen to the back end, as every drawing operation does when it ends.
  void frame_tick() { tick(); }
  // 4-connected region around the seed bounded by pixels of the border colour, within the
  // clip rectangle, takes the fill colour. To fill in the draw colour, pass draw_colour().
  void flood_fill(double x, double y, double fill_colour, double border_colour);
  // Palette index of a pixel; -1 outside the clip rectangle (or not finite).
  int read_pixel(double x, double y) const;
  // Inside the clip rectangle the pixel takes the low 8 bits of the rounded colour; a colour
  // that is NaN or infinite is error 5.
  void set_pixel(double x, double y, double colour);
  // Unchecked access for back ends and tests.
  uint8_t pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * screen_width + x]; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // --- text ---
  // Row 1..127, column 1..202 after rounding, else error 5 and the cursor stays.
  void move_text_cursor(double row, double column);
  // Each character fills its cell: glyph in the draw colour on colour 0. After column 202
  // printing goes on at column 1 of the next row; a new row below row 126 scrolls pixel rows
  // 0..1007 up by 8 (row 127 stays; a row after row 127 is row 127 again). Text ignores the
  // clip rectangle. Characters other than printable ASCII print as blank cells.
  void print_string(std::string_view text);
  // Moves to column 1 of the next row when an item of this many characters does not fit in
  // the rest of the current row.
  void print_fit_check(size_t item_length);
  // The end of a print step: column 1 of the next row (scrolling as print_string does).
  void new_line();
  // A print step's items: each after print_fit_check; numbers as number_to_text plus a blank.
  void print_item(std::string_view text);
  void print_number(float value);
  // No function-key legend occupies the bottom row (there is none to hide; kept for the call).
  void hide_key_legend() {}
  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  // The character last printed in a cell (blank when never printed or cleared); rows and
  // columns count from 1.
  char text_cell(int row, int column) const;
  std::string text_row(int row) const;  // the 202 characters of a row

 private:
  void tick() {
    if (backend_ != nullptr) backend_->frame_tick(*this);
  }
  void put_char(char c);
  void draw_glyph(int row, int column, char c);
  void advance_row();
  void scroll_text_area();
  void fill_rect(const ClipRect& r, uint8_t colour);
  void blank_cells_inside(const ClipRect& r);

  Errors& errors_;
  Backend* backend_;
  std::vector<uint8_t> pixels_;
  std::array<Rgb6, 256> palette_;
  std::vector<char> cells_;
  ClipRect clip_;
  int draw_colour_ = 15;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  // Set after a character filled column 202: the next character (or the end of the print
  // step) goes on at column 1 of the next row, so a row printed exactly full does not leave
  // an empty row behind it.
  bool wrap_pending_ = false;
};

// The text form of a number: 7 significant digits, a leading blank or minus sign,
// " .5", "-.25", " 100", " 1.234568E+07", " 1E-09".
std::string number_to_text(float value);

}  // namespace velmor
