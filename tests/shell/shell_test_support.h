// Shell entries driven one at a time on the shared test back end, with the panel's text as
// it stood at each wait for a key.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "program.h"
#include "support/screen_reading.h"
#include "support/test_backend.h"

namespace velmor::shell_test {

using test::padded;
using test::panel;

// Panel text (columns 172..201) of rows 110 and 111: where the error paths show their message.
inline std::string panel_rows(const Screen& screen) {
  return panel(screen, 110) + "|" + panel(screen, 111);
}

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    p.screen.new_image();
    backend.on_wait = [this](const Screen& screen) { waits.push_back(panel_rows(screen)); };
  }
  test::TestBackend backend;
  std::vector<std::string> waits;  // panel_rows at each wait for a key
  Program p{backend};
  Store& s = p.store;
};

}  // namespace velmor::shell_test
