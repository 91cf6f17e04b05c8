// A text file too large for any use, one byte over the bound and without disk blocks, is
// refused at its opening the way a directory under the same name is: error 75, then each
// reader's own way on. A model's message, its key and the loader's redraw; a macro or
// decoration file's message, and the run ends at the Enhance menu; the settings' error box at
// start-up. What was drawn before stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_session.h"
#include "model_store/store_dump.h"
#include "platform/text_read.h"
#include "support/screen_reading.h"
#include "support/test_program.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using test::drawing_area;
using test::padded;
using test::panel;

const fs::path shipped_dir = VELMOR_SOURCE_DIR;

// The shipped working directory, copied, with `file` replaced: by a file one byte over the
// bound that holds no data, or by a directory.
fs::path working_dir(const test::ScratchDir& scratch, const char* name, const char* file,
                     bool as_directory) {
  const fs::path work = scratch.path() / name;
  fs::create_directories(work);
  fs::copy(shipped_dir / "data", work / "data");
  fs::copy(shipped_dir / "pals", work / "pals");
  fs::remove(work / file);
  if (as_directory) {
    fs::create_directory(work / file);
  } else {
    { std::ofstream create(work / file); }
    fs::resize_file(work / file, largest_text_file + 1);
  }
  return work;
}

std::string store_dump(const HeadlessSession& s) {
  std::ostringstream out;
  dump_store(s.program.store, out);
  return out.str();
}

// The first line in which two store dumps differ ("" when they are the same).
std::string first_difference(const std::string& a, const std::string& b) {
  std::istringstream in_a(a), in_b(b);
  std::string line_a, line_b;
  while (std::getline(in_a, line_a)) {
    if (!std::getline(in_b, line_b)) return line_a + " | (end)";
    if (line_a != line_b) return line_a + " | " + line_b;
  }
  return std::getline(in_b, line_b) ? "(end) | " + line_b : "";
}

struct ReaderCase {
  const char* reader;
  const char* file;    // in the working directory
  const char* before;  // keys that draw a picture and wait for the next command
  const char* opens;   // the command that opens the file, up to its message
  bool at_start_up;    // before any load: the error box instead of a message
  const char* menu;    // the menu that waits at the end, and the row of its title
  int menu_row;
};

const ReaderCase reader_cases[] = {
    {"model", "data/S-71.txt", "G\nS\n1\nFC\n4\n", "G\nS\n71\n", false, "Main menu", 90},
    {"macro file", "data/macro-71.txt", "G\nS\n1\nFC\n4\nEN\n", "MA\n71\n", false, "Enhance menu",
     60},
    {"decoration file", "data/macro-g.txt", "G\nS\n1\nFC\n4\nEN\n", "MG\n", false, "Enhance menu",
     60},
    {"settings", "data/start256.txt", "", "", true, "Main menu", 90},
};

TEST(OversizedTextFile, EachReaderRefusesItAtOpenAsItRefusesADirectory) {
  for (const ReaderCase& c : reader_cases) {
    SCOPED_TRACE(c.reader);
    test::ScratchDir scratch;
    const fs::path big = working_dir(scratch, "big", c.file, false);
    const fs::path folder = working_dir(scratch, "folder", c.file, true);
    const std::string opened = std::string(c.before) + c.opens;
    // A key on the message; at start-up the box is answered Yes.
    const std::string whole = c.at_start_up ? opened : opened + " ";

    if (!c.at_start_up) {
      HeadlessSession at_message(big, opened);
      ASSERT_EQ(at_message.run(), RunEnd::script_used_up);
      EXPECT_EQ(panel(at_message, 110), padded("path/file access error"));
      EXPECT_EQ(panel(at_message, 111), padded("press spacebar"));
    }

    // The reader's way on, as for a directory under the name.
    HeadlessSession refused(big, whole, /*error_box_yes=*/true);
    HeadlessSession as_folder(folder, whole, /*error_box_yes=*/true);
    ASSERT_EQ(refused.run(), RunEnd::script_used_up);
    ASSERT_EQ(as_folder.run(), RunEnd::script_used_up);
    EXPECT_EQ(refused.text_grid(), as_folder.text_grid());
    EXPECT_TRUE(refused.program.screen.pixels() == as_folder.program.screen.pixels());
    EXPECT_EQ(first_difference(store_dump(refused), store_dump(as_folder)), "");
    EXPECT_EQ(refused.backend.last_boxes(), as_folder.backend.last_boxes());
    if (c.at_start_up) {
      ASSERT_GE(refused.backend.boxes_shown(), 1);
      EXPECT_EQ(refused.backend.last_boxes().front(), "75 Path/File access error");
    } else {
      EXPECT_EQ(refused.backend.boxes_shown(), 0);
      // Nothing that was drawn is lost.
      HeadlessSession before(big, c.before);
      ASSERT_EQ(before.run(), RunEnd::script_used_up);
      EXPECT_TRUE(drawing_area(refused) == drawing_area(before));
    }
    EXPECT_EQ(panel(refused, c.menu_row), padded(c.menu));
    EXPECT_FALSE(refused.program.files.is_open(1));
    EXPECT_FALSE(refused.program.files.is_open(2));
    EXPECT_EQ(refused.program.store.macro_state, 0);
  }
}

// Answered No, the box ends the program, as for a directory.
TEST(OversizedTextFile, SettingsRefusedAtStartUpAnsweredNoEndTheProgram) {
  test::ScratchDir scratch;
  const char* file = "data/start256.txt";
  HeadlessSession refused(working_dir(scratch, "big", file, false), "");
  HeadlessSession as_folder(working_dir(scratch, "folder", file, true), "");
  EXPECT_EQ(refused.run(), RunEnd::program_end);
  EXPECT_EQ(as_folder.run(), RunEnd::program_end);
  ASSERT_EQ(refused.backend.boxes_shown(), 1);
  EXPECT_EQ(refused.backend.last_boxes().front(), "75 Path/File access error");
}

}  // namespace
}  // namespace velmor
