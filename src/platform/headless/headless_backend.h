// The headless back end: feeds a key script to the program instead of a keyboard, with no
// window. The run ends when the program waits for a key after the script is used up.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace velmor {

// The keys of a script, two bytes each: a character key is its character and a 0, an extended
// key (character 0 and a scan-code letter, see platform/keyboard.h) is those two. A script of
// millions of keys (the driver takes a 4 MiB file) so costs twice its length, not a string
// per key.
class ScriptKeys {
 public:
  ScriptKeys() = default;
  // Keys of 1 or 2 bytes as the keyboard delivers them (mostly for tests).
  ScriptKeys(std::initializer_list<std::string_view> keys);

  // A key of 1 byte, or 2 when it is an extended key ("\0" and a letter other than 0).
  void push_back(std::string_view key);
  void push_character(char c) { keys_.push_back({c, 0}); }
  void append(const ScriptKeys& more);
  void reserve(size_t count) { keys_.reserve(count); }

  size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  // Key i as the keyboard delivers it.
  std::string operator[](size_t i) const;
  bool operator==(const ScriptKeys&) const = default;

 private:
  struct Key {
    char first, second;
    bool operator==(const Key&) const = default;
  };
  std::vector<Key> keys_;
};

// Key script: characters typed as themselves; a newline or {enter} is Enter; {esc} {bs}
// {tab} {up} {down} {left} {right} {home} {end} {pgup} {pgdn} {ins} {del} {f1}..{f10};
// "{{" is a literal "{". Returns the keys, or nullopt with a message for a bad script.
std::optional<ScriptKeys> parse_key_script(std::string_view script, std::string* error = nullptr);

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(ScriptKeys keys, bool error_box_yes);

  void frame_tick(const Screen& screen) override;
  void idle(const Screen& screen) override;
  void pump_keys(KeyRing& ring) override;
  void set_window_title(std::string_view title) override { title_ = title; }
  void set_input_cursor(bool, int, int) override {}
  bool ask_continue(int number, std::string_view text) override;

  void add_keys(const ScriptKeys& keys);
  // Asks the run to stop at its next frame tick or wait (used by the driver's timeout); safe
  // to call from another thread.
  void request_stop() { stop_requested_ = true; }
  bool stop_requested() const { return stop_requested_; }
  // Whether the last wait for a key found the script used up (and so ended the run).
  bool ended_by_script() const { return ended_by_script_; }
  // Forgets how the previous run ended, before the next one starts.
  void start_run() { ended_by_script_ = false; }

  const std::string& title() const { return title_; }
  // How many error boxes were shown, and the text of the last few of them, oldest first: a
  // long run that shows many keeps no more than these.
  int64_t boxes_shown() const { return boxes_shown_; }
  const std::deque<std::string>& last_boxes() const { return last_boxes_; }
  static constexpr size_t last_boxes_kept = 8;
  bool script_used_up() const { return next_key_ >= keys_.size(); }

 private:
  ScriptKeys keys_;
  size_t next_key_ = 0;
  bool error_box_yes_;
  int64_t boxes_shown_ = 0;
  std::deque<std::string> last_boxes_;
  std::string title_;
  bool ended_by_script_ = false;
  std::atomic<bool> stop_requested_ = false;
};

}  // namespace velmor
