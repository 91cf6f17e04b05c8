// Key scripts as the tests and the driver write them.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"

namespace velmor {
namespace {

using Keys = std::vector<std::string>;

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
  };
  for (const auto& c : cases) {
    std::string error;
    const auto keys = parse_key_script(c.script, &error);
    ASSERT_TRUE(keys.has_value()) << "script '" << c.script << "': " << error;
    EXPECT_EQ(*keys, c.keys) << "script '" << c.script << "'";
  }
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
