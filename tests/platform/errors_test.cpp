// The error box within one command: each error asked once, later raises of it going on as if
// answered Yes again; outside a command every raise is asked.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace velmor {
namespace {

struct RecordingBox : ErrorBox {
  bool ask_continue(int number, std::string_view) override {
    asked.push_back(number);
    return answer_yes;
  }
  std::vector<int> asked;
  bool answer_yes = true;
};

TEST(ErrorBox, WithinOneCommandEachErrorIsAskedOnce) {
  RecordingBox box;
  Errors errors;
  errors.box = &box;
  {
    const Command command(errors);
    for (int i = 0; i < 1000; ++i) errors.raise(9);
    errors.raise(5);
    errors.raise(9);
  }
  EXPECT_EQ(box.asked, (std::vector<int>{9, 5}));
  EXPECT_EQ(errors.errors_continued, 1002) << "every raise goes on as answered Yes";
  {
    const Command next(errors);
    errors.raise(9);
  }
  errors.raise(9);
  errors.raise(9);
  EXPECT_EQ(box.asked, (std::vector<int>{9, 5, 9, 9, 9}));
}

TEST(ErrorBox, ANoEndsTheProgramAndAnArmedPathStillTakesTheError) {
  RecordingBox box;
  box.answer_yes = false;
  Errors errors;
  errors.box = &box;
  const Command command(errors);
  EXPECT_THROW(errors.raise(5), ProgramEnd);
  EXPECT_THROW(errors.raise(5), ProgramEnd) << "a No is not remembered as a Yes";
  box.answer_yes = true;
  errors.raise(6);
  errors.error_handler_index = 1;
  EXPECT_THROW(errors.raise(6), RunTimeError);
  EXPECT_EQ(box.asked, (std::vector<int>{5, 5, 6}));
}

}  // namespace
}  // namespace velmor
