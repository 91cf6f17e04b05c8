// The key ring is written by the window thread and read by the program thread; a short lock
// per push or pop is all the sharing there is.
#include "platform/keyboard.h"

namespace velmor {

// A key pushed into a full ring is lost, as with a keyboard buffer; an empty string is no key
// (read_key uses it for "none pending") and is refused too.
bool KeyRing::push(std::string key) {
  if (key.empty()) return false;
  std::lock_guard lock(mutex_);
  if (keys_.size() >= capacity) return false;
  keys_.push_back(std::move(key));
  return true;
}

std::string KeyRing::pop() {
  std::lock_guard lock(mutex_);
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyRing::clear() {
  std::lock_guard lock(mutex_);
  keys_.clear();
}

size_t KeyRing::size() const {
  std::lock_guard lock(mutex_);
  return keys_.size();
}

std::string Keyboard::read_key() {
  backend_.pump_keys(ring_);
  return ring_.pop();
}

std::string Keyboard::wait_key() {
  for (;;) {
    std::string key = read_key();
    if (!key.empty()) return key;
    backend_.idle(screen_);
  }
}

}  // namespace velmor
