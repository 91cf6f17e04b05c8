// The editor's keys on the shipped footbridge: what each key does in each mode, where "E"
// leads, the status rows, and what leaving the editor leaves behind.
#include <cmath>

#include "editor_test_support.h"
#include "view/editor_redraw.h"

namespace velmor::test {
namespace {

// The one return flag at 1, or nullopt when none is.
std::optional<Entry> waiting_loop(const Store& s) {
  std::optional<Entry> found;
  for (const EditorLoopReturn& r : editor_loop_returns) {
    if (s.*r.flag == 1.0f) {
      EXPECT_FALSE(found) << "two return flags at 1";
      found = r.loop;
    }
  }
  return found;
}

TEST(EditorKeys, EachModeChangesItsValueByTheStep) {
  struct Case {
    const char* keys;  // typed after "A" and Enter at the Main menu
    Vec3 eye_moved;    // in world terms
    Vec3 focal_moved;
    float magnification_moved;  // as typed (the store holds ten times it)
    std::optional<Entry> loop;  // the loop left waiting
    const char* row_120;        // what the prompt row shows then
  };
  const Case cases[] = {
      {"PX5\n{up}", {5, 0, 0}, {0, 0, 0}, 0, Entry::editor_loop_perspective_x, ""},
      {"PY5\n{down}", {0, -5, 0}, {0, 0, 0}, 0, Entry::editor_loop_perspective_y, ""},
      {"pz5\n{up}{up}{down}", {0, 0, 5}, {0, 0, 0}, 0, Entry::editor_loop_perspective_z, ""},
      // Keys other than the arrows redraw and change nothing, Right ("\0M") and "P" included.
      {"PX5\n{right}P{left}q", {0, 0, 0}, {0, 0, 0}, 0, Entry::editor_loop_perspective_x, ""},
      {"PX5\n{up}E", {5, 0, 0}, {0, 0, 0}, 0, std::nullopt, " X   Y   Z      "},
      {"PX5\n{up}EE", {5, 0, 0}, {0, 0, 0}, 0, std::nullopt, "P  F  M    R"},
      // The eye keeps its place in the world while the focal point moves.
      {"FY2\n{up}{up}{down}", {0, 0, 0}, {0, 2, 0}, 0, Entry::editor_loop_focal_y, ""},
      {"fx3\n{down}", {0, 0, 0}, {-3, 0, 0}, 0, Entry::editor_loop_focal_x, ""},
      {"FZ2\n{pgup}{end}", {0, 0, 0}, {0, 0, 0}, 0, Entry::editor_loop_focal_z, ""},
      {"FZ2\n{up}e", {0, 0, 0}, {0, 0, 2}, 0, std::nullopt, " X    Y     Z"},
      {"M.5\n{up}", {0, 0, 0}, {0, 0, 0}, 0.5f, Entry::editor_loop_magnification, ""},
      {"m.5\n{down}{down}", {0, 0, 0}, {0, 0, 0}, -1, Entry::editor_loop_magnification, ""},
      {"M.5\n{up}E", {0, 0, 0}, {0, 0, 0}, 0.5f, std::nullopt, "P  F  M    R"},
      // A new axis asks for a new step.
      {"PX5\n{up}EY1\n{up}", {5, 1, 0}, {0, 0, 0}, 0, Entry::editor_loop_perspective_y, ""},
      {"PX5\n{up}EEFX4\n{up}", {5, 0, 0}, {4, 0, 0}, 0, Entry::editor_loop_focal_x, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    FootbridgeSession run;
    const Vec3 eye = eye_in_world(run.store());
    const Vec3 focal = focal_point(run.store());
    const float magnification = run.store().magnification;
    ASSERT_EQ(run.type_at_main_menu(std::string("A\n") + c.keys), RunEnd::script_used_up);
    const Store& s = run.store();
    EXPECT_EQ(eye_in_world(s),
              (Vec3{eye.x + c.eye_moved.x, eye.y + c.eye_moved.y, eye.z + c.eye_moved.z}));
    EXPECT_EQ(focal_point(s), (Vec3{focal.x + c.focal_moved.x, focal.y + c.focal_moved.y,
                                    focal.z + c.focal_moved.z}));
    EXPECT_FLOAT_EQ(s.magnification, magnification + 10 * c.magnification_moved);
    EXPECT_EQ(waiting_loop(s), c.loop);
    EXPECT_EQ(panel(run.session, 120), padded(c.row_120));
    // The kept copy of the eye follows every change: later redraws start from it.
    EXPECT_EQ(s.saved_perspective_x, s.perspective_point_x);
    EXPECT_EQ(s.saved_perspective_y, s.perspective_point_y);
    EXPECT_EQ(s.saved_perspective_z, s.perspective_point_z);
  }
}

TEST(EditorKeys, ExtendedKeysAreNeverTakenForLetters) {
  // At the menu Down is NUL and "P", Right NUL and "M": neither opens a mode, nor does any other
  // key but P, F, M, R and E; at the axis choice only X, Y, Z and E count.
  FootbridgeSession run;
  const std::vector<uint8_t> picture = run.picture();
  ASSERT_EQ(run.type_at_main_menu("A\n{down}{right}{up}{home}xq"), RunEnd::script_used_up);
  EXPECT_EQ(panel(run.session, 120), padded("P  F  M    R"));
  EXPECT_EQ(run.store().editor_menu_key, "q");
  EXPECT_EQ(run.store().editor_axis_key, "");

  ASSERT_EQ(run.type_at_main_menu("A\nP{down}{left}w"), RunEnd::script_used_up);
  EXPECT_EQ(panel(run.session, 120), padded(" X   Y   Z      "));
  EXPECT_EQ(run.store().editor_axis_key, "w");
  EXPECT_EQ(waiting_loop(run.store()), std::nullopt);
  EXPECT_EQ(run.picture(), picture) << "nothing is drawn before the first change";
}

TEST(EditorKeys, StatusRowsShowTheEditedView) {
  FootbridgeSession run;
  EXPECT_EQ(panel(run.session, 123), padded("P  350    300    225 "));
  ASSERT_EQ(run.type_at_main_menu("A\nPX12.5\n{up}"), RunEnd::script_used_up);
  EXPECT_EQ(panel(run.session, 123), padded("P  362.5    300    225 "));
  EXPECT_EQ(panel(run.session, 124), padded("F  50    50    25 "));
  EXPECT_EQ(panel(run.session, 125), padded("M  .8"));

  // The magnification row shows the step as typed; a shorter number leaves no tail behind.
  FootbridgeSession magnify;
  ASSERT_EQ(magnify.type_at_main_menu("A\nM.45\n{up}"), RunEnd::script_used_up);
  EXPECT_EQ(panel(magnify.session, 125), padded("M  1.25"));
  EXPECT_EQ(magnify.store().magnification, 12.5f);
  ASSERT_EQ(magnify.type_at_main_menu("A\nM.25\n{down}"), RunEnd::script_used_up);
  EXPECT_EQ(panel(magnify.session, 125), padded("M  1"));

  // After "E" the Main menu shows the edited eye and magnification.
  FootbridgeSession leave;
  ASSERT_EQ(leave.type_at_main_menu("A\nPY10\n{down}EEM1\n{up}EE"), RunEnd::script_used_up);
  EXPECT_EQ(panel(leave.session, 90), "Main menu                     ");
  EXPECT_EQ(panel(leave.session, 123), padded("P  350    290    225 "));
  EXPECT_EQ(panel(leave.session, 125), padded("M  1.8 "));
  EXPECT_EQ(leave.store().editor_view_recomputed, 0);
}

// The focal steps shift the working coordinates one step at a time; the eye row stays.
TEST(EditorKeys, FocalStepsShiftTheModelStepByStep) {
  FootbridgeSession run;
  ASSERT_EQ(run.type_at_main_menu("A\nFX10\n{up}{up}{down}"), RunEnd::script_used_up);
  const Store& s = run.store();
  EXPECT_EQ(s.focal_point_x, 60);
  EXPECT_EQ(panel(run.session, 123), padded("P  350    300    225 "));
  EXPECT_EQ(panel(run.session, 124), padded("F  60    50    25 "));
  for_each_box_model_point(s, [&](int i) {
    const Vec3 w = world_point(s, i);
    EXPECT_EQ(view_point(s, i), (Vec3{w.x - 60, w.y - 50, w.z - 25})) << i;
    EXPECT_EQ(unclipped_point(s, i), (Vec3{w.x - 60, w.y - 50, w.z - 25})) << i;
  });

  // A step that is not a whole number shows the shift: the last press took the step off the
  // working coordinates as the redraw before it had left them (world minus the focal point of
  // then), where a recompute would take world minus the new focal point. The unclipped copies
  // keep it (the drawing puts every segment end back after projecting it).
  FootbridgeSession fine;
  ASSERT_EQ(fine.type_at_main_menu("A\nFX.1\n{up}{up}{up}"), RunEnd::script_used_up);
  const Store& f = fine.store();
  const float step = 0.1f;
  const float focal_before = (50.0f + step) + step;
  ASSERT_EQ(f.focal_point_x, focal_before + step);
  int differs_from_a_recompute = 0;
  for_each_box_model_point(f, [&](int i) {
    const float shifted = (f.point_world_x.raw(i) - focal_before) - step;
    differs_from_a_recompute += shifted != f.point_world_x.raw(i) - f.focal_point_x;
    EXPECT_EQ(f.point_unclipped_x.raw(i), shifted) << i;
  });
  EXPECT_GT(differs_from_a_recompute, 0) << "the step must tell the two ways apart";
}

TEST(EditorKeys, AStepOfZeroRedrawsTheSamePicture) {
  for (const char* keys : {"PX0\n{up}", "FZ0\n{down}{down}", "M0\n{up}", "PY3\n{up}{down}",
                           "FX5\n{up}{down}{down}{up}"}) {
    SCOPED_TRACE(keys);
    FootbridgeSession run;
    const std::vector<uint8_t> picture = run.picture();
    Store& s = run.store();
    std::vector<Vec3> working;
    for_each_box_model_point(s, [&](int i) { working.push_back(view_point(s, i)); });
    ASSERT_EQ(run.type_at_main_menu(std::string("A\n") + keys), RunEnd::script_used_up);
    EXPECT_EQ(s.editor_view_recomputed, 1);
    EXPECT_EQ(run.picture(), picture);
    size_t k = 0;
    for_each_box_model_point(s, [&](int i) { EXPECT_EQ(view_point(s, i), working[k++]) << i; });
  }
}

// Leaving without a change gives the points back the working coordinates they had, so a screen
// shift afterwards draws the model where it was (not shifted by the focal point).
TEST(EditorKeys, LeavingWithoutAChangeLeavesTheModelAsItWas) {
  FootbridgeSession baseline;
  ASSERT_EQ(baseline.type_at_main_menu("SH\n0\n0\n"), RunEnd::script_used_up);
  for (const char* keys : {"E", "PEE", "FEE", "M\nEE", "RE", "PX5\nEEE"}) {
    SCOPED_TRACE(keys);
    FootbridgeSession run;
    const std::vector<uint8_t> picture = run.picture();
    ASSERT_EQ(run.type_at_main_menu(std::string("A\n") + keys), RunEnd::script_used_up);
    EXPECT_EQ(panel(run.session, 90), "Main menu                     ");
    EXPECT_EQ(run.picture(), picture);
    const Store& s = run.store();
    for_each_box_model_point(s, [&](int i) {
      const Vec3 w = world_point(s, i);
      EXPECT_EQ(view_point(s, i), (Vec3{w.x - 50, w.y - 50, w.z - 25})) << i;
    });
    ASSERT_EQ(run.type_at_main_menu("SH\n0\n0\n"), RunEnd::script_used_up);
    EXPECT_EQ(run.picture(), baseline.picture());
  }
}

TEST(EditorKeys, TheHideSettingDoesNotHideTheEditorsLines) {
  FootbridgeSession run;
  const std::vector<uint8_t> picture = run.picture();
  run.store().hide_show_string = "Hide";
  ASSERT_EQ(run.type_at_main_menu("A\nPZ0\n{up}"), RunEnd::script_used_up);
  EXPECT_EQ(run.picture(), picture);
  EXPECT_EQ(run.store().draw_mode, 0);
}

// A loader's model is drawn at once by every key; the curve model's points are walked by its
// own count, not by the blocks.
TEST(EditorKeys, EveryShippedModelRedrawsAsTheMainDrawingDoes) {
  for (const char* type :
       {"S", "AX", "AY", "AZ", "X8", "Y8", "Z8", "CX", "CY", "CZ", "MX", "MY", "MZ"}) {
    SCOPED_TRACE(type);
    HeadlessSession s(shipped_dir, std::string("G\n") + type + "\n1\nFC\n2\n");
    ASSERT_EQ(s.run(), RunEnd::script_used_up);
    const std::vector<uint8_t> picture = drawing_area(s);
    s.add_keys("A\nFY0\n{up}");
    ASSERT_EQ(s.run(Entry::main_menu_redisplay), RunEnd::script_used_up);
    EXPECT_EQ(drawing_area(s), picture);
  }
}

}  // namespace
}  // namespace velmor::test
