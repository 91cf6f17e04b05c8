// The Enhance entry's steps in order, the menu's rows, the 36 keywords in their two forms, the
// second keyword test and the "QT" note, driven one entry at a time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "entry_functions.h"
#include "shell/enhance_commands.h"
#include "shell_test_support.h"
#include "view/redraw_hub.h"

namespace velmor::shell_test {
namespace {

using EnhanceMenu = ShellTest;

// Packs the three channels into one number, red in the lowest place. For example red 1, green 2
// and blue 3 give 1 + 512 + 196608 = 197121. This lets a palette entry be compared with a single
// value such as background_palette_value.
constexpr uint32_t palette_value_of(const Rgb6& c) {
  return c.red + 256u * c.green + 65536u * c.blue;
}

// enhance_menu joins data_type and model_number with a hyphen into object_label, shows the rows
// and reads one answer into command_string. It returns its own entry whatever is typed, because
// acting on the answer is left to enhance_keyword_dispatch.
TEST_F(EnhanceMenu, ShowsItsRowsWithTheModelAndTheHideShowSetting) {
  s.data_type = "MX";
  s.model_number = "12";
  s.hide_show_string = "Hide";
  backend.type("xyz\n");
  EXPECT_EQ(enhance_menu(p), Entry::enhance_menu);
  EXPECT_EQ(s.object_label, "MX-12");
  EXPECT_EQ(panel(p.screen, 60), "Enhance menu                  ");
  EXPECT_EQ(panel(p.screen, 64), padded("G     Hide   MX-12"));
  EXPECT_EQ(panel(p.screen, 66), padded("Hide"));
  // Each pair is a panel row and its expected text. The rows run on even numbers from 68 to 86
  // with 76 left out, and padded widens each text to the 30 panel columns.
  const std::vector<std::pair<int, std::string>> rows = {
      {68, "h1   h2   h3       hp  "},        {70, "p1   p2   p3       pp  "},
      {72, "hn1  hn2  hn3  pn1  pn2  pn3  "}, {74, "sp1  cp1  mp1  sc1            "},
      {78, "    K K1 K2   J J1 J2   C     "}, {80, "   SK SJ      F L P A         "},
      {82, "G  MG  MA                     "}, {84, "SC SS    GP                   "},
      {86, "CV CLS         QT             "},
  };
  // The row number is added to a failure so the row that differs can be named.
  for (const auto& [row, text] : rows) EXPECT_EQ(panel(p.screen, row), padded(text)) << row;
  // The answer's row: "? " and the answer, the first 14 columns blanked after it.
  EXPECT_EQ(s.command_string, "xyz");
  // Row 90 is the answer's row, so once the answer is read it holds nothing.
  EXPECT_EQ(panel(p.screen, 90), padded(""));
  // The menu leaves the draw colour at 255 for whatever is drawn next.
  EXPECT_EQ(p.screen.draw_colour(), 255);
}

// One row of the keyword table: the text put in command_string, the entry enhance_keyword_dispatch
// must return, and a check run on the Store afterwards.
struct KeywordCase {
  std::string typed;
  Entry next;
  std::function<void(const Store&)> check;
  bool both_forms = true;  // also typed all in lower case
};

// Builds 21 keywords one by one and 12 in the shared loop below, 33 in all, plus 9 answers that
// are not keywords. CLS, FILL and MA have their own tests further down.
std::vector<KeywordCase> keyword_cases() {
  const auto render = [](float mode) {
    return [mode](const Store& s) {
      EXPECT_EQ(s.render_mode, mode);
      EXPECT_EQ(s.reload_kind, ReloadKind::hidden);
    };
  };
  const auto untouched = [](const Store& s) {
    EXPECT_EQ(s.render_mode, RenderMode::none);
    EXPECT_EQ(s.reload_kind, ReloadKind::none);
  };
  std::vector<KeywordCase> cases = {
      {"P1", Entry::enhance_load_command, render(RenderMode::p1)},
      {"P2", Entry::enhance_load_command, render(RenderMode::p2)},
      {"P3", Entry::enhance_load_command, render(RenderMode::p3)},
      {"H1", Entry::enhance_load_command, render(RenderMode::h1)},
      {"H2", Entry::enhance_load_command, render(RenderMode::h2)},
      {"H3", Entry::enhance_load_command, render(RenderMode::h3)},
      {"SP1", Entry::enhance_load_command, render(RenderMode::sp1)},
      {"CP1", Entry::enhance_load_command, render(RenderMode::cp1)},
      {"MP1", Entry::enhance_load_command, render(RenderMode::mp1)},
      {"HP", Entry::plane_fill_command, untouched},
      {"PP", Entry::plane_show_command, untouched},
      {"CV", Entry::enhance_load_command,
       [](const Store& s) {
         // CV asks for a typed_view reload and, unlike the render keywords, leaves no render mode
         // pending.
         EXPECT_EQ(s.reload_kind, ReloadKind::typed_view);
         EXPECT_EQ(s.render_mode, RenderMode::none);
       }},
      {"P", Entry::paint_quad_command, [](const Store& s) { EXPECT_EQ(s.paint_mode, 0); }},
      {"F", Entry::ruled_lines_command, untouched},
      {"A", Entry::enhance_point_command, untouched},
      {"GP", Entry::enhance_dispatch, [](const Store& s) { EXPECT_EQ(s.palette_caller, 2); }},
      {"QT", Entry::enhance_quit, untouched},
      {"H", Entry::enhance_menu, [](const Store& s) { EXPECT_EQ(s.hide_show_string, "Hide"); }},
      {"S", Entry::enhance_menu, [](const Store& s) { EXPECT_EQ(s.hide_show_string, "Show"); }},
      {"G", Entry::enhance_load_command,
       [](const Store& s) {
         // G uses the same hidden reload as the render keywords but sets no render mode.
         EXPECT_EQ(s.reload_kind, ReloadKind::hidden);
         EXPECT_EQ(s.render_mode, RenderMode::none);
       }},
      {"MG", Entry::macro_g_applier, untouched},
  };
  for (const char* shared : {"L", "C", "K", "K1", "K2", "J", "J1", "J2", "SK", "SJ", "SC", "SS"}) {
    cases.push_back({shared, Entry::enhance_dispatch, untouched});
  }
  // Shown on the menu but no keywords, mixed case, and anything else: the menu again.
  for (const char* unknown : {"hn1", "PN3", "sc1", "Sp1", "mP1", "Qt", "x", "", "H1 "}) {
    // With both_forms false the answer is tried only as written. This matters for the mixed-case
    // entries, which must not be accepted in any casing.
    cases.push_back({unknown, Entry::enhance_menu, untouched, false});
  }
  return cases;
}

TEST_F(EnhanceMenu, EveryKeywordInItsTwoForms) {
  for (const KeywordCase& c : keyword_cases()) {
    std::string lower = c.typed;
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // When both_forms is false the list holds c.typed twice, so the same answer simply runs a
    // second time.
    for (const std::string& typed : {c.typed, c.both_forms ? lower : c.typed}) {
      // A new Program for each attempt keeps the Store changes of one answer from reaching the
      // next one.
      auto program = std::make_unique<Program>(backend);
      Store& st = program->store;
      // paint_mode starts at 5 so the "P" case can show that the keyword sets it back to 0.
      st.paint_mode = 5;
      st.command_string = typed;
      // The answer is quoted in the failure message so the empty answer and "H1 " with its
      // trailing space can be told apart.
      EXPECT_EQ(enhance_keyword_dispatch(*program), c.next) << '"' << typed << '"';
      // The trace is added after the dispatch check, so it labels only the failures that c.check
      // reports.
      SCOPED_TRACE(typed);
      c.check(st);
    }
  }
}

// CLS fills the drawing area with background_colour and FILL fills it with view_fill_colour
// rounded to a whole colour. Both then return to the Enhance menu rather than to the Main menu.
TEST_F(EnhanceMenu, ClsAndFillRefillTheDrawingAreaAndShowTheMenu) {
  s.background_colour = 3;
  // 4.5 rounds to 4, which is the colour the FILL pair expects.
  s.view_fill_colour = 4.5f;  // rounded half to even
  // The lower-case "cls" and the upper-case "FILL" together show that both forms reach the same
  // action.
  for (const auto& [typed, colour] : {std::pair{"cls", 3}, std::pair{"FILL", 4}}) {
    p.screen.new_image();
    // Drawn before the clip is set, so this pixel at x 1400 sits in the text panel, outside the
    // area the fill may touch.
    p.screen.set_pixel(1400, 10, 9);
    p.screen.set_clip_rectangle(0, 0, 1360, 1020);  // as every drawing pass leaves it
    p.screen.set_pixel(10, 10, 9);
    s.command_string = typed;
    EXPECT_EQ(enhance_keyword_dispatch(p), Entry::enhance_menu);
    // The fill reaches from corner 10,10 to corner 1360,1020 inclusive.
    EXPECT_EQ(p.screen.pixel(10, 10), colour) << typed;
    EXPECT_EQ(p.screen.pixel(1360, 1020), colour) << typed;
    EXPECT_EQ(p.screen.pixel(1400, 10), 9) << "the text panel stays";
  }
}

// MA reads the macro number as text into macro_id, blanks prompt row 111 and hands over to
// macro_runner.
TEST_F(EnhanceMenu, MaAsksForTheMacroNumber) {
  backend.type("7\n");
  s.command_string = "ma";
  EXPECT_EQ(enhance_keyword_dispatch(p), Entry::macro_runner);
  EXPECT_EQ(s.macro_id, "7");
  EXPECT_EQ(panel(p.screen, 111), padded(""));
}

// enhance_dispatch routes each keyword to its command. GP, SC, SS and L are emptied in
// command_string, while the hatch keywords keep theirs. Only the range hatch keywords set
// fill_line_count to 600.
TEST_F(EnhanceMenu, TheSecondKeywordTestHandsOverAndEmptiesTheKeywordWhereItActsOnIt) {
  struct Case {
    const char* typed;
    Entry next;
    const char* left;  // command_string afterwards
  };
  const Case cases[] = {
      {"GP", Entry::palette_load_command, ""},  {"gp", Entry::palette_load_command, ""},
      {"SC", Entry::capture_save_command, ""},  {"ss", Entry::capture_show_command, ""},
      {"C", Entry::quad_hatch_command, "C"},    {"k", Entry::plane_hatch_command, "k"},
      {"K1", Entry::plane_hatch_command, "K1"}, {"k2", Entry::plane_hatch_command, "k2"},
      {"J", Entry::plane_hatch_command, "J"},   {"j1", Entry::plane_hatch_command, "j1"},
      {"J2", Entry::plane_hatch_command, "J2"}, {"L", Entry::single_line_command, ""},
      {"sk", Entry::range_hatch_command, "sk"}, {"SJ", Entry::range_hatch_command, "SJ"},
  };
  for (const Case& c : cases) {
    // fill_line_count is reset to 1800 for every case, so a value of 600 can only come from the
    // case under test.
    s.fill_line_count = 1800;
    s.command_string = c.typed;
    EXPECT_EQ(enhance_dispatch(p), c.next) << c.typed;
    EXPECT_EQ(s.command_string, c.left) << c.typed;
    const bool range = c.next == Entry::range_hatch_command;
    EXPECT_EQ(s.fill_line_count, range ? 600 : 1800) << c.typed;
  }
}

// enhance_quit reads a single key with no Enter needed. "s" is stored in quit_note_key, rows 120
// and 121 are blanked and the menu follows; any other key ends the program.
TEST_F(EnhanceMenu, QtNoteSaveKeyShowsTheMenuAgainAnyOtherKeyEndsTheProgram) {
  backend.type("s");
  EXPECT_EQ(enhance_quit(p), Entry::enhance_menu);
  EXPECT_EQ(s.quit_note_key, "s");
  EXPECT_EQ(panel(p.screen, 120), padded(""));
  EXPECT_EQ(panel(p.screen, 121), padded(""));

  // Enter is the note's key and ends the program. The space is left for any later key wait before
  // the end.
  backend.type("\n ");
  EXPECT_THROW(enhance_quit(p), ProgramEnd);
  // On the way out the note's two rows stay on the screen and are not blanked.
  EXPECT_EQ(panel(p.screen, 120), padded("NOTE VALUES for .cap files"));
  EXPECT_EQ(panel(p.screen, 121), padded("S - SAVE    <enter> - exit "));
}

// ---- the entry ----

TEST_F(EnhanceMenu, TheFirstEntryBlanksItsRowsSetsHideAndGoesToTheMenu) {
  // Filling rows 60 to 125 with x marks every panel row, so the rows the entry blanks can be told
  // from the rows it leaves alone.
  for (int row = 60; row <= 125; ++row) {
    p.screen.move_text_cursor(row, 172);
    p.screen.print_string("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
  }
  // Palette entry 0 is set to 5 so that its reset by the first visit can be seen.
  p.screen.set_palette_entry(0.0, 5.0);
  // On the first visit the entry sets enhance_visited to 1, sets the lower-case "hide", sets draw
  // colour 255 and resets palette entry 0.
  EXPECT_EQ(enhance_entry(p), Entry::enhance_menu);
  EXPECT_EQ(s.enhance_visited, 1);
  EXPECT_EQ(s.hide_show_string, "hide");
  EXPECT_EQ(p.screen.draw_colour(), 255);
  EXPECT_EQ(palette_value_of(p.screen.palette()[0]), background_palette_value);
  for (int row = 60; row <= 125; ++row) {
    // Blanked are the even rows from 70 to 98 and every row from 100 to 122. For example row 71
    // keeps its x marks, row 72 and row 101 are blank, and rows 60 to 69 and 123 to 125 keep
    // theirs.
    const bool blanked = (row >= 70 && row <= 98 && row % 2 == 0) || (row >= 100 && row <= 122);
    EXPECT_EQ(panel(p.screen, row), blanked ? padded("") : std::string(30, 'x')) << row;
  }
  // Later entries keep the setting of "H" or "S".
  s.hide_show_string = "Show";
  enhance_entry(p);
  EXPECT_EQ(s.hide_show_string, "Show");
}

// A macro_state from 4 to 9 sends the entry straight to macro_runner. The pending render, the
// pending point and the first-visit step all wait, so enhance_visited stays 0.
TEST_F(EnhanceMenu, AMacroInProgressResumesFirst) {
  for (float state : {4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f}) {
    s.macro_state = state;
    s.render_mode = RenderMode::h1;
    s.point_entry_pending = 1;
    EXPECT_EQ(enhance_entry(p), Entry::macro_runner) << state;
    EXPECT_EQ(s.render_mode, RenderMode::h1) << "the render waits";
    EXPECT_EQ(s.enhance_visited, 0);
  }
}

// A reload_pending macro with a known data type first goes to that type's loader, here "mx", with
// a hidden reload and a hidden draw mode. The render mode is kept, and the state moves to
// render_pending.
TEST_F(EnhanceMenu, AMacroRenderRequestReloadsHiddenThenRunsTheRenderer) {
  s.macro_state = MacroState::reload_pending;
  s.data_type = "mx";
  s.render_mode = RenderMode::h2;
  EXPECT_EQ(enhance_entry(p), Entry::model_loader_mx);
  EXPECT_EQ(s.macro_state, MacroState::render_pending);
  EXPECT_EQ(s.reload_kind, ReloadKind::hidden);
  EXPECT_EQ(s.draw_mode, DrawMode::hidden);
  EXPECT_EQ(s.render_mode, RenderMode::h2);
  // The reload's drawing pass comes back: the renderer runs and will resume the macro.
  EXPECT_EQ(enhance_entry(p), Entry::render_h2);
  EXPECT_EQ(s.macro_state, MacroState::render_running);
  EXPECT_EQ(s.render_mode, RenderMode::none);
}

TEST_F(EnhanceMenu, AMacroReloadOfAnUnknownTypeGoesOnAtOnce) {
  s.macro_state = MacroState::reload_pending;
  // "Mx" in mixed case names no loader, so the same entry goes straight to the renderer.
  s.data_type = "Mx";
  s.render_mode = RenderMode::p3;
  EXPECT_EQ(enhance_entry(p), Entry::render_p3);
  EXPECT_EQ(s.macro_state, MacroState::render_running);
}

TEST_F(EnhanceMenu, EachRenderModeRunsItsRendererOnce) {
  // Render mode numbers paired with their renderers: 1 to 3 for p, 4 to 6 for h, and 21 to 23 for
  // sp1, cp1 and mp1.
  const std::pair<float, Entry> modes[] = {
      {1, Entry::render_p1},   {2, Entry::render_p2},   {3, Entry::render_p3},
      {4, Entry::render_h1},   {5, Entry::render_h2},   {6, Entry::render_h3},
      {21, Entry::render_sp1}, {22, Entry::render_cp1}, {23, Entry::render_mp1},
  };
  for (const auto& [mode, renderer] : modes) {
    s.render_mode = mode;
    p.screen.set_palette_entry(0.0, 5.0);
    EXPECT_EQ(enhance_entry(p), renderer) << mode;
    // The mode is cleared as the renderer is chosen. Palette 0 keeps its 5, because its reset
    // belongs to the first-visit step, which is not reached here.
    EXPECT_EQ(s.render_mode, 0);
    EXPECT_EQ(palette_value_of(p.screen.palette()[0]), 5u) << "palette 0 only before the menu";
    EXPECT_EQ(s.enhance_visited, 0) << "the renderer runs before the first-visit step";
  }
  // A mode no renderer has stays pending, and the menu follows.
  s.render_mode = 7;
  EXPECT_EQ(enhance_entry(p), Entry::enhance_menu);
  EXPECT_EQ(s.render_mode, 7);
}

// A pending point is drawn after the first-visit step, which is why hide_show_string is already
// "hide". The flag is cleared, so the following entry reaches the menu.
TEST_F(EnhanceMenu, TheTypedPointIsDrawnBeforeTheMenu) {
  s.point_entry_pending = 1;
  EXPECT_EQ(enhance_entry(p), Entry::enhance_point_draw);
  EXPECT_EQ(s.point_entry_pending, 0);
  EXPECT_EQ(s.hide_show_string, "hide") << "the first-visit step comes before the point";
  EXPECT_EQ(enhance_entry(p), Entry::enhance_menu);
}

}  // namespace
}  // namespace velmor::shell_test
