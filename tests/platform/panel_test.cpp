// The panel's questions: the prompt at column 172 with its "? ", the answer typed behind it,
// the cursor on the next row after Enter, and the row left standing for the caller to blank.
#include "platform/panel.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "support/test_backend.h"

namespace velmor {
namespace {

using test::TestBackend;

class PanelAsk : public ::testing::Test {
 protected:
  std::string panel(int row) const { return p_.screen.text_row(row).substr(171, 30); }
  static std::string padded(std::string text) {
    text.resize(30, ' ');
    return text;
  }

  TestBackend backend_;
  Platform p_{backend_};
};

TEST_F(PanelAsk, NumberIsTypedBehindThePromptAndTheCursorGoesToTheNextRow) {
  struct Case {
    int row;
    const char* prompt;
    const char* typed;
    float value;
    const char* shown;
  };
  const Case cases[] = {
      {111, "  VERTICAL", "-12.5\r", -12.5f, "  VERTICAL? -12.5"},
      {117, "COLOR (1-255 ONLY) ", "2x5\r", 25, "COLOR (1-255 ONLY) ? 25"},
      {120, "MAGNIFICATION", "\r", 0, "MAGNIFICATION? "},
  };
  for (const Case& c : cases) {
    backend_.type(c.typed);
    EXPECT_EQ(ask_number(p_, c.row, c.prompt), c.value) << c.prompt;
    EXPECT_EQ(panel(c.row), padded(c.shown)) << c.prompt;
    EXPECT_EQ(p_.screen.cursor_row(), c.row + 1) << c.prompt;
    EXPECT_EQ(p_.screen.cursor_column(), 1) << c.prompt;
  }
}

TEST_F(PanelAsk, TextIsTakenAsTyped) {
  backend_.type("MX-12\r");
  EXPECT_EQ(ask_text(p_, 111, "macro #"), "MX-12");
  EXPECT_EQ(panel(111), padded("macro #? MX-12"));
  EXPECT_EQ(p_.screen.cursor_row(), 112);
}

// Blanking is the caller's: what stood behind a shorter answer stays.
TEST_F(PanelAsk, TheRowIsNotBlanked) {
  print_panel_row(p_.screen, 111, "Plane number ? 123456");
  backend_.type("7\r");
  EXPECT_EQ(ask_number(p_, 111, "Plane number "), 7);
  EXPECT_EQ(panel(111), padded("Plane number ? 723456"));
}

}  // namespace
}  // namespace velmor
