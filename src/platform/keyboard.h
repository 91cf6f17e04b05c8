// Keys: the 15-entry ring that the back end fills and the program thread empties. A character
// key is one character (Enter 13, Backspace 8, Escape 27, Tab 9); an extended key is two:
// character 0 and the scan-code letter (Up "\0H", Down "\0P", Left "\0K", Right "\0M", ...).
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "platform/backend.h"

namespace velmor {

namespace keys {
inline const std::string enter{"\r"};
inline const std::string backspace{"\b"};
inline const std::string escape{"\x1b"};
inline const std::string tab{"\t"};
inline std::string extended(char scan) {
  return std::string{'\0', scan};
}
inline const std::string up = extended('H');
inline const std::string down = extended('P');
inline const std::string left = extended('K');
inline const std::string right = extended('M');
inline const std::string home = extended('G');
inline const std::string end = extended('O');
inline const std::string page_up = extended('I');
inline const std::string page_down = extended('Q');
inline const std::string insert = extended('R');
inline const std::string del = extended('S');
// F1..F10 are ";" .. "D".
inline std::string function_key(int n) {
  return extended(static_cast<char>(';' + (n - 1)));
}
}  // namespace keys

// Bounded, thread-safe queue of key presses, oldest first. When full, a new key is dropped
// (as a keyboard buffer does) and push() reports it.
class KeyRing {
 public:
  static constexpr size_t capacity = 15;
  bool push(std::string key);
  std::string pop();  // empty string when none is pending
  void clear();
  size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::string> keys_;
};

class Screen;

class Keyboard {
 public:
  Keyboard(Backend& backend, const Screen& screen) : backend_(backend), screen_(screen) {}
  // The oldest pending key, or "" at once when none is pending.
  std::string read_key();
  // Reads keys until one is returned, letting the back end present frames meanwhile.
  std::string wait_key();
  // Forgets every key typed so far.
  void discard_pending() { ring_.clear(); }
  KeyRing& ring() { return ring_; }

 private:
  Backend& backend_;
  const Screen& screen_;
  KeyRing ring_;
};

}  // namespace velmor
