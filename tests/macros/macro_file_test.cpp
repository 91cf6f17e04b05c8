// Reading the decoration sections: where a section ends, how far each section's tables
// reach, and the search that starts every file from its first field.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "macros/macro_file.h"
#include "support/test_program.h"

namespace velmor {
namespace {

// A program with a macro file open as file 1 and the runner's error path armed, so that a
// run-time error ends the read as it ends a run.
class Reader {
 public:
  explicit Reader(const std::string& text) {
    t.dir.write("data/macro-t.txt", text);
    t.p().errors.error_handler_index = 8;
    open_macro_file(t.p(), "data\\macro-t.txt");
    EXPECT_TRUE(t.p().files.is_open(1));
  }
  // The number of the run-time error that stopped the read, if one did.
  std::optional<int> read(DecorationSection section) {
    try {
      read_decoration_section(t.p(), section);
    } catch (const RunTimeError& e) {
      return e.number;
    }
    return std::nullopt;
  }
  float next_number() {
    float v = -1.0f;
    t.p().files.read_number(1, v);
    return v;
  }
  Program& p() { return t.p(); }
  Store& s() { return t.store(); }

 private:
  test::TestProgram t;
};

std::string records(int count, const std::string& record) {
  std::string text;
  for (int i = 0; i < count; ++i) text += record + "\n";
  return text;
}

TEST(SectionReader, TableLimitsOfEachSection) {
  struct Case {
    DecorationSection section;
    const char* record;
    const char* end_record;
    int records;
    std::optional<int> error;
  };
  const Case cases[] = {
      {DecorationSection::a, "1,2,1,5,1", "0,0,0,0,0", 259, std::nullopt},
      {DecorationSection::a, "1,2,1,5,1", "0,0,0,0,0", 260, 9},
      {DecorationSection::b, "3,7", "0,0", 259, std::nullopt},
      {DecorationSection::b, "3,7", "0,0", 260, 9},
      {DecorationSection::c, "1,2,3,4,5,6", "0,0,0,0,0,0", 199, std::nullopt},
      {DecorationSection::c, "1,2,3,4,5,6", "0,0,0,0,0,0", 200, 9},
      {DecorationSection::d, "1,2,3,4,5,6", "0,0,0,0,0,0", 199, std::nullopt},
      {DecorationSection::e, "1,2,3", "0,0,0", 259, std::nullopt},
      {DecorationSection::e, "1,2,3", "0,0,0", 260, 9},
  };
  for (const Case& c : cases) {
    Reader r("title\n" + records(c.records, c.record) + c.end_record + "\n");
    EXPECT_EQ(r.read(c.section), c.error) << c.record << " x" << c.records;
    if (!c.error) {
      EXPECT_EQ(r.s().section_end, static_cast<float>(c.records + 1));
    }
  }
}

TEST(SectionReader, SectionAPastItsColourRowsFailsAtTheColourField) {
  Reader r("A\n" + records(260, "1,2,1,5,1") + "0,0,0,0,0\n77\n");
  EXPECT_EQ(r.read(DecorationSection::a), 9);
  // The end record fell on row 261: its plane fields were stored (those tables reach 400),
  // its colour could not be, and its colour step is the next field of the file.
  EXPECT_EQ(r.s().colour_run_plane_step.raw(260), 1.0f);
  EXPECT_EQ(r.next_number(), 0.0f);
  EXPECT_EQ(r.next_number(), 77.0f);
}

TEST(SectionReader, SectionCPastItsCountRowsFailsAtTheCountField) {
  Reader r("C\n" + records(200, "1,2,3,4,5,6") + "0,11,12,13,14,15\n");
  EXPECT_EQ(r.read(DecorationSection::c), 9);
  EXPECT_EQ(r.s().ruled_edge_q2.raw(201), 13.0f);
  EXPECT_EQ(r.next_number(), 15.0f);  // the colour of that record was never read
}

TEST(SectionReader, WhichFirstFieldsEndASection) {
  struct Case {
    const char* first;
    bool ends;
  };
  const Case cases[] = {
      {"0", true},      {"0.0", true},    {"-0", true},  {"", true},  {"1e-50", true},
      {"1e-40", false}, {"0.001", false}, {"-3", false}, {"x", true},
  };
  for (const Case& c : cases) {
    Reader r(std::string("E\n") + c.first + ",4,9\n0,0,0\n");
    EXPECT_EQ(r.read(DecorationSection::e), std::nullopt) << c.first;
    EXPECT_EQ(r.s().section_end, c.ends ? 1.0f : 2.0f) << "first field " << c.first;
  }
}

TEST(SectionReader, ABlankLineEndsASectionAndItsRecordReadsOn) {
  // The blank line is the end record's first field; its other two fields come from the lines
  // after it, so the next section starts two lines later.
  Reader r("E\n3,4,9\n\n5\n6\nNEXT\n");
  EXPECT_EQ(r.read(DecorationSection::e), std::nullopt);
  EXPECT_EQ(r.s().section_end, 2.0f);
  EXPECT_EQ(r.s().pair_point_a.raw(1), 3.0f);
  EXPECT_EQ(r.s().pair_point_b.raw(2), 5.0f);
  EXPECT_EQ(r.s().decoration_colour.raw(2), 6.0f);
  std::string next;
  r.p().files.read_string(1, next);
  EXPECT_EQ(next, "NEXT");
}

TEST(SectionReader, RecordsMayStandOnePerLineOrSeveralToALine) {
  Reader r("C title\n1\n2\n3\n4\n5\n6\n7,8,9,10,11,12,0,0,0,0,0,0\n");
  EXPECT_EQ(r.read(DecorationSection::c), std::nullopt);
  Store& s = r.s();
  EXPECT_EQ(s.macro_line, "C title");
  EXPECT_EQ(s.section_end, 3.0f);
  const float row2[] = {s.ruled_edge_p1.raw(2),    s.ruled_edge_q1.raw(2),
                        s.ruled_edge_p2.raw(2),    s.ruled_edge_q2.raw(2),
                        s.ruled_line_count.raw(2), s.decoration_colour.raw(2)};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(row2[i], static_cast<float>(7 + i));
  EXPECT_EQ(s.ruled_line_count.raw(1), 5.0f);
}

TEST(SectionReader, AFileEndingInsideARecordIsInputPastEnd) {
  Reader r("B\n4,200\n5\n");
  EXPECT_EQ(r.read(DecorationSection::b), 62);
}

TEST(SectionReader, EverySearchReadsTheNewlyOpenedFileFromItsStart) {
  // What an earlier search stopped on stays in file_line; a search in a newly opened file
  // must still read that file from its first field.
  Reader r("7\n8\nMACROGROUPS:\n1800\n900\n");
  r.s().file_line = "MACROGROUPS:";
  search_from_start(r.p(), "MACROGROUPS:");
  read_fill_line_counts(r.p());
  EXPECT_EQ(r.s().section_a_fill_lines, 1800.0f);
  EXPECT_EQ(r.s().section_b_fill_lines, 900.0f);
}

TEST(MacroFileNames, TypedIdsStayInsideTheDataFolder) {
  struct Case {
    const char* id;
    bool plain;
  };
  const Case cases[] = {
      {"1", true},    {"12b", true},   {"", true},      {"..", false},   {"..\\x", false},
      {"a/b", false}, {"a\\b", false}, {"x..y", false}, {"/etc", false}, {"1 2", true},
  };
  for (const Case& c : cases) EXPECT_EQ(is_plain_macro_id(c.id), c.plain) << c.id;
  EXPECT_EQ(macro_file_path("7"), "data\\macro-7.txt");
}

}  // namespace
}  // namespace velmor
