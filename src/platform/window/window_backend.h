// The meeting point of the program thread and the window thread. The program thread publishes
// copies of the screen, the title, the input cursor and error-box questions; the window thread
// takes the newest of each, delivers keys and answers, and reports a closed window. Every
// shared member is guarded by one mutex held only for swaps and small copies, so neither side
// ever waits for the other's work. Neither side polls: the program thread sleeps until a key
// comes or the window closes, and wakes the window thread (through the waker the window
// installs) whenever it has published something new. Knows nothing of GL or GLUT.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace velmor {

struct InputCursor {
  bool visible = false;
  int row = 1, column = 1;  // text cell, counting from 1
};

struct ErrorQuestion {
  uint64_t serial = 0;  // tells one question from the next with the same text
  int number = 0;
  std::string text;
};

class WindowBackend : public Backend {
 public:
  // --- program thread (Backend) ---
  void frame_tick(const Screen& screen) override;
  void idle(const Screen& screen) override;
  // Keys arrive from the window thread directly; this only lets a closed window end a loop
  // that polls for keys without ever waiting.
  void pump_keys(KeyRing&) override { end_if_closed(); }
  void set_window_title(std::string_view title) override;
  void set_input_cursor(bool visible, int row, int column) override;
  // Waits for Y or N at the box drawn by the window; a closed window ends the program.
  bool ask_continue(int number, std::string_view text) override;
  void program_finished(int exit_status);

  // --- window thread ---
  // The ring the window's keys go to; set once before either thread starts.
  void attach_ring(KeyRing& ring) { ring_ = &ring; }
  // Called on the program thread after each new frame, title, cursor, question or the end of
  // the program; set once before the program thread starts. It must not block.
  void set_waker(std::function<void()> wake) { wake_ = std::move(wake); }
  void key_pressed(std::string key);
  // Answers the open error box; false when no box is open.
  bool answer_box(bool yes);
  // The window is gone: the program ends at its next frame tick, wait or question.
  void window_closed();
  // The newest frame, when it is newer than the one taken last: the buffers are swapped, not
  // copied, so the window must hand back a full-size buffer or an empty one.
  bool take_frame(std::vector<uint8_t>& pixels, std::array<Rgb6, 256>& palette);
  bool has_new_frame() const;
  std::optional<std::string> take_title();
  InputCursor input_cursor() const;
  std::optional<ErrorQuestion> open_question() const;
  bool finished() const;

  // --- main thread, after the window loop ---
  // True when the program thread finished within the limit.
  bool wait_finished(std::chrono::milliseconds limit);
  int exit_status() const;

 private:
  void publish(const Screen& screen);
  void end_if_closed() const;
  void wake() const {
    if (wake_) wake_();
  }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::atomic<bool> closed_ = false;
  KeyRing* ring_ = nullptr;
  std::function<void()> wake_;

  // Guarded by mutex_.
  std::vector<uint8_t> frame_pixels_;
  std::array<Rgb6, 256> frame_palette_{};
  uint64_t frame_serial_ = 0;
  uint64_t frame_taken_ = 0;
  std::optional<std::string> new_title_;
  InputCursor cursor_;
  std::optional<ErrorQuestion> question_;
  std::optional<bool> answer_;
  uint64_t questions_asked_ = 0;
  uint64_t key_serial_ = 0;
  bool finished_ = false;
  int exit_status_ = 0;

  // Program thread only.
  std::vector<uint8_t> spare_pixels_;
  const Screen* last_screen_ = nullptr;
  std::chrono::steady_clock::time_point last_publish_{};
  bool drawn_since_publish_ = false;
  uint64_t keys_seen_ = 0;
};

}  // namespace velmor
