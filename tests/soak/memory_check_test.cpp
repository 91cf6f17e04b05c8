// The soak's judge of memory: a buffer that steps up once to its bound passes wherever the step
// lands in the run; memory that keeps growing fails, also when it sets in late or comes on top
// of such a step.
#include "memory_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmor::soak {
namespace {

constexpr Allowance heap_allowance{0.02, 1.0};  // the soak's own for the heap

// `count` samples of `level(t)`, t from 0 to 1 over the run, with a small wobble as commands
// come and go.
std::vector<double> series(size_t count, const std::function<double(double)>& level) {
  std::vector<double> samples;
  for (size_t i = 0; i < count; ++i) {
    const double wobble = 0.05 * static_cast<double>((i * 7) % 5) - 0.1;
    samples.push_back(level(static_cast<double>(i) / static_cast<double>(count - 1)) + wobble);
  }
  return samples;
}

struct Case {
  std::string name;
  std::function<double(double)> level;
  bool grows;
};

TEST(MemoryCheck, PassesOneStepToABoundAndFailsGrowthThatGoesOn) {
  std::vector<Case> cases = {
      {"flat", [](double) { return 2.0; }, false},
      {"steady leak of 3 MiB", [](double t) { return 2.0 + 3.0 * t; }, true},
      {"leak of 3 MiB in the second half",
       [](double t) { return t < 0.5 ? 2.0 : 2.0 + 6.0 * (t - 0.5); }, true},
      {"2 MiB step, then a leak of 3 MiB",
       [](double t) { return 2.0 + (t >= 0.3 ? 2.0 : 0.0) + 3.0 * t; }, true},
      {"two steps of 2 MiB",
       [](double t) { return 2.0 + (t >= 0.3 ? 2.0 : 0.0) + (t >= 0.8 ? 2.0 : 0.0); }, true},
      {"falls", [](double t) { return 5.0 - 3.0 * t; }, false},
  };
  // The step of the fill engine's buffer (2 MiB, far above the allowance), at every moment of
  // the run: on a segment's edge, within one, in the first or the last segment.
  for (int percent = 5; percent <= 99; percent += 2) {
    const double at = percent / 100.0;
    cases.push_back({"2 MiB step at " + std::to_string(percent) + " %",
                     [at](double t) { return t >= at ? 2.13 : 0.13; }, false});
    cases.push_back({"10 MiB step at " + std::to_string(percent) + " % on 40 MiB",
                     [at](double t) { return t >= at ? 50.0 : 40.0; }, false});
  }
  for (const size_t count : {size_t{20}, size_t{25}, size_t{160}, size_t{1200}}) {
    for (const Case& c : cases) {
      const MemoryJudgement j = judge_memory(series(count, c.level), heap_allowance);
      ASSERT_TRUE(j.judged) << c.name << ", " << count << " samples";
      EXPECT_EQ(j.grew, c.grows) << c.name << ", " << count << " samples: from " << j.first
                                 << " to " << j.last << " MiB, steepest rise " << j.steepest;
    }
  }
}

TEST(MemoryCheck, TooFewSamplesAreNotJudged) {
  const auto leak = [](double t) { return 2.0 + 30.0 * t; };
  EXPECT_FALSE(judge_memory(series(fewest_memory_samples - 1, leak), heap_allowance).judged);
  const MemoryJudgement j = judge_memory(series(fewest_memory_samples, leak), heap_allowance);
  EXPECT_TRUE(j.judged);
  EXPECT_TRUE(j.grew);
}

}  // namespace
}  // namespace velmor::soak
