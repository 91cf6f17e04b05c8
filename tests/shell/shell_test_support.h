// Shell entries driven one at a time on the shared test back end, with the panel recorded at
// each wait for a key.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/screen.h"
#include "program.h"
#include "support/prompt_recorder.h"
#include "support/screen_reading.h"
#include "support/test_backend.h"

namespace velmor::shell_test {

using test::padded;
using test::panel;

// Rows 110 and 111 as they stood at a wait: where the error paths show their message.
inline std::string message_rows(const test::prompt_record::PanelWait& wait) {
  return wait.shown(110) + "|" + wait.shown(111);
}

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() { p.screen.new_image(); }
  test::TestBackend backend;
  test::prompt_record::PromptRecorder prompts{backend};
  Program p{backend};
  Store& s = p.store;
};

}  // namespace velmor::shell_test
