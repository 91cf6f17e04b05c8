// Key scripts as the tests and the driver write them.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"

namespace velmor {

// Failures show the keys as the keyboard delivers them.
void PrintTo(const ScriptKeys& keys, std::ostream* out) {
  *out << "{";
  for (size_t i = 0; i < keys.size(); ++i) {
    *out << (i == 0 ? "" : ", ") << ::testing::PrintToString(keys[i]);
  }
  *out << "}";
}

namespace {

using Keys = ScriptKeys;

struct ScriptCase {
  std::string script;
  Keys keys;
};

TEST(KeyScript, TranslatesCharactersNamesAndLineEnds) {
  const std::vector<ScriptCase> cases = {
      {"", {}},
      {"QT\n", {"Q", "T", keys::enter}},
      {"a\r\nb\rc", {"a", keys::enter, "b", keys::enter, "c"}},
      {"{{x}", {"{", "x", "}"}},
      {"{{{up}", {"{", keys::up}},
      {"{enter}{esc}{bs}{tab}", {keys::enter, keys::escape, keys::backspace, keys::tab}},
      {"{up}{down}{left}{right}",
       {std::string("\0H", 2), std::string("\0P", 2), std::string("\0K", 2),
        std::string("\0M", 2)}},
      {"{home}{end}{pgup}{pgdn}{ins}{del}",
       {std::string("\0G", 2), std::string("\0O", 2), std::string("\0I", 2), std::string("\0Q", 2),
        std::string("\0R", 2), std::string("\0S", 2)}},
      {"{f1}{F10}{Up}", {std::string("\0;", 2), std::string("\0D", 2), keys::up}},
      {"1.5,2 ", {"1", ".", "5", ",", "2", " "}},
      // A typed character 0 is a key of its own, not the start of an extended key.
      {std::string("a\0b\0", 4), {"a", std::string_view("\0", 1), "b", std::string_view("\0", 1)}},
      {std::string("\0{up}\0H", 7),
       {std::string_view("\0", 1), keys::up, std::string_view("\0", 1), "H"}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto keys = parse_key_script(c.script, &error);
    ASSERT_TRUE(keys.has_value()) << "script '" << c.script << "': " << error;
    EXPECT_EQ(*keys, c.keys) << "script '" << c.script << "'";
    // Each key comes back as the keyboard delivers it: 1 byte, or 2 for an extended key.
    for (size_t i = 0; i < keys->size(); ++i) EXPECT_EQ((*keys)[i], c.keys[i]);
  }
}

// The keys are held two bytes each: the ones that fit come back unchanged, appended lists keep
// their order, and anything else is refused rather than stored as another key.
TEST(KeyScript, HoldsEveryKeyTheKeyboardDelivers) {
  ScriptKeys held;
  std::vector<std::string> given;
  for (int c = 0; c < 256; ++c) given.emplace_back(1, static_cast<char>(c));
  for (int scan = 1; scan < 256; ++scan) given.push_back(keys::extended(static_cast<char>(scan)));
  for (const std::string& key : given) held.push_back(key);
  ScriptKeys twice = held;
  twice.append(held);
  ASSERT_EQ(twice.size(), 2 * given.size());
  for (size_t i = 0; i < twice.size(); ++i) {
    EXPECT_EQ(twice[i], given[i % given.size()]) << "key " << i;
  }
  for (const std::string_view bad : {std::string_view(), std::string_view("ab"),
                                     std::string_view("\0\0", 2), std::string_view("\0HH", 3)}) {
    EXPECT_THROW(held.push_back(bad), std::invalid_argument) << ::testing::PrintToString(bad);
  }
  EXPECT_EQ(held.size(), given.size());
}

TEST(KeyScript, RefusesUnknownAndUnclosedNamesWithAMessage) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"G{nope}", "nope"},     {"{f11}", "f11"}, {"{}", "{}"},
      {"ab{up", "not closed"}, {"{ up}", " up"},
  };
  for (const auto& [script, in_message] : cases) {
    std::string error;
    EXPECT_FALSE(parse_key_script(script, &error).has_value()) << script;
    EXPECT_NE(error.find(in_message), std::string::npos) << script << ": " << error;
  }
}

}  // namespace
}  // namespace velmor
