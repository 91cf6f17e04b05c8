// The text form of numbers on the panel.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/screen.h"

namespace velmor {
namespace {

TEST(NumberToText, SevenSignificantDigitsInFixedOrExponentForm) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {100.0f, " 100"},
      {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"},
      {1e-9f, " 1E-09"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {1.0f, " 1"},
      {-3.0f, "-3"},
      {12.5f, " 12.5"},
      {0.1f, " .1"},  // the float is 0.100000001...: seven digits drop the tail
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      {123456.7f, " 123456.7"},
      {1e6f, " 1000000"},
      {1e7f, " 1E+07"},
      {9999999.0f, " 9999999"},
      {1234567.5f, " 1234568"},  // a tie of the exact value, rounded to even
      {1e-7f, " .0000001"},      // the last fixed form: e - d = -8
      {1e-8f, " 1E-08"},
      {-1.5e-5f, "-.000015"},
      {0.01234567f, " 1.234567E-02"},
      {0.0123456f, " .0123456"},
      {3.4028235e38f, " 3.402823E+38"},
      {1.4e-45f, " 1.401298E-45"},
      {-2.5e20f, "-2.5E+20"},
  };
  for (const Case& c : cases) EXPECT_EQ(number_to_text(c.value), c.text) << c.value;
}

TEST(NumberToText, NonFiniteValuesPrintAsWords) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(number_to_text(inf), " Inf");
  EXPECT_EQ(number_to_text(-inf), "-Inf");
  EXPECT_EQ(number_to_text(std::numeric_limits<float>::quiet_NaN()), " NaN");
}

}  // namespace
}  // namespace velmor
