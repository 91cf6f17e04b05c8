// An error box that answers Yes and remembers every error it was shown, for tests that run
// code on a bare store without the program around it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace velmor::test {

class YesBox : public ErrorBox {
 public:
  bool ask_continue(int number, std::string_view) override {
    numbers.push_back(number);
    return true;
  }
  std::vector<int> numbers;
};

}  // namespace velmor::test
