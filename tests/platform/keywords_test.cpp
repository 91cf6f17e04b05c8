// Menu keywords and single-key commands: the two forms a keyword is accepted in.
#include "platform/keywords.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/keyboard.h"

namespace velmor {
namespace {

TEST(Keywords, OnlyAllUpperOrAllLowerCaseMatch) {
  struct Case {
    const char* typed;
    const char* keyword;
    bool matches;
  };
  const Case cases[] = {
      {"CLS", "CLS", true},   {"cls", "CLS", true}, {"Cls", "CLS", false}, {"cLS", "CLS", false},
      {"MPA", "MPA", true},   {"mpa", "MPA", true}, {"mPa", "MPA", false}, {"Fc", "FC", false},
      {"X8", "X8", true},     {"x8", "X8", true},   {"CL", "CLS", false},  {"CLS ", "CLS", false},
      {" cls", "CLS", false}, {"", "G", false},     {"g", "G", true},      {"GG", "G", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_keyword(c.typed, c.keyword), c.matches) << '"' << c.typed << "\" vs " << c.keyword;
  }
}

// An extended key is NUL and a letter: Down ("\0P") is no "P", Right ("\0M") no "M", Delete
// ("\0S") no "S", whatever case the letter has.
TEST(Keywords, AnExtendedKeyIsNoSingleLetterKeyword) {
  const std::pair<std::string, const char*> cases[] = {
      {keys::down, "P"}, {keys::right, "M"}, {keys::del, "S"}, {keys::extended('e'), "E"}};
  for (const auto& [key, letter] : cases) {
    EXPECT_FALSE(is_keyword(key, letter)) << letter;
    EXPECT_TRUE(is_keyword(key.substr(1), letter)) << letter;
  }
}

}  // namespace
}  // namespace velmor
