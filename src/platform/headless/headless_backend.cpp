// The headless back end: keys come from the script one at a time, frames go nowhere, and the
// error box answers as the driver was told. Waiting for a key after the last one ends the run.
#include <iostream>

#include "platform/headless/headless_backend.h"
#include "platform/keyboard.h"

namespace velmor {

HeadlessBackend::HeadlessBackend(ScriptKeys keys, bool error_box_yes)
    : keys_(std::move(keys)), error_box_yes_(error_box_yes) {}

void HeadlessBackend::frame_tick(const Screen&) {
  if (stop_requested_) throw ProgramEnd{};
}

void HeadlessBackend::idle(const Screen&) {
  if (stop_requested_) throw ProgramEnd{};
  if (script_used_up()) {
    ended_by_script_ = true;
    throw ProgramEnd{};
  }
}

// One key at a time, and only into an empty ring, so the script never overflows the ring and
// a key reaches the program exactly when it asks for the next one. A stop request also ends
// a loop that only polls for keys without ever waiting.
void HeadlessBackend::pump_keys(KeyRing& ring) {
  if (stop_requested_) throw ProgramEnd{};
  if (ring.size() == 0 && !script_used_up()) ring.push(keys_[next_key_++]);
}

bool HeadlessBackend::ask_continue(int number, std::string_view text) {
  ++boxes_shown_;
  if (last_boxes_.size() == last_boxes_kept) last_boxes_.pop_front();
  last_boxes_.push_back(std::to_string(number) + " " + std::string(text));
  std::cerr << "error box: " << number << " " << text << " Continue?" << std::endl;
  return error_box_yes_;
}

void HeadlessBackend::add_keys(const ScriptKeys& keys) {
  keys_.append(keys);
}

}  // namespace velmor
