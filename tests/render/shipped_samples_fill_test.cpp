// Every shipped sample rendered with H1 by the plain line-by-line fill and by the fill with its
// shortcuts, on one thread and in bands on several: the same screen and the same store.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/headless_session.h"
#include "support/same_as_plain.h"

namespace velmor {
namespace {

class ShippedSample : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedSample, TheShortcutsDrawWhatThePlainFillDraws) {
  const std::string sample = GetParam();
  const auto dash = sample.find('-');
  const std::string keys =
      "EN\nH1\n" + sample.substr(0, dash) + "\n" + sample.substr(dash + 1) + "\n";
  const test::FillOutcome plain = test::expect_same_as_plain([&](const FillMode& mode) {
    HeadlessSession s(VELMOR_SOURCE_DIR, keys, false, mode);
    EXPECT_EQ(s.run(), RunEnd::script_used_up);
    return test::outcome_of(s.program);
  });
  // The render drew planes: hatch and outline colours are on the screen.
  EXPECT_NE(std::count(plain.pixels.begin(), plain.pixels.end(), 255), 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, ShippedSample,
                         ::testing::Values("S-1", "S-2", "S-3", "AX-1", "AY-1", "AZ-1", "X8-1",
                                           "Y8-1", "Z8-1", "CX-1", "CY-1", "CZ-1", "MX-1", "MY-1",
                                           "MZ-1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           name.erase(name.find('-'), 1);
                           return name;
                         });

}  // namespace
}  // namespace velmor
