// H1, H2 and H3 in the running program: "EN", the render keyword, a type and a number on the
// render fixture (a box above a floor plane), and the error path of a plane whose corner lies
// outside the point table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/headless_session.h"
#include "entry_functions.h"
#include "render/depth_order.h"
#include "render_test_support.h"

namespace velmor::render_test {
namespace {

const char* const fixture = VELMOR_FIXTURES_DIR "/render";

std::string panel(const HeadlessSession& s, int row) {
  return s.program.screen.text_row(row).substr(171, 30);
}

std::vector<uint8_t> drawing_area(const HeadlessSession& s) {
  std::vector<uint8_t> out;
  for (int y = 0; y <= 1020; ++y) {
    for (int x = 0; x <= 1360; ++x) out.push_back(s.program.screen.pixel(x, y));
  }
  return out;
}

// The plane slots of the fixture's model: the floor and the box's six faces.
const std::vector<int> fixture_planes = {1, 201, 202, 203, 204, 205, 206};

// Distance from the eye to a corner, in double precision, independently of the renderer.
double corner_distance(const Store& s, float corner) {
  const int i = static_cast<int>(corner);
  const double dx = s.perspective_point_x - s.point_view_x.raw(i);
  const double dy = s.perspective_point_y - s.point_view_y.raw(i);
  const double dz = s.perspective_point_z - s.point_view_z.raw(i);
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

std::vector<double> corner_distances(const Store& s, int plane) {
  return {corner_distance(s, s.plane_corner_1.raw(plane)),
          corner_distance(s, s.plane_corner_2.raw(plane)),
          corner_distance(s, s.plane_corner_3.raw(plane)),
          corner_distance(s, s.plane_corner_4.raw(plane))};
}

struct HatchedCase {
  const char* keyword;
  DepthSort sort;
  double (*key)(const std::vector<double>&);
  double tie_slack;  // how far a tie-break may put a farther plane after a nearer one
};

double nearest(const std::vector<double>& d) {
  return *std::min_element(d.begin(), d.end());
}
double farthest(const std::vector<double>& d) {
  return *std::max_element(d.begin(), d.end());
}
double mean(const std::vector<double>& d) {
  return (d[0] + d[1] + d[2] + d[3]) / 4;
}

class HatchedRenderer : public ::testing::TestWithParam<HatchedCase> {};

TEST_P(HatchedRenderer, PaintsEveryPlaneFarthestFirstAndChangesNoModelData) {
  const HatchedCase& c = GetParam();
  HeadlessSession loaded(fixture, "EN\nG\nS\n1\n");
  ASSERT_EQ(loaded.run(), RunEnd::script_used_up);
  HeadlessSession s(fixture, std::string("EN\n") + c.keyword + "\nS\n1\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  const Store& st = s.program.store;
  EXPECT_EQ(panel(s, 60), "Enhance menu                  ");
  EXPECT_EQ(st.render_mode, RenderMode::none);
  EXPECT_EQ(st.fill_line_count, 1800);
  EXPECT_EQ(s.program.screen.draw_colour(), 255);

  // The model is as loaded: colours and corners untouched.
  for (int plane = 0; plane <= 801; ++plane) {
    EXPECT_EQ(st.plane_colour.raw(plane), loaded.program.store.plane_colour.raw(plane));
    EXPECT_EQ(st.plane_corner_2.raw(plane), loaded.program.store.plane_corner_2.raw(plane));
  }

  // Every plane is painted once, and the keys fall along the painting order.
  std::vector<int> entries = fixture_planes;
  if (c.sort.direction == SortDirection::ascending) std::reverse(entries.begin(), entries.end());
  std::vector<int> painted;
  for (int k : entries) painted.push_back(static_cast<int>(st.draw_order.raw(k)));
  std::vector<int> sorted = painted;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, fixture_planes);
  for (size_t i = 1; i < painted.size(); ++i) {
    EXPECT_LE(c.key(corner_distances(st, painted[i])),
              c.key(corner_distances(st, painted[i - 1])) + c.tie_slack)
        << "plane " << painted[i] << " after " << painted[i - 1];
  }

  // The plane painted last lies on top: its outline in 251 and its middle in 255.
  const int last = painted.back();
  const std::array<float, 4> corners = {st.plane_corner_1.raw(last), st.plane_corner_2.raw(last),
                                        st.plane_corner_3.raw(last), st.plane_corner_4.raw(last)};
  double mx = 0, my = 0;
  for (float corner : corners) {
    const int i = static_cast<int>(corner);
    mx += st.point_screen_x.raw(i) / 4;
    my += st.point_screen_y.raw(i) / 4;
    EXPECT_EQ(s.program.screen.pixel(static_cast<int>(std::nearbyint(st.point_screen_x.raw(i))),
                                     static_cast<int>(std::nearbyint(st.point_screen_y.raw(i)))),
              251);
  }
  EXPECT_EQ(s.program.screen.pixel(static_cast<int>(mx), static_cast<int>(my)), 255);
  EXPECT_NE(drawing_area(s), drawing_area(loaded));

  // Run again on the same screen positions: the same picture over itself.
  const auto picture = drawing_area(s);
  const Entry renderer = std::string(c.keyword) == "H1"   ? Entry::render_h1
                         : std::string(c.keyword) == "H2" ? Entry::render_h2
                                                          : Entry::render_h3;
  ASSERT_EQ(s.run(renderer), RunEnd::script_used_up);
  EXPECT_EQ(drawing_area(s), picture);
}

INSTANTIATE_TEST_SUITE_P(Renderers, HatchedRenderer,
                         ::testing::Values(HatchedCase{"H1", depth_sorts::h1, nearest, 0.1},
                                           HatchedCase{"H2", depth_sorts::h2, farthest, 0.1},
                                           HatchedCase{"H3", depth_sorts::h3, mean, 1e-4}),
                         [](const ::testing::TestParamInfo<HatchedCase>& info) {
                           return info.param.keyword;
                         });

using HatchedRendererEnd = RenderTest;

TEST_F(HatchedRendererEnd, AMacroWaitingForItsRenderIsResumedOtherwiseTheEnhanceEntry) {
  for (Entry (*renderer)(Program&) : {render_h1, render_h2, render_h3}) {
    s.macro_state = MacroState::render_running;
    EXPECT_EQ(renderer(p), Entry::macro_runner);
    EXPECT_EQ(s.macro_state, MacroState::render_running);
    s.macro_state = MacroState::idle;
    EXPECT_EQ(renderer(p), Entry::enhance_entry);
  }
}

TEST_F(HatchedRendererEnd, AnErrorBoxAnsweredYesEndsTheRender) {
  set_corners(1, {1, 2, 3, 1500});
  backend.answer_yes = true;
  EXPECT_EQ(render_h3(p), Entry::enhance_entry);
  EXPECT_EQ(backend.boxes, std::vector<int>{9});
  EXPECT_EQ(s.fill_line_count, 0) << "the render stopped before its fills";
}

TEST(HatchedRendererScenario, AModelWithoutPlanesDrawsNothing) {
  const char* const shell = VELMOR_FIXTURES_DIR "/shell";
  HeadlessSession loaded(shell, "EN\nG\nS\n1\n");
  ASSERT_EQ(loaded.run(), RunEnd::script_used_up);
  HeadlessSession s(shell, "EN\nh2\ns\n1\n");
  ASSERT_EQ(s.run(), RunEnd::script_used_up);
  EXPECT_EQ(drawing_area(s), drawing_area(loaded));
  EXPECT_EQ(panel(s, 60), "Enhance menu                  ");
}

// A plane naming point 2000: the sort raises error 9, the loader's path shows its message and
// redraws plain, asking for a view. The typed view must be taken in world terms, as "CV" takes
// it: the picture is the one "CV" draws with the same answers, the model not moved twice.
TEST(HatchedRendererScenario, AnErrorInTheRenderRedrawsWithTheTypedViewInWorldTerms) {
  const std::string view = "150\n-250\n300\n30\n30\n0\n1\n";
  HeadlessSession failed(fixture, "EN\nH1\nS\n2\n");
  ASSERT_EQ(failed.run(), RunEnd::script_used_up);
  EXPECT_EQ(panel(failed, 110).substr(0, 22), "subscript out of range");
  EXPECT_EQ(panel(failed, 111).substr(0, 14), "press spacebar");
  failed.add_keys(" " + view);
  ASSERT_EQ(failed.run(Entry::error_path), RunEnd::script_used_up);
  EXPECT_TRUE(failed.backend.boxes_shown() == 0);
  EXPECT_EQ(panel(failed, 90), "Main menu                     ");

  HeadlessSession typed(fixture, "EN\nG\nS\n2\nCV\n" + view);
  // The Enhance reload ends at the Enhance menu; "CV" there reloads, so go through the Main
  // menu's "CV" instead, which only asks for the view.
  typed.run();
  typed.add_keys("CV\n" + view);
  ASSERT_EQ(typed.run(Entry::main_menu_return), RunEnd::script_used_up);
  EXPECT_EQ(panel(typed, 90), "Main menu                     ");

  const Store& a = failed.program.store;
  const Store& b = typed.program.store;
  EXPECT_EQ(a.perspective_point_x, b.perspective_point_x);
  EXPECT_EQ(a.perspective_point_z, b.perspective_point_z);
  for (int i = 1; i <= 210; ++i) {
    EXPECT_EQ(a.point_view_x.raw(i), b.point_view_x.raw(i)) << i;
    EXPECT_EQ(a.point_screen_y.raw(i), b.point_screen_y.raw(i)) << i;
  }
  EXPECT_EQ(drawing_area(failed), drawing_area(typed));
}

}  // namespace
}  // namespace velmor::render_test
