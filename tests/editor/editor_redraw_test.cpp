// The editor's redraw: the renderer passes and the way back to the waiting loop, the order of
// the return flags, what an error leaves behind, and thousands of key presses in a row.
#include <unistd.h>

#include <fstream>

#include "app/main_cycle.h"
#include "editor_test_support.h"
#include "platform/keyboard.h"
#include "support/test_backend.h"
#include "view/editor_redraw.h"

namespace velmor::test {
namespace {

// Each Main keyword's pass runs after every wire-frame redraw and comes back to the loop; the
// SA and MPA passes mark the shading as applied, so it is applied once per visit.
TEST(EditorRedraw, PassesRunAfterEveryWireframeAndComeBackToTheLoop) {
  struct Case {
    const char* keyword;
    float Store::*pass_flag;
    std::optional<Entry> pass;
    Entry back;
    float Store::*shading;
  };
  const Case cases[] = {
      {"A", nullptr, std::nullopt, Entry::editor_loop_perspective_x, nullptr},
      {"SA", &Store::sa_pass_flag, Entry::render_sp1, Entry::redraw_pass_return_sp1,
       &Store::sa_shading_applied},
      {"ca", &Store::ca_pass_flag, Entry::render_cp1, Entry::redraw_pass_return_cp1, nullptr},
      {"MPA", &Store::mpa_pass_flag, Entry::render_mp1, Entry::redraw_pass_return_mp1,
       &Store::mpa_shading_applied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    FootbridgeSession run;
    const std::vector<uint8_t> picture = run.picture();
    // Stopped in the perspective loop before its first key: the redraw is driven by hand.
    ASSERT_EQ(run.type_at_main_menu(std::string(c.keyword) + "\nPX1\n"), RunEnd::script_used_up);
    Program& p = run.session.program;
    Store& s = p.store;
    ASSERT_EQ(s.return_to_perspective_x, 1);
    // The keyword's pass flag survives the entry's clearing of the return flags.
    EXPECT_EQ(s.sa_pass_flag + s.ca_pass_flag + s.mpa_pass_flag, c.pass_flag ? 1 : 0);
    if (c.pass_flag) {
      EXPECT_EQ(s.*c.pass_flag, 1);
    }
    s.reference_point_projected = 0;
    ASSERT_EQ(dispatch(p, Entry::view_recompute), Entry::wireframe_redraw);
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      p.screen.set_draw_colour(7);
      const Entry next = dispatch(p, Entry::wireframe_redraw);
      EXPECT_EQ(run.picture(), picture);
      if (!c.pass) {
        EXPECT_EQ(next, Entry::editor_loop_perspective_x);
        EXPECT_EQ(p.screen.draw_colour(), 255);
        continue;
      }
      EXPECT_EQ(next, *c.pass);
      if (c.shading) {
        EXPECT_EQ(s.*c.shading, round == 1 ? 0 : 1);
      }
      EXPECT_EQ(dispatch(p, c.back), Entry::editor_loop_perspective_x);
      EXPECT_EQ(p.screen.draw_colour(), 255);
      if (c.shading) {
        EXPECT_EQ(s.*c.shading, 1);
      }
    }
  }
}

// A bare program: an empty model under a relative view, and a redraw entered with the given
// return flags set.
struct BareRedraw {
  BareRedraw() {
    s.perspective_point_x = 10;
    s.perspective_point_z = 3;
    s.perspective_relative_flag = 1;
    s.magnification = 10;
    s.view_fill_colour = 3;
  }
  TestBackend backend;
  Program program{backend};
  Store& s = program.store;
};

TEST(EditorRedraw, TheFirstReturnFlagInTheTablesOrderWins) {
  struct Case {
    std::vector<float Store::*> set;
    Entry expected;
  };
  const Case cases[] = {
      {{&Store::return_to_magnification}, Entry::editor_loop_magnification},
      {{&Store::return_to_rotation_z}, Entry::editor_loop_rotate_z},
      {{&Store::return_to_focal_y, &Store::return_to_rotation_x}, Entry::editor_loop_focal_y},
      {{&Store::return_to_rotation_y, &Store::return_to_perspective_z},
       Entry::editor_loop_perspective_z},
      {{}, Entry::view_editor_menu},
  };
  for (const Case& c : cases) {
    BareRedraw bare;
    for (float Store::*flag : c.set) bare.s.*flag = 1;
    EXPECT_EQ(dispatch(bare.program, Entry::wireframe_redraw), c.expected);
  }
}

TEST(EditorRedraw, AnEmptyModelGivesAFilledDrawingAreaAndKeepsThePanel) {
  BareRedraw bare;
  Screen& screen = bare.program.screen;
  screen.move_text_cursor(123, 172);
  screen.print_string("P  kept");
  // Whatever clip the last command left, only the drawing area is cleared.
  screen.set_clip_rectangle(0, 0, screen_width - 1, screen_height - 1);
  bare.s.return_to_focal_x = 1;
  EXPECT_EQ(dispatch(bare.program, Entry::wireframe_redraw), Entry::editor_loop_focal_x);
  for (int y = 0; y < screen_height; y += 7) {
    for (int x = 0; x < 1368; x += 5) {
      EXPECT_EQ(screen.pixel(x, y), x <= 1360 && y <= 1020 ? 3 : 0) << x << ',' << y;
    }
  }
  EXPECT_EQ(screen.text_row(123).substr(171, 7), "P  kept");
  EXPECT_EQ(bare.s.reference_point_projected, 1);
  EXPECT_EQ(bare.s.point_picture_u.raw(1001), 0);
}

TEST(EditorRedraw, AnErrorPathForgetsTheEditorVisit) {
  TestBackend backend;
  Program p{backend};
  Store& s = p.store;
  p.errors.error_handler_index = 13;  // a loader's path: message, then the redraw
  for (const EditorLoopReturn& r : editor_loop_returns) s.*r.flag = 1;
  s.sa_pass_flag = s.sa_shading_applied = s.ca_pass_flag = s.mpa_pass_flag = s.mpa_shading_applied =
      s.editor_exit_flag = 1;
  backend.type(" ");  // the key that ends the message
  EXPECT_EQ(dispatch(p, Entry::error_path), Entry::redraw_entry);
  for (const EditorLoopReturn& r : editor_loop_returns) EXPECT_EQ(s.*r.flag, 0);
  for (float v : {s.sa_pass_flag, s.sa_shading_applied, s.ca_pass_flag, s.mpa_pass_flag,
                  s.mpa_shading_applied, s.editor_exit_flag}) {
    EXPECT_EQ(v, 0);
  }
}

// An error in an editor redraw: the loader's error path shows its message and redraws (which
// fails again and ends at the Main menu). No loop is left waiting, so the next visit's arrows
// move what that visit edits.
TEST(EditorRedraw, AfterAnErrorTheNextVisitEditsWhatItChose) {
  FootbridgeSession run;
  Store& s = run.store();
  s.group1_colour = 300;
  ASSERT_EQ(run.type_at_main_menu("A\nPX5\n{up} 1\n "), RunEnd::script_used_up);
  EXPECT_EQ(panel(run.session, 90), "Main menu                     ");
  EXPECT_EQ(panel(run.session, 110), padded(""));
  for (const EditorLoopReturn& r : editor_loop_returns) EXPECT_EQ(s.*r.flag, 0);

  s.group1_colour = 15;
  const Vec3 eye = eye_in_world(s);
  const float focal_x = s.focal_point_x;
  ASSERT_EQ(run.type_at_main_menu("A\nFX5\n{up}{up}"), RunEnd::script_used_up);
  EXPECT_EQ(s.focal_point_x, focal_x + 10);
  EXPECT_EQ(eye_in_world(s), eye);
  EXPECT_EQ(s.return_to_focal_x, 1);
  EXPECT_EQ(s.return_to_perspective_x, 0);
}

// A flag that some earlier road left at 1 is dropped when the editor is entered.
TEST(EditorRedraw, EnteringTheEditorDropsAStaleReturnFlag) {
  FootbridgeSession run;
  Store& s = run.store();
  s.return_to_perspective_x = 1;
  s.return_to_focal_x = 1;
  const Vec3 eye = eye_in_world(s);
  ASSERT_EQ(run.type_at_main_menu("A\nFY2\n{down}{down}"), RunEnd::script_used_up);
  EXPECT_EQ(s.focal_point_y, 46);
  EXPECT_EQ(eye_in_world(s), eye);
}

long resident_kib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Thousands of arrow presses, each waited for: every wait in the loop stands at the same depth
// of the stack, and memory stays flat.
TEST(EditorRedraw, ThousandsOfKeyPressesNeitherDeepenTheStackNorGrowMemory) {
  TestBackend backend;
  Program program{backend};
  program.files.set_root(shipped_dir);
  backend.type_while_waiting("A\nFZ1\n");
  constexpr int presses = 3000;
  for (int k = 0; k < presses; ++k) backend.late_keys.push_back(k % 3 ? keys::up : keys::down);
  std::vector<const void*> depths;
  depths.reserve(presses + 100);  // the record itself must not grow while memory is watched
  long resident_early = 0;
  backend.on_wait = [&](const Screen&) {
    depths.push_back(__builtin_frame_address(0));
    if (depths.size() == 200) resident_early = resident_kib();
  };
  try {
    run_main_cycle(program, Entry::start_up);
  } catch (const ProgramEnd&) {
  }
  const long resident_late = resident_kib();
  ASSERT_GT(depths.size(), static_cast<size_t>(presses));
  const size_t first_in_loop = depths.size() - presses;
  for (size_t k = first_in_loop; k < depths.size(); ++k) {
    ASSERT_EQ(depths[k], depths[first_in_loop]) << "wait " << k;
  }
  EXPECT_EQ(program.store.return_to_focal_z, 1);
  EXPECT_LT(resident_late - resident_early, 2048) << "KiB";
}

}  // namespace
}  // namespace velmor::test

