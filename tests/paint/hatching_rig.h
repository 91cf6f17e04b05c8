// A program on the shared test back end for running the hatching commands and the plane show
// from their entries: screen positions and planes placed by hand, the drawing area clipped as
// a drawing pass leaves it, every ask of a prompt remembered, and a deadline for the runs that
// must not hang.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "app/main_cycle.h"
#include "platform/screen.h"
#include "program.h"
#include "support/prompt_recorder.h"
#include "support/test_backend.h"
#include "support/time_limits.h"

namespace velmor::test {

// Ends the whole test program when `seconds` pass before it is destroyed: a hatch that never
// ends fails instead of hanging the suite. The seconds are those of the optimised build; a
// sanitizer build gets as many times more as it is slower (support/time_limits.h).
class Deadline {
 public:
  explicit Deadline(int seconds) {
    const std::chrono::seconds limit = time_limit(std::chrono::seconds(seconds));
    watcher_ = std::thread([this, limit] {
      std::unique_lock lock(mutex_);
      if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) {
        std::fprintf(stderr, "run still going after %lld s: it never ends\n",
                     static_cast<long long>(limit.count()));
        std::fflush(stderr);
        std::_Exit(1);
      }
    });
  }
  ~Deadline() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    done_cv_.notify_one();
    watcher_.join();
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
  std::thread watcher_;
};

using prompt_record::Ask;

// The program in a fill mode of the test's choosing, with the helpers that run its commands and
// place its planes.
class HatchingRig {
 public:
  explicit HatchingRig(const FillMode& fill_mode = {}) : program(backend, fill_mode) {
    program.screen.set_clip_rectangle(0, 0, 1360, 1020);
    reference.set_clip_rectangle(0, 0, 1360, 1020);
  }

  // Runs one command entry as the menu would hand it over, the answers typed one key per wait.
  Entry run(Entry command, std::string_view keyword, std::string_view answers) {
    s.command_string = keyword;
    backend.type_while_waiting(answers);
    return dispatch(program, command);
  }

  void place(int point, float x, float y) {
    s.point_screen_x[point] = x;
    s.point_screen_y[point] = y;
  }
  void set_plane(int plane, int c1, int c2, int c3, int c4) {
    s.plane_corner_1[plane] = static_cast<float>(c1);
    s.plane_corner_2[plane] = static_cast<float>(c2);
    s.plane_corner_3[plane] = static_cast<float>(c3);
    s.plane_corner_4[plane] = static_cast<float>(c4);
  }
  // Plane `plane` on corner points 4 * plane + 1 .. + 4 at the corners of an axis-aligned
  // rectangle: corner 1 top left, 2 top right, 3 bottom left, 4 bottom right.
  void rectangle_plane(int plane, float left, float top, float right, float bottom) {
    const int c = 4 * plane;
    place(c + 1, left, top);
    place(c + 2, right, top);
    place(c + 3, left, bottom);
    place(c + 4, right, bottom);
    set_plane(plane, c + 1, c + 2, c + 3, c + 4);
  }

  int pixel(int x, int y) const { return program.screen.pixel(x, y); }
  int drawn_pixels() const {
    int n = 0;
    for (int y = 0; y <= 1020; ++y) {
      for (int x = 0; x <= 1360; ++x) n += program.screen.pixel(x, y) != 0;
    }
    return n;
  }
  // Whether the drawing area (the text panel aside) holds the picture of `reference`.
  bool same_as_reference() const {
    for (int y = 0; y <= 1020; ++y) {
      for (int x = 0; x <= 1360; ++x) {
        if (program.screen.pixel(x, y) != reference.pixel(x, y)) return false;
      }
    }
    return true;
  }
  std::string panel(int row) const { return program.screen.text_row(row).substr(171, 30); }

  TestBackend backend;
  prompt_record::PromptRecorder prompts{backend};
  Program program;
  Store& s = program.store;
  // The expected picture, drawn line by line by the test itself.
  Errors reference_errors;
  Screen reference{reference_errors, nullptr};
};

class HatchingTest : public testing::Test, public HatchingRig {};

}  // namespace velmor::test
