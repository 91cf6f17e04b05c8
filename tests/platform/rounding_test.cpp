// Float-to-integer conversion: ties to even, and nothing outside the range (NaN, infinities,
// huge values) ever reaches the integer cast.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/rounding.h"

namespace velmor {
namespace {

// The value, the inclusive bounds lo..hi, and the expected result, empty where the value must be
// refused.
struct Case {
  double value;
  int64_t lo, hi;
  std::optional<int64_t> expected;
};

TEST(RoundToInt, TiesToEvenAndRangesChecked) {
  const double inf = std::numeric_limits<double>::infinity();
  // The range is checked after rounding: 10.5 rounds to even 10 and passes 0..10, while 10.6
  // becomes 11 and fails; -0.5 gives 0 but -0.6 gives -1, and 1001.5 gives 1002.
  const Case cases[] = {
      {2.5, 0, 10, 2},
      {3.5, 0, 10, 4},
      {-2.5, -10, 10, -2},
      {0.5, 0, 10, 0},
      {1.5, 0, 10, 2},
      {2.4999999, 0, 10, 2},
      {7.0, 0, 10, 7},
      {10.0, 0, 10, 10},
      {10.5, 0, 10, 10},
      {10.6, 0, 10, {}},
      {-0.5, 0, 10, 0},
      {-0.6, 0, 10, {}},
      {1001.5, 0, 1001, {}},
      {1e30, 0, 1001, {}},
      {-1e30, 0, 1001, {}},
      {NAN, 0, 1001, {}},
      {inf, 0, 1001, {}},
      {-inf, -5, 5, {}},
      {999.5, -32768, 32767, 1000},
      {999.4, -32768, 32767, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(round_to_int(c.value, c.lo, c.hi), c.expected);
  }
}

// Ties move away from zero here, so -2.5 gives -3 where round_to_int would give -2.
TEST(RoundHalfAway, TiesAwayFromZero) {
  EXPECT_EQ(round_half_away(0.5), 1);
  EXPECT_EQ(round_half_away(1.5), 2);
  EXPECT_EQ(round_half_away(-0.5), -1);
  EXPECT_EQ(round_half_away(-2.5), -3);
  EXPECT_EQ(round_half_away(2.4), 2);
}

}  // namespace
}  // namespace velmor