namespace velmor::test {
namespace {

std::vector<float> plane_colours(const Store& s) {
  std::vector<float> out;
  for (int i = 0; i <= 801; ++i) out.push_back(s.plane_colour.raw(i));
  return out;
}

// "SA" and "MPA" step the lit planes' stored colours on the first pass of a visit only: three
// redraws leave them as one does, and the next visit steps them once more.
TEST(EditorRedraw, TheLightingStepIsAppliedOncePerVisit) {
  struct Case {
    const char* keyword;
    int last_lit_slot;  // MPA lights slots 1-598 and paints the rest by depth
  };
  for (const Case& c : {Case{"SA", 801}, Case{"MPA", 598}}) {
    SCOPED_TRACE(c.keyword);
    FootbridgeSession run;
    const std::vector<float> loaded = plane_colours(run.store());
    const std::string visit = std::string(c.keyword) + "\nPX0\n{up}";
    ASSERT_EQ(run.type_at_main_menu(visit), RunEnd::script_used_up);
    const std::vector<float> once = plane_colours(run.store());
    const std::vector<uint8_t> picture = run.picture();
    run.session.add_keys("{up}{down}");
    ASSERT_EQ(run.session.run(Entry::editor_loop_perspective_x), RunEnd::script_used_up);
    EXPECT_EQ(run.store().return_to_perspective_x, 1);
    EXPECT_EQ(plane_colours(run.store()), once);
    EXPECT_EQ(run.picture(), picture);

    run.session.add_keys("EEE");
    ASSERT_EQ(run.session.run(Entry::editor_loop_perspective_x), RunEnd::script_used_up);
    EXPECT_EQ(panel(run.session, 90), "Main menu                     ");
    EXPECT_EQ(run.store().sa_shading_applied + run.store().mpa_shading_applied, 0);
    ASSERT_EQ(run.type_at_main_menu(visit), RunEnd::script_used_up);
    const std::vector<float> twice = plane_colours(run.store());
    int stepped = 0;
    for (int p = 1; p <= c.last_lit_slot; ++p) {
      if (loaded[p] == 0) continue;  // an empty slot, or one whose colour 0 became 1
      EXPECT_EQ(twice[p] - once[p], once[p] - loaded[p]) << p;
      stepped += once[p] != loaded[p];
    }
    EXPECT_GT(stepped, 0);
  }
}

}  // namespace
}  // namespace velmor::test
