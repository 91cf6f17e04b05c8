// The fill's shortcuts and bands under the shaded renderers: every pixel and every stored value
// as the plain line-by-line fill leaves them, on shipped samples and on full planes with grids.
#include <gtest/gtest.h>

#include <string>

#include "app/headless_session.h"
#include "entry_functions.h"
#include "render/shaded_worst_case.h"
#include "support/same_as_plain.h"
#include "support/test_backend.h"

namespace velmor::test {
namespace {

struct SampleCase {
  const char* keyword;
  const char* type;
  const char* number;
};

class ShadedFastPath : public testing::TestWithParam<SampleCase> {};

TEST_P(ShadedFastPath, SameScreenAndStoreAsThePlainFill) {
  const SampleCase c = GetParam();
  const std::string keys = "EN\n" + std::string(c.keyword) + "\n" + c.type + "\n" + c.number + "\n";
  expect_same_as_plain(
      [&](const FillMode& mode) {
        HeadlessSession s(VELMOR_SOURCE_DIR, keys, false, mode);
        s.run();
        return outcome_of(s.program);
      },
      {shortcuts_in_bands});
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
  expect_same_as_plain(
      [](const FillMode& mode) {
        TestBackend backend;
        Program p(backend, mode);
        p.screen.new_image();
        p.screen.set_clip_rectangle(0, 0, 1360, 1020);
        build_full_planes(p.store, 8);
        render_p1(p);
        EXPECT_TRUE(backend.boxes.empty());
        return outcome_of(p);
      },
      {shortcuts_in_bands});
}

}  // namespace
}  // namespace velmor::test
