// "MG": the decoration file's entry for the object named last, drawn at once.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "entry_functions.h"
#include "support/test_program.h"

namespace velmor {
namespace {

// An entry drawing one section-E line in `colour` from point 1 to point 2.
std::string entry(const std::string& key, int colour) {
  // The header's two numbers are followed by sections A to D holding only their terminators and by
  // section E holding one record "1,2,colour" before its own terminator, so entry("S-3.txt", 12)
  // draws colour 12 from point 1 to point 2.
  return key + "\n1800\n900\nA\n0,0,0,0,0\nB\n0,0\nC\n0,0,0,0,0,0\nD\n0,0,0,0,0,0\nE\n1,2," +
         std::to_string(colour) + "\n0,0,0\n";
}

class Applier : public ::testing::Test {
 protected:
  Applier() {
    // Points 1 and 2 lie on the row y = 100, 100 pixels apart, so the section-E line passes
    // through the pixel that line_colour reads.
    p.screen.set_clip_rectangle(0, 0, 1360, 1020);
    s.point_screen_x[1] = 100;
    s.point_screen_y[1] = 100;
    s.point_screen_x[2] = 200;
    s.point_screen_y[2] = 100;
    // Type "S" and model "3" make the applier look for the entry keyed "S-3.txt".
    s.data_type = "S";
    s.model_number = "3";
  }
  void write(const std::string& text) { t.dir.write("data/macro-g.txt", text); }
  // Where the applier hands control, or the error that stopped it.
  std::optional<int> apply() {
    try {
      // A successful apply must hand control back to the Enhance entry.
      EXPECT_EQ(macro_g_applier(p), Entry::enhance_entry);
    } catch (const RunTimeError& e) {
      return e.number;
    }
    return std::nullopt;
  }
  // (150, 100) is midway between points 1 and 2, so it reads the colour of the drawn line.
  int line_colour() const { return p.screen.pixel(150, 100); }

  test::TestProgram t;
  Program& p = t.p();
  Store& s = t.store();
};

TEST_F(Applier, TheFirstEntryOfTheLoadedObjectIsDrawnEachTime) {
  // The "S-2.txt" entry is skipped and the second "S-3.txt" entry is never used, so only colour 12
  // may appear, on both passes.
  write("notes\n" + entry("S-2.txt", 11) + entry("S-3.txt", 12) + entry("S-3.txt", 13));
  for (int time = 0; time < 2; ++time) {
    p.screen.set_clip_rectangle(0, 0, 1360, 1020, 0);
    EXPECT_EQ(apply(), std::nullopt) << time;
    EXPECT_EQ(line_colour(), 12) << time;
    EXPECT_FALSE(p.files.is_open(1));
    EXPECT_EQ(s.decoration_key, "S-3.txt");
    EXPECT_EQ(s.macro_g_e_cursor, 0.0f);
    // After a success the decoration file's error path, 9, is still the armed path.
    EXPECT_EQ(p.errors.error_handler_index, 9);
  }
}

TEST_F(Applier, TheKeyKeepsTheCaseOfTheTypeAsTyped) {
  write(entry("MX-12.txt", 11));
  // Lower-case "mx" makes the key "mx-12.txt", which matches no entry, so error 62 is raised and
  // nothing is drawn.
  s.data_type = "mx";
  s.model_number = "12";
  EXPECT_EQ(apply(), 62);
  EXPECT_EQ(line_colour(), 0);
  s.data_type = "MX";
  EXPECT_EQ(apply(), 55);  // file 1 is still open: the error path would close it
  p.files.close(1);
  EXPECT_EQ(apply(), std::nullopt);
  EXPECT_EQ(line_colour(), 11);
}

TEST_F(Applier, AnEntryOfEmptySectionsDrawsNothing) {
  // Everything up to the first "E\n" is kept and an empty section E is appended, so the entry has
  // no records at all.
  write(entry("S-3.txt", 0).substr(0, entry("S-3.txt", 0).find("E\n")) + "E\n0,0,0\n");
  EXPECT_EQ(apply(), std::nullopt);
  for (uint8_t v : p.screen.pixels()) ASSERT_EQ(v, 0);
  EXPECT_FALSE(p.files.is_open(1));
}

TEST_F(Applier, FailuresOfTheFile) {
  struct Case {
    std::optional<std::string> file;
    int error;
  };
  // A missing file raises 53, a file cut off inside section B raises 62, and colour 256 raises 5.
  const Case cases[] = {
      {std::nullopt, 53},
      {std::string("S-3.txt\n1800\n900\nA\n0,0,0,0,0\nB\n"), 62},
      {entry("S-3.txt", 256), 5},
  };
  for (const Case& c : cases) {
    test::TestProgram fresh;
    // When the case has no file, another file is written in its place so that only macro-g.txt is
    // missing.
    fresh.dir.write(c.file ? "data/macro-g.txt" : "data/other.txt", c.file.value_or(""));
    fresh.store().data_type = "S";
    fresh.store().model_number = "3";
    std::optional<int> raised;
    try {
      macro_g_applier(fresh.p());
    } catch (const RunTimeError& e) {
      raised = e.number;
    }
    EXPECT_EQ(raised, c.error);
  }
}

TEST_F(Applier, WhileARunKeepsFileOneOpenTheFileIsAlreadyOpen) {
  write(entry("S-3.txt", 11));
  t.dir.write("data/macro-1.txt", "MACROGROUPS:\n");
  // File 1 is held open the way a run would hold it, so the applier's own open of file 1 fails
  // with 55.
  p.files.open_text(1, "data\\macro-1.txt");
  EXPECT_EQ(apply(), 55);
}

}  // namespace
}  // namespace velmor
