// The headless back end: one script key at a time, the end of the run when the program waits
// after the last key, a stop from outside, and the error box answered by flag.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"
#include "program.h"

namespace velmor {
namespace {

ScriptKeys script(std::string_view text) {
  return *parse_key_script(text);
}

TEST(HeadlessBackend, DeliversOneKeyOnlyIntoAnEmptyRing) {
  HeadlessBackend backend(script("ab"), false);
  KeyRing ring;
  backend.pump_keys(ring);
  backend.pump_keys(ring);
  EXPECT_EQ(ring.size(), 1u);
  EXPECT_EQ(ring.pop(), "a");
  backend.pump_keys(ring);
  EXPECT_EQ(ring.pop(), "b");
  EXPECT_TRUE(backend.script_used_up());
  backend.pump_keys(ring);
  EXPECT_EQ(ring.size(), 0u);
}

TEST(HeadlessBackend, WaitingAfterTheLastKeyEndsTheRun) {
  HeadlessBackend backend(script("Q"), false);
  Program program(backend);
  EXPECT_EQ(program.keyboard.wait_key(), "Q");
  EXPECT_FALSE(backend.ended_by_script());
  EXPECT_THROW(program.keyboard.wait_key(), ProgramEnd);
  EXPECT_TRUE(backend.ended_by_script());
  backend.add_keys(script("{esc}"));
  backend.start_run();
  EXPECT_FALSE(backend.ended_by_script());
  EXPECT_EQ(program.keyboard.wait_key(), keys::escape);
}

TEST(HeadlessBackend, AStopRequestEndsTheNextTickOrWait) {
  HeadlessBackend backend(script("abc"), false);
  Program program(backend);
  EXPECT_NO_THROW(backend.frame_tick(program.screen));
  backend.request_stop();
  EXPECT_THROW(backend.frame_tick(program.screen), ProgramEnd);
  EXPECT_THROW(backend.idle(program.screen), ProgramEnd);
  EXPECT_THROW(program.screen.draw_line(0, 0, 10, 10), ProgramEnd);
  EXPECT_THROW(program.keyboard.read_key(), ProgramEnd);  // a poll that never waits
  EXPECT_FALSE(backend.ended_by_script());
}

TEST(HeadlessBackend, ErrorBoxIsRecordedAndAnsweredByFlag) {
  HeadlessBackend yes(script(""), true);
  Program with_yes(yes);
  EXPECT_NO_THROW(with_yes.raise_error(9));
  EXPECT_NO_THROW(with_yes.raise_error(53));
  EXPECT_EQ(yes.boxes_shown(), 2);
  EXPECT_EQ(yes.last_boxes(),
            (std::deque<std::string>{"9 Subscript out of range", "53 File not found"}));
  EXPECT_EQ(with_yes.errors.errors_continued, 2);

  HeadlessBackend no(script(""), false);
  Program with_no(no);
  EXPECT_THROW(with_no.raise_error(62), ProgramEnd);
  EXPECT_EQ(no.last_boxes(), std::deque<std::string>{"62 Input past end of file"});
}

// A long run that answers many boxes keeps their count and only the last few texts.
TEST(HeadlessBackend, KeepsACountAndTheLastFewBoxes) {
  HeadlessBackend yes(script(""), true);
  Program program(yes);
  const int shown = 1000;
  for (int i = 0; i < shown; ++i) program.raise_error(i % 2 == 0 ? 5 : 9);
  EXPECT_EQ(yes.boxes_shown(), shown);
  ASSERT_EQ(yes.last_boxes().size(), HeadlessBackend::last_boxes_kept);
  EXPECT_EQ(yes.last_boxes().back(), "9 Subscript out of range");
  EXPECT_EQ(yes.last_boxes().front(), "5 Illegal function call");
}

}  // namespace
}  // namespace velmor
