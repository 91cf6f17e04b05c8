// The runner's state machine, entered as the main cycle enters it: each test plays the part of
// the Enhance entry, the loaders and the renderers by setting macro_state between entries.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "entry_functions.h"
#include "macros/macro_file.h"
#include "support/test_program.h"

namespace velmor {
namespace {

// Empty sections, in file order, for a group that only asks for what a test adds.
constexpr const char* empty_a = "A\n0,0,0,0,0\n";
constexpr const char* empty_b = "B\n0,0\n";
constexpr const char* empty_c = "C\n0,0,0,0,0,0\n";
constexpr const char* empty_d = "D\n0,0,0,0,0,0\n";
constexpr const char* no_show = "show\n0\n";
constexpr const char* empty_e = "E\n0,0,0\n";
// The end marker takes the place of a group header's first three lines.
constexpr const char* groups_end = "GROUPEND\n.\n.\n";

// A group header is the word "group", the type, the model number "1", a comment line and the
// render mode.
std::string header(const std::string& type, int render_mode) {
  return "group\n" + type + "\n1\ncomment\n" + std::to_string(render_mode) + "\n";
}

class Runner : public ::testing::Test {
 protected:
  void write_macro(const std::string& groups) {
    // After the note and the start keyword come the two fill line counts, 1800 and 900, which the
    // first test finds in section_a_fill_lines and section_b_fill_lines.
    t.dir.write("data/macro-1.txt", "a note\nMACROGROUPS:\n1800\n900\n" + groups);
    s.macro_id = "1";
  }
  // Where the runner hands control, or the run-time error it raised.
  std::variant<Entry, int> enter() {
    try {
      return macro_runner(t.p());
    } catch (const RunTimeError& e) {
      return e.number;
    }
  }
  // The Enhance entry's part between a render request and the renderer's end.
  void render_done() {
    // The runner must have left a render request; moving to render_running is what a finished
    // renderer would do before the runner is entered again.
    ASSERT_EQ(s.macro_state, MacroState::reload_pending);
    s.macro_state = MacroState::render_running;
  }

  test::TestProgram t;
  Store& s = t.store();
};

// A macro whose first header is GROUPEND still reads the fill counts, closes file 1, returns to
// idle and leaves the typed data type untouched, with path 8 armed.
TEST_F(Runner, AFirstHeaderGroupendEndsTheRunAtOnce) {
  write_macro(groups_end);
  s.data_type = "MX";
  EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::enhance_entry}));
  EXPECT_FALSE(t.p().files.is_open(1));
  EXPECT_EQ(s.macro_state, MacroState::idle);
  EXPECT_EQ(s.section_a_fill_lines, 1800.0f);
  EXPECT_EQ(s.section_b_fill_lines, 900.0f);
  EXPECT_EQ(s.data_type, "MX");
  EXPECT_EQ(t.p().errors.error_handler_index, 8);
}

TEST_F(Runner, FileFailuresRaiseTheirErrors) {
  struct Case {
    const char* file;  // nullptr: no macro file at all
    int error;
  };
  // A missing file gives 53, while a missing start keyword, a GROUPEND without its two lines and a
  // section A cut short all give 62.
  const Case cases[] = {
      {nullptr, 53},
      {"no start keyword\n1\n2\n", 62},
      {"MACROGROUPS:\n1800\n900\nGROUPEND\n", 62},
      {"MACROGROUPS:\n1800\n900\ng\nS\n1\ncomment\n0\nA\n0,0,0\n", 62},
  };
  for (const Case& c : cases) {
    test::TestProgram fresh;
    // macro-2.txt is written instead of macro-1.txt, so the id "1" names no file.
    fresh.dir.write(c.file ? "data/macro-1.txt" : "data/macro-2.txt", c.file ? c.file : "");
    fresh.store().macro_id = "1";
    int raised = 0;
    try {
      macro_runner(fresh.p());
    } catch (const RunTimeError& e) {
      raised = e.number;
    }
    EXPECT_EQ(raised, c.error) << (c.file ? c.file : "missing file");
  }
}

// With every section empty and show 0 nothing is loaded, so the type, model number and "Hide"
// string stay as they were and the run ends at once.
TEST_F(Runner, AGroupWithNothingToDoLoadsNothing) {
  write_macro(header("S", 0) + empty_a + empty_b + empty_c + empty_d + no_show + empty_e +
              groups_end);
  s.data_type = "AX";
  s.model_number = "3";
  EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::enhance_entry}));
  EXPECT_EQ(s.data_type, "AX");
  EXPECT_EQ(s.model_number, "3");
  EXPECT_EQ(s.hide_show_string, "Hide");
  EXPECT_FALSE(t.p().files.is_open(1));
}

