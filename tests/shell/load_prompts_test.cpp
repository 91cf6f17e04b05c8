// The load prompts of the Main and the Enhance menu.
#include <gtest/gtest.h>

#include "entry_functions.h"
#include "shell_test_support.h"

namespace velmor::shell_test {
namespace {

using LoadPrompts = ShellTest;

struct PromptCase {
  const char* typed;
  Entry next;
  const char* data_type;
  const char* model_number;
  float draw_mode;  // starts at 7
};

// load_command asks for a data type and then a number. Only the known types go on: "Mx", "Q" and
// "S1" are asked again, while "mx" is taken. "e" or "E" at either prompt returns to the Main menu.
// draw_mode becomes 2 only when a loader is reached, and the number answer is kept as text, "07"
// included.
TEST_F(LoadPrompts, MainPromptsHandOverToTheLoaderOrBackToTheMenu) {
  const PromptCase cases[] = {
      {"mx\n12\n", Entry::model_loader_mx, "mx", "12", 2},
      {"S\n1\n", Entry::model_loader_s, "S", "1", 2},
      {"Q\nMx\nS1\naz\n3\n", Entry::model_loader_az, "az", "3", 2},
      {"X8\n07\n", Entry::model_loader_x8, "X8", "07", 2},
      {"e\n", Entry::main_menu, "e", "old", 7},
      {"Q\nE\n", Entry::main_menu, "E", "old", 7},
      {"S\nE\n", Entry::main_menu, "S", "E", 7},
      {"cz\ne\n", Entry::main_menu, "cz", "e", 7},
  };
  for (const PromptCase& c : cases) {
    s.draw_mode = 7;
    s.data_type = "old";
    s.model_number = "old";
    backend.type(c.typed);
    EXPECT_EQ(load_command(p), c.next) << c.typed;
    EXPECT_EQ(s.data_type, c.data_type) << c.typed;
    EXPECT_EQ(s.model_number, c.model_number) << c.typed;
    EXPECT_EQ(s.draw_mode, c.draw_mode) << c.typed;
    // Number row 108 is blanked whichever way the prompts end.
    EXPECT_EQ(panel(p.screen, 108), padded("")) << c.typed;
  }
}

// After the six rejected answers row 106 shows only "S", because the row is cleared before each
// new question.
TEST_F(LoadPrompts, MainTypeRowKeepsAValidAnswerAndIsBlankedOtherwise) {
  backend.type("QQQQQQ\nS\n1\n");
  load_command(p);
  // The unknown answer was blanked before the prompt came again.
  EXPECT_EQ(panel(p.screen, 106), padded("Data type ? S"));

  backend.type("e\n");
  load_command(p);
  EXPECT_EQ(panel(p.screen, 106), padded(""));
}

TEST_F(LoadPrompts, MainNumberPromptAtRow108) {
  // The keys run out halfway through the number, so the run ends in ProgramEnd with the partial
  // answer still on row 108.
  backend.type("S\n4");  // the number is never finished
  EXPECT_THROW(load_command(p), ProgramEnd);
  EXPECT_EQ(panel(p.screen, 108), padded("number ? 4"));
}

// For a chosen loader, reload_kind 1 or 2 becomes the draw mode and 0 leaves draw_mode as it was.
// An "E" or "e" answer returns to the Enhance menu without touching draw_mode, and row 113 is
// blanked in every case.
TEST_F(LoadPrompts, EnhancePromptsSetTheDrawModeByTheReloadKind) {
  struct Case {
    float reload_kind;
    const char* typed;
    Entry next;
    float draw_mode;  // starts at 7
  };
  const Case cases[] = {
      {1, "AX\n3\n", Entry::model_loader_ax, 1}, {2, "AX\n3\n", Entry::model_loader_ax, 2},
      {0, "my\n3\n", Entry::model_loader_my, 7}, {1, "E\n", Entry::enhance_menu, 7},
      {1, "p\ne\n", Entry::enhance_menu, 7},     {2, "Z8\nE\n", Entry::enhance_menu, 7},
  };
  for (const Case& c : cases) {
    s.reload_kind = c.reload_kind;
    s.draw_mode = 7;
    backend.type(c.typed);
    EXPECT_EQ(enhance_load_command(p), c.next) << c.typed;
    EXPECT_EQ(s.draw_mode, c.draw_mode) << c.typed;
    EXPECT_EQ(panel(p.screen, 113), padded("")) << c.typed;
  }
}

TEST_F(LoadPrompts, EnhanceTypeRowIsNotBlankedBeforeAskingAgain) {
  s.reload_kind = 1;
  backend.type("QQQQQQ\nS\n2\n");
  enhance_load_command(p);
  // The row is not cleared between questions, so "S" overwrites only the first column of "QQQQQQ".
  EXPECT_EQ(panel(p.screen, 111), padded("Data type ? SQQQQQ"));

  backend.type("e\n");
  EXPECT_EQ(enhance_load_command(p), Entry::enhance_menu);
  EXPECT_EQ(panel(p.screen, 111), padded(""));
}

}  // namespace
}  // namespace velmor::shell_test
