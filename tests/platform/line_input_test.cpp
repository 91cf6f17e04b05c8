// The line editor: what a number or text prompt accepts, echoes and returns.
#include "platform/line_input.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/platform.h"
#include "support/test_backend.h"

namespace velmor {
namespace {

using test::TestBackend;

// A prefix passes while more typing could still make a number: an optional sign, digits and one
// point, then E or D with an optional sign. The exponent letter needs a digit before it, so "E",
// "-e" and ".E" fail while "1E" passes. Blanks, commas, radix prefixes, other letters, a second
// point and a point after the exponent all fail.
TEST(NumberPrefix, AcceptsWhatCanStillBecomeANumber) {
  for (const char* valid :
       {"", "-", "+3", ".", ".5", "-.5e-3", "12.", "1E", "1e+", "1.5D-", "1d7", "007"}) {
    EXPECT_TRUE(is_number_prefix(valid)) << valid;
  }
  for (const char* invalid : {"E", "-e", ".E", "1.5.", "1a", "--1", "+-", "1E5.", "1E+-", "1E5E",
                              " 1", "1 ", "&H1", "1,"}) {
    EXPECT_FALSE(is_number_prefix(invalid)) << invalid;
  }
}

// Each test prompts at column 172 of row_, and start_ holds the 1-based column where typing
// begins; tests move row_ down between prompts.
class LineInputTest : public ::testing::Test {
 protected:
  // Prints a prompt on the panel the way the menus do and leaves the cursor behind it.
  void prompt(std::string_view text) {
    p_.screen.move_text_cursor(row_, 172);
    p_.screen.print_string(text);
    start_ = p_.screen.cursor_column();
  }
  // start_ - 1 because screen columns count from 1 while the row string is indexed from 0; for
  // example, the prompt at column 172 sits at substr(171).
  std::string typed_cells(size_t n) const { return p_.screen.text_row(row_).substr(start_ - 1, n); }