// Render mode 4 with records only in section B: the first entry asks the Enhance entry to load S-1
// and run H1, keeping file 1 open.
TEST_F(Runner, RenderModeFourWithOnlySectionB) {
  write_macro(header("S", 4) + empty_a + "B\n5,200\n0,0\n" + empty_c + empty_d + no_show + empty_e +
              groups_end);
  // The render request: the Enhance entry is to load the object and run H1.
  EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::enhance_entry}));
  EXPECT_EQ(s.macro_state, MacroState::reload_pending);
  EXPECT_EQ(s.render_mode, RenderMode::h1);
  EXPECT_EQ(s.data_type, "S");
  EXPECT_EQ(s.model_number, "1");
  EXPECT_TRUE(t.p().files.is_open(1));

  // The renderer's end: empty section A, then section B's hidden reload.
  render_done();
  // The typed_view value is set so the test can see that the runner overwrites it with hidden.
  s.reload_kind = ReloadKind::typed_view;
  EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::model_loader_s}));
  EXPECT_EQ(s.macro_state, MacroState::draw_section_b);
  // The recolour count 900 is the header's second fill count.
  EXPECT_EQ(s.recolour_fill_lines, 900.0f);
  EXPECT_EQ(s.reload_kind, ReloadKind::hidden);
  EXPECT_EQ(s.draw_mode, DrawMode::hidden);
  EXPECT_EQ(s.hide_show_string, "Hide");
  EXPECT_EQ(s.section_end, 2.0f);

  // After the reload: section B drawn, the rest of the group read, the run over.
  EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::enhance_entry}));
  EXPECT_EQ(s.macro_state, MacroState::idle);
  EXPECT_EQ(s.record_counter, 0.0f);
  EXPECT_FALSE(t.p().files.is_open(1));
}

// Show 1 makes the runner redisplay through the MX loader before section E, and each preset flag
// is checked to see that it is flipped or cleared.
TEST_F(Runner, TheShowFlagRedisplaysBeforeSectionE) {
  write_macro(header("MX", 0) + empty_a + empty_b + empty_c + empty_d + "show\n1\n" +
              "E\n1,2,7\n0,0,0\n" + groups_end);
  s.hide_show_string = "Hide";
  s.perspective_relative_flag = Flag::off;
  s.editor_exit_flag = Flag::on;
  s.point_entry_pending = Flag::on;
  s.ruled_lines_pending = Flag::on;
  s.endpoint_toggle = 1.0f;
  EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::model_loader_mx}));
  EXPECT_EQ(s.macro_state, MacroState::redisplay_running);
  EXPECT_EQ(s.hide_show_string, "Show");
  EXPECT_EQ(s.draw_mode, DrawMode::hidden);
  EXPECT_EQ(s.perspective_relative_flag, Flag::on);
  EXPECT_EQ(s.editor_exit_flag, Flag::off);
  EXPECT_EQ(s.point_entry_pending, Flag::off);
  EXPECT_EQ(s.ruled_lines_pending, Flag::off);
  EXPECT_EQ(s.endpoint_toggle, 0.0f);

  // Back from the redisplay: section E is read and its object reloaded hidden.
  EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::model_loader_mx}));
  EXPECT_EQ(s.macro_state, MacroState::draw_section_e);
  EXPECT_EQ(s.hide_show_string, "Hide");

  EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::enhance_entry}));
  EXPECT_EQ(s.section_e_cursor, 0.0f);
  EXPECT_FALSE(t.p().files.is_open(1));
}

TEST_F(Runner, EveryEntryResetsTheCursorsAndArmsItsPath) {
  write_macro(header("S", 0) + empty_a + empty_b + "C\n1,2,3,4,0,9\n0,0,0,0,0,0\n" + empty_d +
              no_show + empty_e + groups_end);
  EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::model_loader_s}));
  EXPECT_EQ(s.macro_state, MacroState::draw_section_c);
  // What a loader and its redraw leave behind.
  t.p().errors.error_handler_index = 1;
  s.section_a_cursor = 5;
  s.record_counter = 256;
  s.section_c_cursor = 7;
  s.section_d_cursor = 3;
  s.section_e_cursor = 4;
  EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::enhance_entry}));
  EXPECT_EQ(t.p().errors.error_handler_index, 8);
  EXPECT_EQ(s.section_a_cursor, 0.0f);
  EXPECT_EQ(s.record_counter, 0.0f);
  EXPECT_EQ(s.section_c_cursor, 0.0f);
  EXPECT_EQ(s.section_d_cursor, 0.0f);
  EXPECT_EQ(s.section_e_cursor, 0.0f);
}

