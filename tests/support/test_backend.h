// The one back end every test and benchmark runs the program on. Keys can be typed up front
// (the program finds them as soon as it reads) or typed while it waits (one more arrives at
// each wait, so the screen can be inspected while a prompt stands); a wait with no key left
// ends the run. Error boxes are answered as configured and remembered, and so are the frame
// ticks, the window title and the input cursor.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"

namespace velmor::test {

class TestBackend : public Backend {
 public:
  // A newline types Enter; every other character is a key of its own.
  void type(std::string_view text) { append_keys(keys, text); }
  void type_while_waiting(std::string_view text) { append_keys(late_keys, text); }
  bool keys_used_up() const { return keys.empty() && late_keys.empty(); }

  void frame_tick(const Screen&) override { ++ticks; }
  void idle(const Screen& screen) override {
    ++idle_calls;
    if (on_wait) on_wait(screen);
    if (!late_keys.empty()) {
      keys.push_back(std::move(late_keys.front()));
      late_keys.pop_front();
      return;
    }
    if (keys.empty()) throw ProgramEnd{0};
  }
  // A key the ring refuses (an empty one) is used up all the same, as a lost keystroke is.
  void pump_keys(KeyRing& ring) override {
    while (!keys.empty() && ring.size() < KeyRing::capacity) {
      ring.push(std::move(keys.front()));
      keys.pop_front();
    }
  }
  void set_window_title(std::string_view text) override { title = text; }
  void set_input_cursor(bool visible, int row, int column) override {
    cursor_visible = visible;
    cursor_row = row;
    cursor_column = column;
  }
  bool ask_continue(int number, std::string_view text) override {
    boxes.push_back(number);
    box_texts.emplace_back(text);
    return answer_yes;
  }

  std::deque<std::string> keys;       // readable at once, oldest first
  std::deque<std::string> late_keys;  // one moves to `keys` at each wait
  // Sees the screen at every wait, the one that ends the run included.
  std::function<void(const Screen&)> on_wait;
  int idle_calls = 0;
  int ticks = 0;

  bool answer_yes = true;
  std::vector<int> boxes;  // error numbers shown, in order
  std::vector<std::string> box_texts;

  std::string title;
  bool cursor_visible = false;
  int cursor_row = 0;
  int cursor_column = 0;

 private:
  static void append_keys(std::deque<std::string>& to, std::string_view text) {
    for (char c : text) to.push_back(c == '\n' ? velmor::keys::enter : std::string(1, c));
  }
};

}  // namespace velmor::test
