// The quick rounding of single-precision line ends: half to even, as the library rounds.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/rounding.h"

namespace velmor {
namespace {

TEST(RoundSmallFloat, TiesToEvenAcrossTheWholeRange) {
  // Ties land on odd and even neighbours of both signs; 0.49999997f sits just below a half, and
  // the largest cases lie just under 2^22 = 4194304.
  const float cases[][2] = {{0.5f, 0},
                            {1.5f, 2},
                            {2.5f, 2},
                            {-0.5f, 0},
                            {-1.5f, -2},
                            {-2.5f, -2},
                            {0.49999997f, 0},
                            {1023.5f, 1024},
                            {-0.0f, 0},
                            {4194303.5f, 4194304},
                            {-4194302.5f, -4194302}};
  for (const auto& c : cases) EXPECT_EQ(round_small_float(c[0]), c[1]) << c[0];
  std::mt19937 random(22);
  std::uniform_real_distribution<float> any(-4194303.0f, 4194303.0f);
  for (int i = 0; i < 100000; ++i) {
    // Odd rounds take floor plus 0.5, so half the samples are exact ties; below 2^22 that sum is
    // held exactly by a float.
    const float v = i % 2 == 0 ? any(random) : std::floor(any(random)) + 0.5f;
    // Under the default rounding mode std::nearbyint rounds ties to even, so it is the reference.
    ASSERT_EQ(static_cast<float>(round_small_float(v)), std::nearbyint(v)) << v;
  }
}

}  // namespace
}  // namespace velmor