// Each section that holds a record reloads the "ay" object through its loader and leaves its own
// draw state.
TEST_F(Runner, EachSectionReloadsWithItsOwnState) {
  struct Case {
    std::string sections;
    float state;
  };
  const std::string a = "A\n1,1,1,5,1\n0,0,0,0,0\n";
  const std::string c = "C\n1,2,3,4,2,9\n0,0,0,0,0,0\n";
  const Case cases[] = {
      {a + empty_b + empty_c + empty_d, MacroState::draw_section_a},
      {std::string(empty_a) + "B\n1,9\n0,0\n" + empty_c + empty_d, MacroState::draw_section_b},
      {std::string(empty_a) + empty_b + c + empty_d, MacroState::draw_section_c},
      {std::string(empty_a) + empty_b + empty_c + "D\n1,2,3,4,2,9\n0,0,0,0,0,0\n",
       MacroState::draw_section_d},
  };
  for (const Case& k : cases) {
    test::TestProgram fresh;
    fresh.dir.write("data/macro-1.txt", "MACROGROUPS:\n300\n600\n" + header("ay", 0) + k.sections +
                                            no_show + empty_e + groups_end);
    fresh.store().macro_id = "1";
    EXPECT_EQ(macro_runner(fresh.p()), Entry::model_loader_ay);
    EXPECT_EQ(fresh.store().macro_state, k.state);
    EXPECT_EQ(fresh.store().data_type, "ay");
    EXPECT_EQ(fresh.store().model_number, "1");
    if (k.state == MacroState::draw_section_a) {
      // Section A takes the header's first fill count, here 300.
      EXPECT_EQ(fresh.store().fill_line_count, 300.0f);
    }
  }
}

TEST_F(Runner, AnUnknownTypeEndsTheRunWhenItIsToBeLoaded) {
  struct Case {
    std::string group;
    bool ends;
  };
  // The unknown types are "Mx" (a case that matches no loader), "Q", "S1" and "nonsense".
  const std::string rest = std::string(empty_c) + empty_d + no_show + empty_e;
  const Case cases[] = {
      {header("Mx", 4) + empty_a + empty_b + rest, true},         // render request
      {header("Q", 0) + empty_a + "B\n1,9\n0,0\n" + rest, true},  // section reload
      {header("S1", 0) + empty_a + empty_b + empty_c + empty_d + "s\n1\n" + empty_e, true},
      {header("nonsense", 0) + empty_a + empty_b + rest, false},  // nothing to load
  };
  for (const Case& c : cases) {
    test::TestProgram fresh;
    fresh.dir.write("data/macro-1.txt", "MACROGROUPS:\n1\n1\n" + c.group + groups_end);
    fresh.store().macro_id = "1";
    fresh.store().data_type = "S";
    int raised = 0;
    try {
      EXPECT_EQ(macro_runner(fresh.p()), Entry::enhance_entry);
    } catch (const RunTimeError& e) {
      raised = e.number;
    }
    // Error 64 is raised only where an object must be loaded; the "nonsense" group loads nothing,
    // so it ends cleanly.
    EXPECT_EQ(raised, c.ends ? 64 : 0) << c.group;
    // Whether or not it raises, the runner leaves the state idle, keeps the typed type and drops
    // any render request.
    EXPECT_EQ(fresh.store().macro_state, MacroState::idle);
    EXPECT_EQ(fresh.store().data_type, "S");
    EXPECT_EQ(fresh.store().render_mode, RenderMode::none);
  }
}

TEST_F(Runner, TypedIdsThatLeaveTheDataFolderAreBadFileNames) {
  t.dir.write("data/sub/macro-1.txt", "MACROGROUPS:\n1\n1\nGROUPEND\n.\n.\n");
  t.dir.write("macro-2.txt", "MACROGROUPS:\n1\n1\nGROUPEND\n.\n.\n");
  // Each id climbs out of data or starts at a root; "\\sub\\macro-1" names a file that exists but
  // is still refused with 64.
  for (const char* id : {"x\\..\\..\\macro-2", "../../macro-2", "..", "\\sub\\macro-1"}) {
    s.macro_id = id;
    EXPECT_EQ(enter(), (std::variant<Entry, int>{64})) << id;
    EXPECT_FALSE(t.p().files.is_open(1));
  }
}

TEST_F(Runner, ARunPausedForItsRenderGoesOnAtSectionAWhateverIdIsTyped) {
  // Render mode 7 starts no renderer, so after render_done the run waits at its render request
  // with file 1 open.
  write_macro(header("S", 7) + "A\n1,1,1,5,1\n0,0,0,0,0\n" + empty_b + empty_c + empty_d + no_show +
              empty_e + groups_end);
  EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::enhance_entry}));
  render_done();  // no renderer ran: the Enhance menu is shown with the run paused
  // The typed id "99" names no file, yet the paused run goes on from the open file at section A.
  s.macro_id = "99";
  EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::model_loader_s}));
  EXPECT_EQ(s.macro_state, MacroState::draw_section_a);
}

TEST_F(Runner, ASecondRunReadsItsFileFromTheStart) {
  write_macro(header("S", 0) + empty_a + empty_b + empty_c + empty_d + no_show + empty_e +
              groups_end);
  for (int run = 0; run < 2; ++run) {
    // Zeroing the count shows that each run reads the header again rather than keeping what the
    // first run read.
    s.section_a_fill_lines = 0;
    EXPECT_EQ(enter(), (std::variant<Entry, int>{Entry::enhance_entry})) << run;
    EXPECT_EQ(s.section_a_fill_lines, 1800.0f) << run;
    EXPECT_FALSE(t.p().files.is_open(1));
  }
}

}  // namespace
}  // namespace velmor
