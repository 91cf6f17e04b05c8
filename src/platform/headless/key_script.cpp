// Key scripts: what a test types, written as text. Braced names stand for the keys that have
// no character of their own; an unknown name is refused so that a typo never types letters.
#include <algorithm>
#include <cctype>
#include <map>

#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"

namespace velmor {

namespace {

const std::map<std::string, std::string>& named_keys() {
  static const std::map<std::string, std::string> names = [] {
    std::map<std::string, std::string> m{
        {"enter", keys::enter}, {"esc", keys::escape},   {"bs", keys::backspace},
        {"tab", keys::tab},     {"up", keys::up},        {"down", keys::down},
        {"left", keys::left},   {"right", keys::right},  {"home", keys::home},
        {"end", keys::end},     {"pgup", keys::page_up}, {"pgdn", keys::page_down},
        {"ins", keys::insert},  {"del", keys::del},
    };
    for (int n = 1; n <= 10; ++n) m["f" + std::to_string(n)] = keys::function_key(n);
    return m;
  }();
  return names;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// Reads the braced name that starts at script[pos] ('{'); pos moves past its '}'.
bool read_named_key(std::string_view script, size_t& pos, std::vector<std::string>& out,
                    std::string* error) {
  const size_t close = script.find('}', pos + 1);
  if (close == std::string_view::npos) {
    return fail(error, "key script: '{' at offset " + std::to_string(pos) + " is not closed");
  }
  const std::string_view name = script.substr(pos + 1, close - pos - 1);
  const auto found = named_keys().find(lower(name));
  if (found == named_keys().end()) {
    return fail(error, "key script: unknown key {" + std::string(name) + "} at offset " +
                           std::to_string(pos));
  }
  out.push_back(found->second);
  pos = close + 1;
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> parse_key_script(std::string_view script,
                                                         std::string* error) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos < script.size()) {
    const char c = script[pos];
    if (c == '{' && pos + 1 < script.size() && script[pos + 1] == '{') {
      out.emplace_back("{");
      pos += 2;
    } else if (c == '{') {
      if (!read_named_key(script, pos, out, error)) return std::nullopt;
    } else if (c == '\n' || c == '\r') {
      // A line end of any convention is one Enter: CR LF counts once.
      out.push_back(keys::enter);
      pos += (c == '\r' && pos + 1 < script.size() && script[pos + 1] == '\n') ? 2 : 1;
    } else {
      out.emplace_back(1, c);
      ++pos;
    }
  }
  return out;
}

}  // namespace velmor
