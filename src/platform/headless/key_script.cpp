// Key scripts: what a test types, written as text. Braced names stand for the keys that have
// no character of their own; an unknown name is refused so that a typo never types letters.
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"

namespace velmor {

ScriptKeys::ScriptKeys(std::initializer_list<std::string_view> keys) {
  keys_.reserve(keys.size());
  for (const std::string_view key : keys) push_back(key);
}

void ScriptKeys::push_back(std::string_view key) {
  if (key.size() == 1) {
    push_character(key[0]);
  } else if (key.size() == 2 && key[0] == '\0' && key[1] != '\0') {
    keys_.push_back({key[0], key[1]});
  } else {
    throw std::invalid_argument("a key is one character or 0 and a scan-code letter");
  }
}

void ScriptKeys::append(const ScriptKeys& more) {
  keys_.insert(keys_.end(), more.keys_.begin(), more.keys_.end());
}

std::string ScriptKeys::operator[](size_t i) const {
  const Key& k = keys_[i];
  if (k.first == '\0' && k.second != '\0') return std::string{k.first, k.second};
  return std::string(1, k.first);
}

namespace {

// The braced names (lower case) and their keys.
const std::vector<std::pair<std::string_view, std::string>>& named_keys() {
  static const std::vector<std::pair<std::string_view, std::string>> names = [] {
    std::vector<std::pair<std::string_view, std::string>> m{
        {"enter", keys::enter}, {"esc", keys::escape},   {"bs", keys::backspace},
        {"tab", keys::tab},     {"up", keys::up},        {"down", keys::down},
        {"left", keys::left},   {"right", keys::right},  {"home", keys::home},
        {"end", keys::end},     {"pgup", keys::page_up}, {"pgdn", keys::page_down},
        {"ins", keys::insert},  {"del", keys::del},
    };
    static constexpr std::array<std::string_view, 10> function_names = {
        "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10"};
    for (int n = 1; n <= 10; ++n) m.emplace_back(function_names[n - 1], keys::function_key(n));
    return m;
  }();
  return names;
}

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_name(std::string_view typed, std::string_view name) {
  if (typed.size() != name.size()) return false;
  for (size_t i = 0; i < typed.size(); ++i) {
    if (lower(typed[i]) != name[i]) return false;
  }
  return true;
}

bool fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

// Reads the braced name that starts at script[pos] ('{'); pos moves past its '}'.
bool read_named_key(std::string_view script, size_t& pos, ScriptKeys& out, std::string* error) {
  const size_t close = script.find('}', pos + 1);
  if (close == std::string_view::npos) {
    return fail(error, "key script: '{' at offset " + std::to_string(pos) + " is not closed");
  }
  const std::string_view name = script.substr(pos + 1, close - pos - 1);
  for (const auto& [known, key] : named_keys()) {
    if (!same_name(name, known)) continue;
    out.push_back(key);
    pos = close + 1;
    return true;
  }
  return fail(error, "key script: unknown key {" + std::string(name) + "} at offset " +
                         std::to_string(pos));
}

}  // namespace

std::optional<ScriptKeys> parse_key_script(std::string_view script, std::string* error) {
  ScriptKeys out;
  out.reserve(script.size());  // never more keys than characters
  size_t pos = 0;
  while (pos < script.size()) {
    const char c = script[pos];
    if (c == '{' && pos + 1 < script.size() && script[pos + 1] == '{') {
      out.push_character('{');
      pos += 2;
    } else if (c == '{') {
      if (!read_named_key(script, pos, out, error)) return std::nullopt;
    } else if (c == '\n' || c == '\r') {
      // A line end of any convention is one Enter: CR LF counts once.
      out.push_back(keys::enter);
      pos += (c == '\r' && pos + 1 < script.size() && script[pos + 1] == '\n') ? 2 : 1;
    } else {
      out.push_character(c);
      ++pos;
    }
  }
  return out;
}

}  // namespace velmor
