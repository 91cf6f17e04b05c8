// Every shipped sample rendered with H1 by the plain line-by-line fill and by the fill with its
// shortcuts, on one thread and in bands on several: the same screen and the same store.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/headless_session.h"
#include "model_store/store_dump.h"
#include "render/hatch_fill.h"

namespace velmor {
namespace {

struct Rendered {
  std::vector<uint8_t> pixels;
  std::string store;
};

Rendered render(const std::string& keys, const HatchFillMode& mode) {
  const HatchFillMode before = hatch_fill_mode();
  set_hatch_fill_mode(mode);
  HeadlessSession s(VELMOR_SOURCE_DIR, keys);
  const RunEnd end = s.run();
  set_hatch_fill_mode(before);
  EXPECT_EQ(end, RunEnd::script_used_up);
  std::ostringstream store;
  dump_store(s.program.store, store);
  return {s.program.screen.pixels(), store.str()};
}

class ShippedSample : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedSample, TheShortcutsDrawWhatThePlainFillDraws) {
  const std::string sample = GetParam();
  const auto dash = sample.find('-');
  const std::string keys =
      "EN\nH1\n" + sample.substr(0, dash) + "\n" + sample.substr(dash + 1) + "\n";
  const Rendered plain = render(keys, {false, 1, 0});
  // The render drew planes: hatch and outline colours are on the screen.
  EXPECT_NE(std::count(plain.pixels.begin(), plain.pixels.end(), 255), 0);
  const HatchFillMode ways[] = {{true, 1, 0}, {true, 3, 0}};
  for (const HatchFillMode& mode : ways) {
    const Rendered fast = render(keys, mode);
    EXPECT_TRUE(fast.pixels == plain.pixels) << sample << " threads " << mode.threads;
    EXPECT_EQ(fast.store, plain.store) << sample << " threads " << mode.threads;
  }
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
