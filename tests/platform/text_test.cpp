// Text: glyph cells, the character grid, wrapping, scrolling, the fit check and numbers.
#include <set>
#include <string>

#include "platform/font.h"
#include "screen_fixture.h"

namespace velmor::testing {
namespace {

using TextTest = ScreenTest;

// Each of the 94 characters from '!' to '~' must light at least one bit, differ from every earlier
// glyph (a duplicate makes the set insertion fail), and keep its outermost pixel columns dark.
TEST(Font, EveryPrintableCharacterHasItsOwnVisibleShape) {
  std::set<GlyphRows> seen;
  for (char c = '!'; c <= '~'; ++c) {
    const GlyphRows& g = glyph(c);
    int lit = 0;
    for (uint8_t row : g) lit += __builtin_popcount(row);
    EXPECT_GT(lit, 0) << c;
    EXPECT_TRUE(seen.insert(g).second) << c << " looks like another character";
    for (uint8_t row : g) EXPECT_EQ(row & 0x81, 0) << c << " touches its neighbour";
  }
  // Space, NUL, tab, DEL and a byte above 127 all give the all-zero glyph.
  for (char c : {' ', '\0', '\t', '\x7f', '\xb3'}) EXPECT_EQ(glyph(c), GlyphRows{}) << int(c);
}

// Row r, column c covers x 8(c−1)..8(c−1)+7 and y 8(r−1)..+7. So row 3, column 5 is x 32..39, y
// 16..23, and 'H' at column 6 starts at x 40.
TEST_F(TextTest, CharacterFillsItsCellInTheDrawColourOnColourZero) {
  screen.set_clip_rectangle(0, 0, screen_width - 1, screen_height - 1, 9);
  screen.set_clip_rectangle(0, 0, 10, 10);  // text ignores the clip
  screen.set_draw_colour(12);
  screen.move_text_cursor(3, 5);
  screen.print_string("-H");
  // "-" is one row of five pixels; the cell's other 59 pixels are colour 0.
  EXPECT_EQ(count(12, 32, 16, 39, 23), 5);
  EXPECT_EQ(count(0, 32, 16, 39, 23), 59);
  EXPECT_EQ(count(12, 33, 19, 37, 19), 5);
  const GlyphRows& h = glyph('H');
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(screen.pixel(40 + x, 16 + y), (h[y] & (0x80 >> x)) ? 12 : 0) << x << "," << y;
  // The pixels just beside both cells keep the fill colour 9: text paints whole cells, and the
  // clip of 0..10 does not cut them.
  EXPECT_EQ(screen.pixel(31, 16), 9);
  EXPECT_EQ(screen.pixel(48, 23), 9);
  EXPECT_EQ(screen.pixel(40, 24), 9);
  // substr(3, 4) covers columns 4..7. After two characters printed from column 5, the cursor
  // stands at column 7.
  EXPECT_EQ(screen.text_row(3).substr(3, 4), " -H ");
  EXPECT_EQ(screen.cursor_column(), 7);
}

TEST_F(TextTest, CharactersWithoutAShapeAreBlankCells) {
  // The tab and '\x01' each take a blank cell. count(15, …) covers column 2, where the tab sits.
  screen.print_string("a\tb\x01");
  EXPECT_EQ(screen.text_row(1).substr(0, 5), "a b  ");
  EXPECT_EQ(count(15, 8, 0, 15, 7), 0);
  EXPECT_EQ(screen.cursor_column(), 5);
}

// The grid has 202 columns, so "abc" fills columns 200..202 and "def" continues from column 1 of
// row 6.
TEST_F(TextTest, LongTextWrapsToColumnOneOfTheNextRow) {
  screen.move_text_cursor(5, 200);
  screen.print_string("abcdef");
  EXPECT_EQ(screen.text_row(5).substr(199), "abc");
  EXPECT_EQ(screen.text_row(6).substr(0, 4), "def ");
  EXPECT_EQ(screen.cursor_row(), 6);
  EXPECT_EQ(screen.cursor_column(), 4);
}

// A row filled exactly to column 202 does not wrap on its own: the following new_line, or the next
// character, moves down just one row.
TEST_F(TextTest, ARowPrintedExactlyFullEndsWithOneNewRow) {
  screen.move_text_cursor(5, 172);
  screen.print_string(std::string(31, 'x'));  // columns 172..202
  screen.new_line();
  screen.print_string("next");
  EXPECT_EQ(screen.text_row(6).substr(0, 4), "next");
  screen.move_text_cursor(8, 172);
  screen.print_string(std::string(31, 'y'));
  screen.print_string("z");
  EXPECT_EQ(screen.text_row(9).substr(0, 2), "z ");
}

// Only rows 1..126 (y 0..1007) scroll up by 8 pixels. The pixel at y 100 lands at y 92, and the
// one at x 1617 moves too, so the scroll spans the full width. Row 127 and the pixels below it
// stay put.
TEST_F(TextTest, ANewRowBelowRow126ScrollsRowsOneTo126) {
  screen.move_text_cursor(2, 1);
  screen.print_string("second");
  screen.move_text_cursor(127, 1);
  screen.print_string("bottom");
  screen.set_pixel(700, 100, 33);    // picture in row 13 scrolls with the text
  screen.set_pixel(700, 1019, 34);   // below row 127: never scrolls
  screen.set_pixel(1617, 1003, 35);  // right of column 202, row 126
  screen.move_text_cursor(126, 1);
  screen.print_string("last");
  screen.new_line();
  EXPECT_EQ(screen.cursor_row(), 126);
  EXPECT_EQ(screen.cursor_column(), 1);
  EXPECT_EQ(screen.text_row(1).substr(0, 6), "second");
  EXPECT_EQ(screen.text_row(125).substr(0, 4), "last");
  EXPECT_EQ(screen.text_row(126), std::string(text_columns, ' '));
  EXPECT_EQ(screen.text_row(127).substr(0, 6), "bottom");
  EXPECT_EQ(screen.pixel(700, 92), 33);
  EXPECT_EQ(screen.pixel(700, 100), 0);
  EXPECT_EQ(screen.pixel(700, 1019), 34);
  EXPECT_EQ(screen.pixel(1617, 995), 35);
  EXPECT_EQ(count(0, 0, 1000, screen_width - 1, 1007), screen_width * 8);
  EXPECT_GT(count(15, 0, 1008, 47, 1015), 0);  // "bottom" is still drawn on row 127
}

// Wrapping on row 127 scrolls rows 1..126 and continues on row 127. Row 127 is not cleared, so
// "ab" still sits at columns 201..202.
TEST_F(TextTest, WrappingPastRow127ScrollsTheRowsAboveAndStaysOnRow127) {
  screen.move_text_cursor(126, 1);
  screen.print_string("above");
  screen.move_text_cursor(127, 201);
  screen.print_string("abcd");
  EXPECT_EQ(screen.cursor_row(), 127);
  EXPECT_EQ(screen.text_row(125).substr(0, 5), "above");
  EXPECT_EQ(screen.text_row(127).substr(0, 2), "cd");
  EXPECT_EQ(screen.text_row(127).substr(200), "ab");
}

TEST_F(TextTest, MoveTextCursorRoundsAndRefusesPositionsOffTheGrid) {
  screen.move_text_cursor(2.5, 10.5);
  EXPECT_EQ(screen.cursor_row(), 2);
  EXPECT_EQ(screen.cursor_column(), 10);
  // Rounding comes before the range check, so 127.5 becomes 128 and 0.4 becomes 0; both are
  // refused like the plain off-grid values.
  const double bad[][2] = {{0, 1}, {128, 1}, {1, 0}, {1, 203}, {127.5, 1}, {1, 0.4}};
  for (const auto& b : bad) screen.move_text_cursor(b[0], b[1]);
  EXPECT_EQ(raised(), std::vector<int>(6, 5));
  EXPECT_EQ(screen.cursor_row(), 2);
  EXPECT_EQ(screen.cursor_column(), 10);
}

// The cursor moves to the next row only when column + length − 1 exceeds 202. So 172 + 31 − 1 =
// 202 fits and 172 + 32 − 1 does not. A length of 300 can never fit, so it leaves column 1 alone,
// and a length of 0 always fits.
TEST_F(TextTest, FitCheckMovesToTheNextRowOnlyWhenTheItemDoesNotFit) {
  struct Case {
    int column;
    size_t length;
    int row_after, column_after;
  };
  const Case cases[] = {
      {172, 31, 10, 172}, {172, 32, 11, 1}, {202, 1, 10, 202},
      {202, 2, 11, 1},    {1, 300, 10, 1},  {5, 0, 10, 5},
  };
  for (const Case& c : cases) {
    screen.move_text_cursor(10, c.column);
    screen.print_fit_check(c.length);
    EXPECT_EQ(screen.cursor_row(), c.row_after) << c.column << " " << c.length;
    EXPECT_EQ(screen.cursor_column(), c.column_after) << c.column << " " << c.length;
  }
}

TEST_F(TextTest, ItemsAndNumbersArePrintedAfterTheFitCheck) {
  screen.move_text_cursor(20, 172);
  screen.print_item("points ");
  screen.print_number(0.5f);
  screen.print_number(-1234567.0f);
  screen.print_number(12345678.0f);  // 14 characters no longer fit behind the others
  // The output so far is "points " (7 characters), " .5 " (4) and "-1234567 " (9), filling columns
  // 172..191. The 14-character number would end at 205, so it goes to row 21.
  EXPECT_EQ(screen.text_row(20).substr(171), "points  .5 -1234567 " + std::string(11, ' '));
  EXPECT_EQ(screen.text_row(21).substr(0, 14), " 1.234568E+07 ");
}

}  // namespace
}  // namespace velmor::testing
