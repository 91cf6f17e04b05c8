// The six shaded renderers called directly on planes placed in front of the eye: where each
// ends, what it stores in the planes, the order in which it paints them, and the entries the
// depth sort leaves without a plane.
#include <vector>

#include "entry_functions.h"
#include "shaded_test_support.h"

namespace velmor::test {
namespace {

using EntryFunction = Entry (*)(Program&);

// Planes as squares of half-size 10, each 20 farther from the eye than the one before, all
// overlapping on the screen around the centre.
class ShadedRenderers : public ShadedTest {
 protected:
  // Corners from point first_point on, four a plane.
  void stack_planes(int first_slot, int count, float colour = 10, float x0 = 0,
                    int first_point = 1) {
    for (int k = 0; k < count; ++k) {
      square_plane(first_slot + k, first_point + 4 * k, 10, colour, x0 - 20.0f * k);
    }
  }
  int centre_pixel() const { return program.screen.pixel(680, 510); }
  float colour(int plane) { return s.plane_colour[plane]; }
};

struct EndCase {
  EntryFunction renderer;
  float macro_state;
  float sa_pass, ca_pass, mpa_pass;
  Entry end;
};

class RendererEnds : public ShadedRenderers, public testing::WithParamInterface<EndCase> {};

// Without planes nothing is drawn and group 1's colour stays the draw colour.
TEST_P(RendererEnds, EndAtTheEditorMacroRunnerOrEnhanceEntry) {
  const EndCase c = GetParam();
  s.macro_state = c.macro_state;
  s.sa_pass_flag = c.sa_pass;
  s.ca_pass_flag = c.ca_pass;
  s.mpa_pass_flag = c.mpa_pass;
  s.group1_colour = 77;
  EXPECT_EQ(c.renderer(program), c.end);
  EXPECT_EQ(program.screen.draw_colour(), 77);
  EXPECT_EQ(count_pixels(0), 1361 * 1021);
}

constexpr float running = MacroState::render_running;

INSTANTIATE_TEST_SUITE_P(
    Table, RendererEnds,
    testing::Values(EndCase{render_p1, 0, 0, 0, 0, Entry::enhance_entry},
                    EndCase{render_p2, running, 0, 0, 0, Entry::macro_runner},
                    EndCase{render_p3, MacroState::render_pending, 1, 1, 1, Entry::enhance_entry},
                    EndCase{render_sp1, running, 1, 0, 0, Entry::redraw_pass_return_sp1},
                    EndCase{render_sp1, running, 0, 1, 1, Entry::macro_runner},
                    EndCase{render_sp1, 0, 0, 1, 1, Entry::enhance_entry},
                    EndCase{render_cp1, running, 0, 1, 0, Entry::redraw_pass_return_cp1},
                    EndCase{render_cp1, running, 1, 0, 1, Entry::macro_runner},
                    EndCase{render_mp1, 0, 0, 0, 1, Entry::redraw_pass_return_mp1},
                    EndCase{render_mp1, 0, 1, 1, 0, Entry::enhance_entry}));

// The lit faces of a box's six faces with LIGHTDARK 3, 4: P1 steps faces 3 and 4 at every
// render, SP1 only while the editor's first pass has not applied them.
TEST_F(ShadedRenderers, StepsTheDarkAndLightFacesInTheTable) {
  s.shade_down_face = 3;
  s.shade_up_face = 4;
  stack_planes(1, 6);
  for (int f = 1; f <= 6; ++f) s.plane_face_code[f] = static_cast<float>(f);
  s.plane_colour[6] = 0;

  render_p1(program);
  EXPECT_EQ((std::vector<float>{colour(1), colour(2), colour(3), colour(4), colour(5), colour(6)}),
            (std::vector<float>{10, 10, 9, 11, 10, 1}));
  for (int f = 1; f <= 6; ++f) EXPECT_EQ(s.plane_lit_face[f], static_cast<float>(f));
  EXPECT_EQ(centre_pixel(), 10);  // plane 1, the nearest, painted last
  EXPECT_EQ(s.fill_line_count, 1800.0f);

  render_p1(program);  // a render on the rendered model steps again
  EXPECT_EQ(colour(3), 8.0f);
  EXPECT_EQ(colour(4), 12.0f);

  s.sa_shading_applied = Flag::on;
  s.plane_colour[6] = 0;
  render_sp1(program);
  EXPECT_EQ(colour(3), 8.0f);
  EXPECT_EQ(colour(4), 12.0f);
  EXPECT_EQ(colour(6), 1.0f);  // the zero fix holds in every pass
  s.sa_shading_applied = Flag::off;
  render_sp1(program);
  EXPECT_EQ(colour(3), 7.0f);
  EXPECT_EQ(colour(4), 13.0f);
}

// The grid lines of a plane come right after its own fill, in its colour + 1, and a nearer
// plane's fill covers them.
TEST_F(ShadedRenderers, GridLinesLieOverTheirPlaneAndUnderNearerOnes) {
  stack_planes(1, 2, 20);
  s.grid_count_a[2] = 4;  // plane 2 lies behind plane 1 and shows around it
  s.grid_count_a[1] = 0;
  square_plane(2, 5, 30, 40, -20);
  render_p1(program);
  const float behind = -20;
  EXPECT_EQ(pixel_at(Vec3{behind, 15, 20}), 41);  // line k = 3 of plane 2, y = 15
  EXPECT_EQ(pixel_at(Vec3{behind, 22, 20}), 40);  // between the lines
  EXPECT_EQ(pixel_at(Vec3{behind, 0, 0}), 20);    // covered by plane 1
  EXPECT_EQ(s.pen_colour, 41.0f);
}

// Which renderer places a plane whose corners lie within 0.5 of the eye (mean and farthest
// distance 0.5, nearest 0.5): P1 does, P2 does (start value 0.1), P3 does not (start 1); a
// plane at 0.05 only P1 places.
struct NearCase {
  EntryFunction renderer;
  float distance;
  bool drawn;
};

class NearPlanes : public ShadedRenderers, public testing::WithParamInterface<NearCase> {};

TEST_P(NearPlanes, StartValuesDecideWhatIsPlaced) {
  const NearCase c = GetParam();
  const float d = c.distance;
  // Four corners at distance d from the eye, on its far side; their stored screen positions
  // span a square around the centre.
  const float at[4][2] = {{600, 430}, {760, 430}, {600, 590}, {760, 590}};
  for (int i = 1; i <= 4; ++i) {
    set_point(i, {100 - d, 0, 0});
    s.point_screen_x[i] = at[i - 1][0];
    s.point_screen_y[i] = at[i - 1][1];
  }
  set_plane(1, {1, 2, 3, 4}, 30);
  c.renderer(program);
  EXPECT_EQ(centre_pixel() == 30, c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NearPlanes,
    testing::Values(NearCase{render_p1, 0.5f, true}, NearCase{render_p2, 0.5f, true},
                    NearCase{render_p3, 0.5f, false}, NearCase{render_p1, 0.05f, true},
                    NearCase{render_p2, 0.05f, false}, NearCase{render_sp1, 0.05f, true}));

// The ramp counts the planes painted, farthest first, from depth_ramp_start - 1 down, never
// below 1; a ramp colour the screen cannot take is refused before it is stored.
struct RampCase {
  float start;
  std::vector<float> nearest_first;
  std::vector<int> errors;
};

class DepthRamp : public ShadedRenderers, public testing::WithParamInterface<RampCase> {};

TEST_P(DepthRamp, ColoursFollowThePaintingOrder) {
  const RampCase c = GetParam();
  stack_planes(1, 5, 7);
  s.depth_ramp_start = c.start;
  EXPECT_EQ(render_cp1(program), Entry::enhance_entry);
  std::vector<float> stored;
  for (int k = 1; k <= 5; ++k) stored.push_back(colour(k));
  EXPECT_EQ(stored, c.nearest_first);
  EXPECT_EQ(backend.boxes, c.errors);
  EXPECT_EQ(s.fill_line_count, 900.0f);
  EXPECT_EQ(centre_pixel(), static_cast<int>(c.nearest_first[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DepthRamp,
    testing::Values(RampCase{40, {35, 36, 37, 38, 39}, {}}, RampCase{3, {1, 1, 1, 1, 2}, {}},
                    RampCase{0, {1, 1, 1, 1, 1}, {}},
                    // 257 and 256 are refused: the two farthest planes keep their colour 7
                    RampCase{258, {253, 254, 255, 7, 7}, {5, 5}}));

// An entry the sort leaves without a plane (plane 2 lies farther than any key the ascending
// sort admits) draws nothing: it steps no colour and takes no ramp colour, whatever plane its
// entry named before.
TEST_F(ShadedRenderers, AnEntryWithoutAPlaneStepsAndRampsNothing) {
  stack_planes(1, 1);
  s.plane_face_code[1] = 6;
  s.shade_up_face = 6;
  set_point(5, {-2000000, 0, 0});
  for (int i = 6; i <= 8; ++i) set_point(i, {-2000000, 1, static_cast<float>(i)});
  set_plane(2, {5, 6, 7, 8}, 3);
  s.draw_order[2] = 1;  // left by an earlier render

  render_p1(program);
  EXPECT_EQ(colour(1), 11.0f);
  EXPECT_EQ(colour(2), 3.0f);

  s.depth_ramp_start = 40;
  render_cp1(program);
  EXPECT_EQ(colour(1), 39.0f);
  EXPECT_EQ(colour(2), 3.0f);
}

// MP1 paints its boxes (slots 1-598, lit) and then its strips (601-798, ramp): a strip is
// painted over a box even when the box is nearer.
TEST_F(ShadedRenderers, Mp1PaintsTheStripsAfterTheBoxes) {
  s.shade_up_face = 6;
  stack_planes(1, 2, 20);  // boxes at x = 0 and -20, the nearest of all
  stack_planes(601, 3, 5, -100, 101);
  square_plane(799, 201, 10, 60, 50);  // outside both ranges
  square_plane(600, 205, 10, 61, 50);
  s.depth_ramp_start = 50;
  EXPECT_EQ(render_mp1(program), Entry::enhance_entry);
  EXPECT_TRUE(backend.boxes.empty());
  EXPECT_EQ(centre_pixel(), 47);  // the nearest strip, the last of the ramp
  EXPECT_EQ((std::vector<float>{colour(1), colour(2), colour(601), colour(602), colour(603),
                                colour(600), colour(799)}),
            (std::vector<float>{21, 21, 47, 48, 49, 61, 60}));

  // In the editor's later passes the boxes keep their stepped colour; the ramp is redone.
  s.mpa_shading_applied = Flag::on;
  s.mpa_pass_flag = Flag::on;
  EXPECT_EQ(render_mp1(program), Entry::redraw_pass_return_mp1);
  EXPECT_EQ(colour(1), 21.0f);
  EXPECT_EQ(colour(601), 47.0f);

  // P1 sorts slots 1-798 together: slot 600, the nearest, is painted last; 799 never.
  render_p1(program);
  EXPECT_EQ(centre_pixel(), 62);
  EXPECT_EQ(colour(799), 60.0f);
}

}  // namespace
}  // namespace velmor::test
