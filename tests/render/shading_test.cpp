// Face lighting: the lit-face table with its odd codes, and the colour steps stored in the
// plane, refused when they would leave a colour the screen cannot draw.
#include "render/shading.h"

#include <vector>

#include "shaded_test_support.h"

namespace velmor::test {
namespace {

struct LitCase {
  float face, rotation, before, lit;
};

class LitFace : public ShadedTest, public testing::WithParamInterface<LitCase> {};

TEST_P(LitFace, RemapsSidesByRotationAndLeavesOddCodesAlone) {
  const LitCase c = GetParam();
  set_plane(5, {1, 2, 3, 4}, 10, c.face, c.rotation);
  s.plane_lit_face[5] = c.before;
  compute_lit_face(s, 5);
  EXPECT_EQ(s.plane_lit_face[5], c.lit);
}

INSTANTIATE_TEST_SUITE_P(Table, LitFace,
                         testing::Values(
                             // the sides: ((f - 1 - r) mod 4) + 1 with the remainder in 0..3
                             LitCase{1, 0, 0, 1}, LitCase{1, 1, 0, 4}, LitCase{1, 2, 0, 3},
                             LitCase{1, 3, 0, 2}, LitCase{2, 1, 0, 1}, LitCase{3, 1, 0, 2},
                             LitCase{4, 2, 0, 2}, LitCase{4, 3, 0, 1}, LitCase{2, 3, 0, 3},
                             // bottom and top keep their code whatever the rotation
                             LitCase{5, 9, 0, 5}, LitCase{6, 2, 3, 6}, LitCase{6, 2.5f, 0, 6},
                             // anything else leaves the lit face as it was
                             LitCase{2, 4, 0, 0}, LitCase{2, 4, 3, 3}, LitCase{0, 0, 4, 4},
                             LitCase{7, 0, 0, 0}, LitCase{2.5f, 1, 0, 0}, LitCase{3, 0.5f, 2, 2},
                             LitCase{1, -1, 0, 0}));

struct StepCase {
  float colour;
  float down, up;  // shade_down_face, shade_up_face; the plane lights as face 3
  bool apply_steps;
  float stored;
  std::vector<int> errors;
};

class ColourSteps : public ShadedTest, public testing::WithParamInterface<StepCase> {};

TEST_P(ColourSteps, StepsAreStoredOnlyWhenDrawable) {
  const StepCase c = GetParam();
  set_plane(5, {1, 2, 3, 4}, c.colour, 3, 0);
  s.shade_down_face = c.down;
  s.shade_up_face = c.up;
  light_plane(program, 5, c.apply_steps);
  EXPECT_EQ(s.plane_lit_face[5], 3.0f);
  EXPECT_EQ(s.plane_colour[5], c.stored);
  EXPECT_EQ(backend.boxes, c.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColourSteps,
    testing::Values(StepCase{10, 3, 4, true, 9, {}},      // darker face
                    StepCase{10, 4, 3, true, 11, {}},     // lighter face
                    StepCase{10, 1, 2, true, 10, {}},     // neither
                    StepCase{10, 3, 3, true, 10, {}},     // both: down and up again
                    StepCase{0, 3, 4, true, 0, {}},       // 0 made 1, then stepped down
                    StepCase{0, 4, 3, true, 2, {}},       // 0 made 1, then stepped up
                    StepCase{0, 1, 2, true, 1, {}},       // only the zero fix
                    StepCase{10, 3, 4, false, 10, {}},    // steps already applied
                    StepCase{0, 3, 4, false, 1, {}},      // the zero fix still holds
                    StepCase{255, 4, 3, true, 255, {5}},  // 256 refused: the table keeps 255
                    StepCase{254, 4, 3, true, 255, {}},
                    StepCase{-1, 3, 4, true, -1, {5}},  // -2 refused
                    StepCase{256, 3, 4, true, 255, {}}));

using Shading = ShadedTest;

TEST_F(Shading, RefusedStepAbandonsTheWorkOnAnArmedPath) {
  set_plane(5, {1, 2, 3, 4}, 255, 6, 0);
  s.shade_up_face = 6;
  program.errors.error_handler_index = 1;
  EXPECT_THROW(light_plane(program, 5, true), RunTimeError);
  EXPECT_EQ(s.plane_colour[5], 255.0f);
}

}  // namespace
}  // namespace velmor::test