  TestBackend backend_;
  // Declared after backend_ so the backend exists before the Platform that is built on it.
  Platform p_{backend_};
  int row_ = 10;
  int start_ = 0;
};

TEST_F(LineInputTest, NumberRefusesKeysThatBreakTheNumber) {
  struct Case {
    std::vector<std::string> keys;
    float value;
    std::string echo;
  };
  // A key that would break the number prefix is neither taken nor echoed, so "1a2" gives 12.
  // Blanks, tabs, arrow keys, Escape and function keys are dropped too. Backspace on an empty line
  // does nothing, "-" alone returns 0, and "1E" returns 1.
  const std::vector<Case> cases = {
      {{"1", "a", "2", "\r"}, 12, "12"},
      {{"a", "b", "c", "\r"}, 0, ""},
      {{"\r"}, 0, ""},
      {{"-", "\r"}, 0, "-"},
      {{"1", ".", "5", "D", "2", "\r"}, 150, "1.5D2"},
      {{"-", ".", "2", "5", ".", "\r"}, -0.25f, "-.25"},
      {{"1", "E", "\r"}, 1, "1E"},
      {{"1", "\t", " ", "2", "\r"}, 12, "12"},
      {{"1", keys::up, keys::escape, keys::function_key(1), "2", "\r"}, 12, "12"},
      {{"1", "2", "\b", "3", "\r"}, 13, "13"},
      {{"\b", "\b", "7", "\r"}, 7, "7"},
  };
  for (const Case& c : cases) {
    prompt("VALUE? ");
    backend_.keys.assign(c.keys.begin(), c.keys.end());
    EXPECT_EQ(line_input_number(p_, AfterEnter::stay_on_row), c.value);
    // The cells after the echo stay blank, so refused keys left nothing on screen and a backspaced
    // cell was cleared.
    EXPECT_EQ(typed_cells(8), c.echo + std::string(8 - c.echo.size(), ' '));
    EXPECT_EQ(p_.screen.text_row(row_).substr(171, 7), "VALUE? ");
    EXPECT_EQ(p_.screen.cursor_column(), start_ + static_cast<int>(c.echo.size()));
    ++row_;
  }
  // No case raised an error box, not even for the lines that read as 0.
  EXPECT_TRUE(backend_.boxes.empty());
}

TEST_F(LineInputTest, NumberAboveTheLargestFloatIsOverflow) {
  prompt("N? ");
  // 4E38 lies above the largest float, so the box shows 6 and the read returns 0; 3.4028234E38
  // rounds to the largest float itself.
  backend_.type("4E38\r");
  EXPECT_EQ(line_input_number(p_, AfterEnter::next_row), 0);
  EXPECT_EQ(backend_.boxes, std::vector<int>{6});
  prompt("N? ");
  backend_.type("3.4028234E38\r");
  EXPECT_EQ(line_input_number(p_, AfterEnter::next_row), std::numeric_limits<float>::max());
}

TEST_F(LineInputTest, TextTakesCommasOnlyInsideAnOpeningQuote) {
  struct Case {
    std::string typed;
    std::string value;
  };
  // A comma is taken only when a quote opened the line, so in "x\"y,z\"" it is refused. Blanks and
  // case are kept. A tab fills with blanks up to the next multiple of 8 typed cells, counted from
  // where typing began: "ab" plus a tab gives 6 blanks.
  const std::vector<Case> cases = {
      {"abc", "abc"},
      {"a,b", "ab"},
      {"\"a,b\"", "a,b"},
      {"\"a,b\",c", "a,b"},  // the comma after the closing quote is refused
      {"\"a,b", "a,b"},
      {"x\"y,z\"", "x\"yz\""},
      {"  Mixed Case ", "  Mixed Case "},
      {"ab\tc", "ab      c"},
      {"\t\t", std::string(16, ' ')},
      {"abc\b\bx", "ax"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    prompt("NAME? ");
    backend_.type(c.typed + "\r");
    EXPECT_EQ(line_input_text(p_, AfterEnter::next_row), c.value);
    ++row_;
  }
}

TEST_F(LineInputTest, EchoesInTheDrawColourAndBackspaceBlanksTheCell) {
  prompt("NAME? ");
  p_.screen.set_draw_colour(4);
  backend_.keys = {"W", "X", "\b"};
  // Enter comes only through waiting, after the three queued keys are used up.
  backend_.late_keys = {"\r"};
  EXPECT_EQ(line_input_text(p_, AfterEnter::stay_on_row), "W");
  EXPECT_EQ(typed_cells(2), "W ");
  bool drawn_in_4 = false;
  bool blank_cell_clear = true;
  // Cell column c covers pixels (c-1)*8 to c*8-1, and row r covers (r-1)*8 to r*8-1; so start_ - 1
  // picks the cell holding W, and start_ the cell the backspace blanked.
  for (int y = (row_ - 1) * 8; y < row_ * 8; ++y) {
    for (int dx = 0; dx < 8; ++dx) {
      drawn_in_4 = drawn_in_4 || p_.screen.pixel((start_ - 1) * 8 + dx, y) == 4;
      blank_cell_clear = blank_cell_clear && p_.screen.pixel(start_ * 8 + dx, y) == 0;
    }
  }
  EXPECT_TRUE(drawn_in_4);
  EXPECT_TRUE(blank_cell_clear);
  EXPECT_FALSE(backend_.cursor_visible);
  EXPECT_EQ(backend_.cursor_row, row_);
  EXPECT_EQ(backend_.cursor_column, start_ + 1);
}

TEST_F(LineInputTest, InputCursorIsShownWhileReading) {
  prompt("? ");
  backend_.type("ab");
  // Waiting for the key after the script ends the run while the line is still being read.
  EXPECT_THROW(line_input_text(p_, AfterEnter::next_row), ProgramEnd);
  // While the line is still being read, the cursor shows just after the two typed cells.
  EXPECT_TRUE(backend_.cursor_visible);
  EXPECT_EQ(backend_.cursor_row, row_);
  EXPECT_EQ(backend_.cursor_column, start_ + 2);
}

TEST_F(LineInputTest, EnterMovesToTheNextRowUnlessAskedToStay) {
  prompt("A? ");
  backend_.type("12\r");
  // next_row leaves the cursor at column 1 of the row below; stay_on_row leaves it right after the
  // typed text.
  line_input_number(p_, AfterEnter::next_row);
  EXPECT_EQ(p_.screen.cursor_row(), row_ + 1);
  EXPECT_EQ(p_.screen.cursor_column(), 1);

  ++row_;
  prompt("B? ");
  backend_.type("xy\r");
  line_input_text(p_, AfterEnter::stay_on_row);
  EXPECT_EQ(p_.screen.cursor_row(), row_);
  EXPECT_EQ(p_.screen.cursor_column(), start_ + 2);
}

// The line never runs past the end of its row: later keys are refused.
TEST_F(LineInputTest, LineStopsAtTheEndOfTheRow) {
  prompt("NAME? ");
  // For "NAME? " start_ is 178, so room is 24 and only 24 of the 40 x are taken.
  const size_t room = static_cast<size_t>(202 - start_);
  backend_.type(std::string(40, 'x') + "\r");
  EXPECT_EQ(line_input_text(p_, AfterEnter::stay_on_row), std::string(room, 'x'));
  EXPECT_EQ(p_.screen.cursor_row(), row_);
  // The row below stays blank, so the refused keys did not wrap onto it.
  EXPECT_EQ(p_.screen.text_cell(row_ + 1, 1), ' ');

  ++row_;
  prompt("NAMES? ");
  // For "NAMES? " start_ is 179 and typed is 21, leaving 2 cells. A tab there would need 8 - 21 %
  // 8 = 3 blanks, so it is refused and z takes the next cell.
  const size_t typed = static_cast<size_t>(202 - start_) - 2;
  ASSERT_GT(8 - typed % 8, 2u);  // the tab's blanks would not fit
  backend_.type(std::string(typed, 'y') + "\t" + "z\r");
  EXPECT_EQ(line_input_text(p_, AfterEnter::stay_on_row), std::string(typed, 'y') + "z");
}

}  // namespace
}  // namespace velmor
