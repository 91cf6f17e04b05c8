// A screen on its own for the screen and text tests: errors answered Yes and recorded, frame
// ticks counted.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/screen.h"
#include "support/test_backend.h"

namespace velmor::testing {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() { errors.box = &backend; }

  const std::vector<int>& raised() const { return backend.boxes; }
  // Number of pixels of a colour inside an inclusive rectangle.
  int count(int colour, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += screen.pixel(x, y) == colour;
    return n;
  }

  test::TestBackend backend;
  Errors errors;
  Screen screen{errors, &backend};
};

}  // namespace velmor::testing
