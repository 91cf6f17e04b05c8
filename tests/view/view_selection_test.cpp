// View selection: the first view, stored views by their short names, typed views, the
// fix-ups that move degenerate views, and the coordinate restore of FC and CV.
#include "view/view_selection.h"

#include "entry_functions.h"
#include "view_test_support.h"

namespace velmor::test {
namespace {

struct FixupCase {
  Vec3 eye, focal, eye_after, focal_after;
};

class ViewFixups : public ViewTest, public testing::WithParamInterface<FixupCase> {};

// Each case places a relative view, runs the fix-ups and compares. The eye is checked with
// EXPECT_FLOAT_EQ, which allows a few ULPs, and the focal point is checked exactly. The saved
// perspective x and y must equal the eye as it stands after the fix-ups.
TEST_P(ViewFixups, DegenerateViewsAreNudged) {
  const FixupCase& c = GetParam();
  set_relative_view(c.eye, c.focal);
  apply_view_fixups(s);
  EXPECT_FLOAT_EQ(s.perspective_point_x, c.eye_after.x);
  EXPECT_FLOAT_EQ(s.perspective_point_y, c.eye_after.y);
  EXPECT_FLOAT_EQ(s.perspective_point_z, c.eye_after.z);
  EXPECT_EQ(s.focal_point_x, c.focal_after.x);
  EXPECT_EQ(s.focal_point_y, c.focal_after.y);
  EXPECT_EQ(s.focal_point_z, c.focal_after.z);
  EXPECT_EQ(s.saved_perspective_x, s.perspective_point_x);
  EXPECT_EQ(s.saved_perspective_y, s.perspective_point_y);
}

// The value each focal coordinate is expected to take in the two cases whose focal point starts at
// the origin.
constexpr float tiny = 0.0001f;

// The cases are: an eye straight above the focal point, where x and y become 0.0997 and 0.1; an
// eye on the x axis, where y and z become 0.0999 and 0.1; an eye on the focal point, where x and y
// become 4.985 (5 × 0.997) and 4.995 (5 × 0.999); and a general view, which stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Views, ViewFixups,
    testing::Values(FixupCase{{0, 0, 10}, {0, 0, 0}, {0.0997f, 0.1f, 10}, {tiny, tiny, tiny}},
                    FixupCase{{10, 0, 0}, {0, 0, 0}, {10, 0.0999f, 0.1f}, {tiny, tiny, tiny}},
                    FixupCase{{5, 5, 5}, {5, 5, 5}, {4.985f, 4.995f, 5}, {5, 5, 5}},
                    FixupCase{{3, 7, 11}, {1, 2, 4}, {3, 7, 11}, {1, 2, 4}}));

TEST(ViewFixupProducts, FormedInDoubleAndRoundedOnce) {
  TestBackend backend;
  Program program{backend};
  Store& s = program.store;
  s.perspective_point_x = 1.1f;
  s.perspective_point_y = 5;
  s.perspective_point_z = 2;
  s.focal_point_x = 1.1f;
  s.focal_point_y = 5;
  s.focal_point_z = 1;
  apply_view_fixups(s);
  EXPECT_EQ(s.perspective_point_x, static_cast<float>(0.997 * static_cast<double>(1.1f)));
  EXPECT_NE(s.perspective_point_x, 0.997f * 1.1f);
}

// "ZF" and "zf" give 1, "yz" gives 6, "1" gives 7 and "6" gives 12. Mixed case, padding, "7", "0"
// and the empty answer all give 0. The streamed quotes make a failing answer's spaces visible.
TEST(StoredViewAnswers, UpperOrLowerCaseExactly) {
  EXPECT_EQ(stored_view_for_answer("ZF"), 1);
  EXPECT_EQ(stored_view_for_answer("zf"), 1);
  EXPECT_EQ(stored_view_for_answer("yz"), 6);
  EXPECT_EQ(stored_view_for_answer("1"), 7);
  EXPECT_EQ(stored_view_for_answer("6"), 12);
  for (const char* none : {"Zf", " ZF", "ZF ", "7", "0", "", "zF"}) {
    EXPECT_EQ(stored_view_for_answer(none), 0) << '"' << none << '"';
  }
}

// Each test starts with the prompt flag set, preset_view_mode at 1 and two stored views that the
// answers can select.
class ViewSelection : public ViewTest {
 protected:
  void SetUp() override {
    s.startup_view_flag = "PROMPT";
    s.preset_view_mode = 1;
    // HighZ(full): eye 20 above its focal point (1, 2, 3); Perspective1: another view.
    s.highz_full_perspective_x = 0.5f;
    s.highz_full_perspective_y = 0.25f;
    s.highz_full_perspective_z = 20;
    s.highz_full_focal_x = 1;
    s.highz_full_focal_y = 2;
    s.highz_full_focal_z = 3;
    s.highz_full_magnification = 2;
    s.highz_full_pan_y = 7;
    s.highz_full_pan_x = -9;
    s.perspective1_perspective_x = 30;
    s.perspective1_perspective_y = 20;
    s.perspective1_perspective_z = 10;
    s.perspective1_focal_x = 1;
    s.perspective1_focal_y = 1;
    s.perspective1_focal_z = 2;
    s.perspective1_magnification = 3;
  }
  // Returns true only when each text row from `from` to `to`, inclusive, holds nothing but spaces.
  // An empty row also gives npos, so it counts as blank.
  bool panel_blank(int from, int to) {
    for (int row = from; row <= to; ++row) {
      if (program.screen.text_row(row).find_first_not_of(' ') != std::string::npos) return false;
    }
    return true;
  }
  void expect_eye(Vec3 eye, Vec3 focal) {
    EXPECT_EQ(s.perspective_point_x, eye.x);
    EXPECT_EQ(s.perspective_point_y, eye.y);
    EXPECT_EQ(s.perspective_point_z, eye.z);
    EXPECT_EQ(s.focal_point_x, focal.x);
    EXPECT_EQ(s.focal_point_y, focal.y);
    EXPECT_EQ(s.focal_point_z, focal.z);
  }
};

// With "AUTOMA" the view is taken without waiting for a key, and the flag goes back to "PROMPT".
// The stored 1.5 becomes a magnification of 15, the projected flag is cleared, z is saved and the
// origin focal point gets the fix-up value tiny.
TEST_F(ViewSelection, FirstViewIsTheSettingsDefaultWithoutAPrompt) {
  s.startup_view_flag = "AUTOMA";
  set_relative_view({0, 0, 10}, {0, 0, 0}, 1.5f);
  s.perspective_relative_flag = 0;
  s.reference_point_projected = 1;
  EXPECT_EQ(view_selection(program), Entry::view_transform);
  EXPECT_TRUE(prompts.waits.empty());
  EXPECT_EQ(s.startup_view_flag, "PROMPT");
  EXPECT_EQ(s.magnification, 15.0f);
  EXPECT_EQ(s.reference_point_projected, 0.0f);
  EXPECT_EQ(s.saved_perspective_z, 10.0f);
  EXPECT_EQ(s.focal_point_x, tiny);
}

// HighZ(full) holds its eye relative, so the result is focal plus stored: (1 + 0.5, 2 + 0.25, 3 +
// 20) = (1.5, 2.25, 23). Magnification 2 becomes 20, the pans are copied, and the answer is kept
// without its newline.
TEST_F(ViewSelection, StoredViewByItsLetters) {
  for (const char* answer : {"ZF\n", "zf\n"}) {
    backend.type_while_waiting(answer);
    EXPECT_EQ(view_selection(program), Entry::view_transform);
    expect_eye({1.5f, 2.25f, 23}, {1, 2, 3});
    EXPECT_EQ(s.magnification, 20.0f);
    EXPECT_EQ(s.screen_pan_y, 7.0f);
    EXPECT_EQ(s.screen_pan_x, -9.0f);
    EXPECT_EQ(s.preset_view_mode, 1.0f);
    EXPECT_EQ(s.view_number_answer, std::string(answer, 2));
  }
  EXPECT_TRUE(prompts.waited_at(111, "view number  ?"));
  EXPECT_FALSE(prompts.waited_at(120, "MAGNIFICATION?"));
  EXPECT_TRUE(panel_blank(108, 120));
}

// "1" picks Perspective1: (1 + 30, 1 + 20, 2 + 10) = (31, 21, 12), with magnification 3 becoming
// 30. The keys being used up shows that no further prompt was left waiting.
TEST_F(ViewSelection, StoredViewByItsNumber) {
  backend.type_while_waiting("1\n");
  view_selection(program);
  expect_eye({31, 21, 12}, {1, 1, 2});
  EXPECT_EQ(s.magnification, 30.0f);
  EXPECT_TRUE(backend.keys_used_up());
}

// The two answers fail the letter match, so seven typed answers follow: eye, focal point, then
// magnification 4, which becomes 40. preset_view_mode is cleared. The recorder is cleared on each
// pass so that waited_at sees one pass only.
TEST_F(ViewSelection, UnknownAnswerLeadsToTheTypedView) {
  for (const char* answer : {"Zf\n", " ZF\n"}) {
    s.preset_view_mode = 1;
    prompts.clear();
    backend.type_while_waiting(answer);
    backend.type_while_waiting("10\n25\n33\n1\n2\n3\n4\n");
    EXPECT_EQ(view_selection(program), Entry::view_transform);
    expect_eye({10, 25, 33}, {1, 2, 3});
    EXPECT_EQ(s.magnification, 40.0f);
    EXPECT_EQ(s.preset_view_mode, 0.0f);
    EXPECT_TRUE(backend.keys_used_up());
    EXPECT_TRUE(prompts.waited_at(111, "view number  ?"));
    EXPECT_TRUE(prompts.waited_at(110, "X  ?"));
    EXPECT_TRUE(prompts.waited_at(118, "Z  ?"));
    EXPECT_TRUE(prompts.waited_at(120, "MAGNIFICATION?"));
    EXPECT_TRUE(panel_blank(108, 120));
  }
}

// A preset_view_mode of 0 skips the view-number prompt. The eye (0, 0, 10) over an origin focal
// point goes through the same fix-up as the first FixupCase.
TEST_F(ViewSelection, TypedViewAfterCvWithFixups) {
  s.preset_view_mode = 0;
  s.screen_pan_x = 12;
  backend.type_while_waiting("0\n0\n10\n\n\n\n1\n");  // empty answers give 0
  EXPECT_EQ(view_selection(program), Entry::view_transform);
  EXPECT_FLOAT_EQ(s.perspective_point_x, 0.0997f);
  EXPECT_EQ(s.perspective_point_y, 0.1f);
  EXPECT_EQ(s.focal_point_z, tiny);
  EXPECT_EQ(s.magnification, 10.0f);
  EXPECT_EQ(s.screen_pan_x, 12.0f);  // pans are not asked
  EXPECT_FALSE(prompts.waited_at(111, "view number  ?"));
  EXPECT_TRUE(prompts.waited_at(111, "Y  ?"));
}

// Points 1, 201 and 401 start with working x at −5 and unclipped x at −6. With load_mode 1, only
// points 1 and 401 get world x back. Point 201 keeps −5, and the unclipped values are left alone.
TEST_F(ViewSelection, CoordinateRestorePutsWorldValuesBackByLoadMode) {
  for (int i : {1, 201, 401}) {
    set_point(i, {1, 2, 3});
    s.point_view_x[i] = -5;
    s.point_unclipped_x[i] = -6;
  }
  s.point_block_1_count = 1;
  s.point_block_2_count = 1;
  s.point_block_3_count = 1;
  s.load_mode = 1;
  backend.type_while_waiting("ZF\n");
  EXPECT_EQ(coordinate_restore(program), Entry::view_selection);
  EXPECT_EQ(s.point_view_x[1], 1.0f);
  EXPECT_EQ(s.point_view_x[401], 1.0f);
  EXPECT_EQ(s.point_view_x[201], -5.0f);
  EXPECT_EQ(s.point_unclipped_x[1], -6.0f);
}

}  // namespace
}  // namespace velmor::test
