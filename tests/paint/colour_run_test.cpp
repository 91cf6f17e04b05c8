// The colour run of the range hatching and the decoration section A: where it starts, how it
// steps and clamps, and which fills it leaves out as repeats.
#include "paint/colour_run.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_program.h"

namespace velmor::test {
namespace {

class ColourRunTest : public testing::Test {
 protected:
  TestProgram t;
  Screen& screen = t.p().screen;
};

struct StepCase {
  float start, step;
  std::vector<float> colours;  // the running colour after each step
  std::vector<int> current;    // the current colour after each step
  std::vector<int> errors;     // error boxes shown
};

TEST_F(ColourRunTest, StartsNextToTheStartColourAndStepsWithoutRestingOn0Or256) {
  const StepCase cases[] = {
      // The first plane gets start - 1 + step rising, start + 1 + step falling, start for 0.
      {200, 1, {200, 201, 202}, {200, 201, 202}, {}},
      {200, -1, {200, 199, 198}, {200, 199, 198}, {}},
      {200, 0, {200, 200, 200}, {200, 200, 200}, {}},
      {200, 2, {201, 203, 205}, {201, 203, 205}, {}},
      {200, -2, {199, 197, 195}, {199, 197, 195}, {}},
      // Exactly 256 becomes 255 and exactly 0 becomes 1, on the first plane too.
      {254, 1, {254, 255, 255, 255}, {254, 255, 255, 255}, {}},
      {2, -1, {2, 1, 1, 1}, {2, 1, 1, 1}, {}},
      {0, 1, {1, 2}, {1, 2}, {}},
      {256, 0, {255, 255}, {255, 255}, {}},
      // Nothing else is clamped: a colour stepped past 0 or 256 is refused, the current stays.
      {250, 2, {251, 253, 255, 257}, {251, 253, 255, 255}, {5}},
      {5, -2, {4, 2, 1, -1}, {4, 2, 1, 1}, {5}},
      // The running colour keeps its fraction; only the current colour is rounded (half to
      // even), and 0.5 is not lifted to 1.
      {3, 0.5f, {2.5f, 3, 3.5f}, {2, 3, 4}, {}},
      {1, -0.5f, {1.5f, 1, 0.5f, 1, 0.5f}, {2, 1, 0, 1, 0}, {}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << " step " << c.step);
    t.backend.boxes.clear();
    screen.set_draw_colour(77);
    float colour = c.start;
    ColourRun run(colour, c.step);
    std::vector<float> colours;
    std::vector<int> current;
    for (size_t i = 0; i < c.colours.size(); ++i) {
      run.step(screen);
      colours.push_back(colour);
      current.push_back(screen.draw_colour());
    }
    EXPECT_EQ(colours, c.colours);
    EXPECT_EQ(current, c.current);
    EXPECT_EQ(t.backend.boxes, c.errors);
  }
}

struct RepeatCase {
  const char* what;
  float start, step;
  std::vector<FillCorners> fills;  // one per plane, each after its colour step
  std::vector<bool> drawn;
};

TEST_F(ColourRunTest, LeavesOutAFillThatRepeatsTheLastOneInTheSameCurrentColour) {
  const FillCorners a{1, 2, 3, 4}, b{5, 6, 7, 8}, a_turned{1, 3, 2, 4};
  const RepeatCase cases[] = {
      {"one colour: only the fill right before counts",
       9,
       0,
       {a, a, b, a, a},
       {true, false, true, true, false}},
      {"a new colour every plane", 9, 1, {a, a, a}, {true, true, true}},
      {"the corners in another order", 9, 0, {a, a_turned, a}, {true, true, true}},
      // 9.25, 9.5, 9.75 and 10 are made current as 9, 10, 10 and 10.
      {"the current colour decides, not the running one",
       10,
       0.25f,
       {a, a, a, a},
       {true, true, false, false}},
      // 254, then 259 is refused and 254 stays current.
      {"a refused colour leaves the last one current", 250, 5, {a, a}, {true, false}},
  };
  for (const RepeatCase& c : cases) {
    SCOPED_TRACE(c.what);
    float colour = c.start;
    ColourRun run(colour, c.step);
    std::vector<bool> drawn;
    for (const FillCorners& corners : c.fills) {
      run.step(screen);
      drawn.push_back(run.fill_is_new(corners));
    }
    EXPECT_EQ(drawn, c.drawn);
  }
}

}  // namespace
}  // namespace velmor::test
