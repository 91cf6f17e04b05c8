// The fill's shortcuts and bands under the shaded renderers: every pixel and every stored value
// as the plain line-by-line fill leaves them, on shipped samples and on full planes with grids.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/headless_session.h"
#include "model_store/store_dump.h"
#include "render/hatch_fill.h"
#include "render/shaded_renderers.h"
#include "render/shaded_worst_case.h"
#include "support/fill_mode_scope.h"
#include "support/test_backend.h"

namespace velmor::test {
namespace {

const HatchFillMode plain{false, 1, 0};
const HatchFillMode fast{true, 3, 0};  // bands on three threads even for small fills

struct Outcome {
  std::vector<uint8_t> pixels;
  std::string store;
};

Outcome outcome(const Program& p) {
  std::ostringstream out;
  dump_store(p.store, out);
  return {p.screen.pixels(), out.str()};
}

// The render keyword with the sample's reload, from the Enhance menu.
Outcome render_sample(const std::string& keys, const HatchFillMode& mode) {
  const FillModeScope scope(mode);
  HeadlessSession s(VELMOR_SOURCE_DIR, keys);
  s.run();
  return outcome(s.program);
}

struct SampleCase {
  const char* keyword;
  const char* type;
  const char* number;
};

class ShadedFastPath : public testing::TestWithParam<SampleCase> {};

TEST_P(ShadedFastPath, SameScreenAndStoreAsThePlainFill) {
  const SampleCase c = GetParam();
  const std::string keys = "EN\n" + std::string(c.keyword) + "\n" + c.type + "\n" + c.number + "\n";
  const Outcome a = render_sample(keys, plain);
  const Outcome b = render_sample(keys, fast);
  EXPECT_TRUE(a.pixels == b.pixels);
  EXPECT_EQ(a.store, b.store);
}

INSTANTIATE_TEST_SUITE_P(Samples, ShadedFastPath,
                         testing::Values(SampleCase{"P1", "MZ", "1"}, SampleCase{"P2", "S", "2"},
                                         SampleCase{"P3", "S", "3"}, SampleCase{"SP1", "S", "1"},
                                         SampleCase{"CP1", "CY", "1"}, SampleCase{"MP1", "MX", "1"},
                                         SampleCase{"P1", "S", "2"}, SampleCase{"P1", "X8", "1"},
                                         SampleCase{"MP1", "X8", "1"},
                                         SampleCase{"MP1", "MZ", "1"}),
                         [](const auto& info) {
                           return std::string(info.param.keyword) + info.param.type +
                                  info.param.number;
                         });

// A few of the worst case's planes: each covers the drawing area and has 100 grid lines each way.
TEST(ShadedFastPathFullPlanes, SameScreenAndStoreAsThePlainFill) {
  std::vector<Outcome> outcomes;
  for (const HatchFillMode& mode : {plain, fast}) {
    const FillModeScope scope(mode);
    TestBackend backend;
    Program p(backend);
    p.screen.new_image();
    p.screen.set_clip_rectangle(0, 0, 1360, 1020);
    build_full_planes(p.store, 8);
    render_p1(p);
    outcomes.push_back(outcome(p));
    EXPECT_TRUE(backend.boxes.empty());
  }
  EXPECT_TRUE(outcomes[0].pixels == outcomes[1].pixels);
  EXPECT_EQ(outcomes[0].store, outcomes[1].store);
}

}  // namespace
}  // namespace velmor::test
