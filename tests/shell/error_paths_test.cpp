// The error message routine and the fifteen error paths, entered as the main cycle enters them.
#include <gtest/gtest.h>

#include "app/main_cycle.h"
#include "entry_functions.h"
#include "shell/error_messages.h"
#include "shell_test_support.h"

namespace velmor::shell_test {
namespace {

// Eleven numbers have their own message. Any other number, including 0, 5, 55 and -1, gives the
// text "unknow error" exactly as written here.
TEST(ErrorMessages, EachNumberHasItsLowerCaseMessage) {
  struct Case {
    int number;
    const char* message;
  };
  const Case cases[] = {
      {6, "overflow"},
      {9, "subscript out of range"},
      {11, "division by zero"},
      {13, "type mismatch"},
      {52, "bad file name or number"},
      {53, "file not found"},
      {54, "bad file mode"},
      {62, "input past end of file"},
      {64, "bad file name"},
      {75, "path/file access error"},
      {76, "path not found"},
      {5, "unknow error"},
      {0, "unknow error"},
      {55, "unknow error"},
      {-1, "unknow error"},
  };
  for (const Case& c : cases) EXPECT_EQ(error_message(c.number), c.message) << c.number;
}

class ErrorPaths : public ShellTest {
 protected:
  // All file names in these tests are looked up under the shell fixture folder.
  ErrorPaths() { p.files.set_root(VELMOR_FIXTURES_DIR "/shell"); }

  // The state the main cycle leaves when it enters the path after error `number`.
  void raised(int index, int number) {
    // The index selects which of the fifteen paths runs, and the number selects the message it
    // shows.
    p.errors.error_handler_index = index;
    p.errors.current_error_number = number;
  }
  // The same file is opened on channels 1 and 2 under a lower-case and an upper-case spelling, and
  // both spellings must open.
  void open_both_files() {
    p.files.open_text(1, "data\\start256.txt");
    p.files.open_text(2, "DATA\\START256.TXT");
    ASSERT_TRUE(p.files.is_open(1));
    ASSERT_TRUE(p.files.is_open(2));
  }
};

// type_while_waiting gives the key only once the wait has begun, so exactly one wait is recorded,
// showing the message over "press spacebar". Afterwards rows 110 and 111 are blank, path_running
// is false and the error number is back to 0.
TEST_F(ErrorPaths, MessageShowsWhileWaitingThenBothRowsAreBlank) {
  raised(1, 53);
  backend.type_while_waiting("x");
  error_path(p);
  ASSERT_EQ(prompts.waits.size(), 1u);
  EXPECT_EQ(message_rows(prompts.waits[0]), "file not found|press spacebar");
  EXPECT_EQ(panel(p.screen, 110), padded(""));
  EXPECT_EQ(panel(p.screen, 111), padded(""));
  EXPECT_FALSE(p.errors.path_running);
  EXPECT_EQ(p.errors.current_error_number, 0);
}

// A key typed before the message ends the wait before any wait is recorded. Only that one key is
// used, so "b" is still there to be read.
TEST_F(ErrorPaths, AKeyTypedBeforeTheMessageEndsTheWaitAndNoOther) {
  raised(2, 5);
  backend.type("ab");
  error_path(p);
  EXPECT_TRUE(prompts.waits.empty());
  EXPECT_EQ(p.keyboard.read_key(), "b");
}

// Paths 1 to 4 and 10 to 15 close file 2, set load_mode 2 and redraw. Paths 5 to 7 close file 2
// and set load_mode 3. Paths 8 and 9 close file 1, keep load_mode and go to the Enhance entry.
TEST_F(ErrorPaths, EachPathClosesItsFileSetsTheLoadModeAndContinues) {
  struct Case {
    int index;
    int file_closed;
    float load_mode;  // starts at 1
    Entry next;
  };
  const Case cases[] = {
      {1, 2, 2, Entry::redraw_entry},  {2, 2, 2, Entry::redraw_entry},
      {3, 2, 2, Entry::redraw_entry},  {4, 2, 2, Entry::redraw_entry},
      {5, 2, 3, Entry::redraw_entry},  {6, 2, 3, Entry::redraw_entry},
      {7, 2, 3, Entry::redraw_entry},  {8, 1, 1, Entry::enhance_entry},
      {9, 1, 1, Entry::enhance_entry}, {10, 2, 2, Entry::redraw_entry},
      {11, 2, 2, Entry::redraw_entry}, {12, 2, 2, Entry::redraw_entry},
      {13, 2, 2, Entry::redraw_entry}, {14, 2, 2, Entry::redraw_entry},
      {15, 2, 2, Entry::redraw_entry},
  };
  for (const Case& c : cases) {
    open_both_files();
    s.load_mode = 1;
    s.error_redraw_pending = 0;
    raised(c.index, 62);
    backend.type(" ");
    EXPECT_EQ(error_path(p), c.next) << c.index;
    EXPECT_FALSE(p.files.is_open(c.file_closed)) << c.index;
    // 3 minus the closed channel names the other one, for example 3 - 2 = 1, which must still be
    // open.
    EXPECT_TRUE(p.files.is_open(3 - c.file_closed)) << c.index;
    EXPECT_EQ(s.load_mode, c.load_mode) << c.index;
    EXPECT_EQ(p.errors.error_handler_index, c.index) << "a path stays armed";
    // Closing everything lets the next case open both channels again.
    p.files.close_all();
  }
}

// The first path marks a redraw. A second error met before that redraw finishes goes to
// main_menu_return instead of redrawing again.
TEST_F(ErrorPaths, AnErrorOfTheRedrawAPathStartedEndsAtTheMainMenu) {
  raised(1, 9);
  backend.type(" ");
  ASSERT_EQ(error_path(p), Entry::redraw_entry);

  // The redraw meets the same bad value: one more message, then the menu instead of a redraw.
  open_both_files();
  raised(1, 5);
  backend.type_while_waiting(" ");
  EXPECT_EQ(error_path(p), Entry::main_menu_return);
  EXPECT_EQ(message_rows(prompts.waits.back()), "unknow error|press spacebar");
  EXPECT_FALSE(p.files.is_open(2));
  EXPECT_EQ(s.load_mode, 2);

  // The next error, in a later command, takes the path's own exit again.
  raised(1, 9);
  backend.type(" ");
  EXPECT_EQ(error_path(p), Entry::redraw_entry);
}

// Reaching main_menu_return or the Enhance entry through dispatch clears the redraw mark, so the
// next error redraws once more.
TEST_F(ErrorPaths, ARedrawThatReachesItsEndLetsTheNextErrorRedrawAgain) {
  for (Entry end : {Entry::main_menu_return, Entry::enhance_entry}) {
    raised(13, 62);
    backend.type(" ");
    ASSERT_EQ(error_path(p), Entry::redraw_entry);
    dispatch(p, end);
    raised(13, 62);
    backend.type(" ");
    EXPECT_EQ(error_path(p), Entry::redraw_entry) << entry_name(end);
    dispatch(p, end);
  }
}

// Path 8 marks no redraw, so even a second error in a row still continues at the Enhance entry.
TEST_F(ErrorPaths, MacroPathsContinueAtTheEnhanceEntryWithoutMarkingARedraw) {
  raised(8, 53);
  backend.type(" ");
  ASSERT_EQ(error_path(p), Entry::enhance_entry);
  raised(8, 53);
  backend.type(" ");
  EXPECT_EQ(error_path(p), Entry::enhance_entry);
}

}  // namespace
}  // namespace velmor::shell_test
