// Both sides of the hand-over between the program thread and the window thread.
#include "platform/window/window_backend.h"

#include <utility>

namespace velmor {

namespace {

// While the program draws, at most one frame per display refresh.
constexpr auto publish_interval = std::chrono::milliseconds(16);

}  // namespace

void WindowBackend::end_if_closed() const {
  if (closed_) throw ProgramEnd{};
}

// The copy is made outside the lock; under it the buffers only change hands.
void WindowBackend::publish(const Screen& screen) {
  spare_pixels_.assign(screen.pixels().begin(), screen.pixels().end());
  {
    std::lock_guard lock(mutex_);
    std::swap(spare_pixels_, frame_pixels_);
    frame_palette_ = screen.palette();
    ++frame_serial_;
  }
  last_publish_ = std::chrono::steady_clock::now();
  drawn_since_publish_ = false;
  wake();
}

void WindowBackend::frame_tick(const Screen& screen) {
  end_if_closed();
  last_screen_ = &screen;
  drawn_since_publish_ = true;
  if (std::chrono::steady_clock::now() - last_publish_ >= publish_interval) publish(screen);
}

// Every change of the screen ticks, so a wait publishes only what is new: a frame the window
// already shows would cost it a conversion and an upload for nothing. Then it sleeps until a
// key arrives or the window closes: nothing else can end a wait for a key.
void WindowBackend::idle(const Screen& screen) {
  end_if_closed();
  last_screen_ = &screen;
  if (drawn_since_publish_ || last_publish_ == std::chrono::steady_clock::time_point{}) {
    publish(screen);
  }
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return closed_ || key_serial_ != keys_seen_; });
    keys_seen_ = key_serial_;
  }
  end_if_closed();
}

void WindowBackend::set_window_title(std::string_view title) {
  {
    std::lock_guard lock(mutex_);
    new_title_ = std::string(title);
  }
  wake();
}

void WindowBackend::set_input_cursor(bool visible, int row, int column) {
  {
    std::lock_guard lock(mutex_);
    const InputCursor cursor{visible, row, column};
    if (cursor.visible == cursor_.visible && cursor.row == cursor_.row &&
        cursor.column == cursor_.column) {
      return;
    }
    cursor_ = cursor;
  }
  wake();
}

bool WindowBackend::ask_continue(int number, std::string_view text) {
  end_if_closed();
  // The box goes over the picture as it is at the failing step, not as it was a tick ago.
  if (last_screen_ != nullptr) publish(*last_screen_);
  std::unique_lock lock(mutex_);
  question_ = ErrorQuestion{++questions_asked_, number, std::string(text)};
  answer_.reset();
  lock.unlock();
  wake();
  lock.lock();
  changed_.wait(lock, [&] { return closed_ || answer_.has_value(); });
  const bool yes = answer_.value_or(false);
  question_.reset();
  answer_.reset();
  lock.unlock();
  end_if_closed();
  return yes;
}

void WindowBackend::program_finished(int exit_status) {
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
    exit_status_ = exit_status;
  }
  changed_.notify_all();
  wake();
}

void WindowBackend::key_pressed(std::string key) {
  if (ring_ == nullptr || key.empty()) return;
  ring_->push(std::move(key));  // a full ring drops the key, as a keyboard buffer does
  {
    std::lock_guard lock(mutex_);
    ++key_serial_;
  }
  changed_.notify_all();
}

bool WindowBackend::answer_box(bool yes) {
  {
    std::lock_guard lock(mutex_);
    if (!question_ || answer_) return false;
    answer_ = yes;
  }
  changed_.notify_all();
  return true;
}

void WindowBackend::window_closed() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  changed_.notify_all();
}

bool WindowBackend::take_frame(std::vector<uint8_t>& pixels, std::array<Rgb6, 256>& palette) {
  std::lock_guard lock(mutex_);
  if (frame_serial_ == frame_taken_) return false;
  std::swap(pixels, frame_pixels_);
  palette = frame_palette_;
  frame_taken_ = frame_serial_;
  return true;
}

bool WindowBackend::has_new_frame() const {
  std::lock_guard lock(mutex_);
  return frame_serial_ != frame_taken_;
}

std::optional<std::string> WindowBackend::take_title() {
  std::lock_guard lock(mutex_);
  return std::exchange(new_title_, std::nullopt);
}

InputCursor WindowBackend::input_cursor() const {
  std::lock_guard lock(mutex_);
  return cursor_;
}

std::optional<ErrorQuestion> WindowBackend::open_question() const {
  std::lock_guard lock(mutex_);
  if (answer_) return std::nullopt;
  return question_;
}

bool WindowBackend::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

bool WindowBackend::wait_finished(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return finished_; });
}

int WindowBackend::exit_status() const {
  std::lock_guard lock(mutex_);
  return exit_status_;
}

}  // namespace velmor
