// Runs of the whole program on a scratch copy of the fixture working directory
// tests/fixtures/macros (two square planes, S-1, on a slanted view) with macro and decoration
// files written by each test, each run stopped if it has not ended within a time limit.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_session.h"
#include "support/screen_reading.h"
#include "support/test_program.h"
#include "support/time_limits.h"

namespace velmor::macro_test {

namespace fs = std::filesystem;
using test::drawing_area;
using test::padded;
using test::panel;

// The fixture model loaded from the Main menu and the Enhance menu waiting.
inline constexpr const char* loaded_keys = "G\nS\n1\nEN\n";

// A run that has not ended by then is stopped at its next drawn line or key wait. The slowest
// run takes well under a second optimised, a few seconds under the thread sanitizer.
constexpr auto run_time_limit = test::time_limit(std::chrono::seconds(20));

class Scene {
 public:
  // The data and pals folders of the fixture, or of another working directory (the shipped one).
  explicit Scene(const fs::path& from = VELMOR_FIXTURES_DIR "/macros") {
    for (const char* folder : {"data", "pals"}) {
      fs::copy(from / folder, dir_.path() / folder, fs::copy_options::recursive);
    }
  }
  void write(const std::string& relative, const std::string& text) const {
    dir_.write(relative, text);
  }
  const fs::path& path() const { return dir_.path(); }

  // A finished run on the keys; a run that reaches the time limit fails the test.
  std::unique_ptr<HeadlessSession> run(const std::string& keys) const {
    auto session = std::make_unique<HeadlessSession>(dir_.path(), keys);
    HeadlessSession& s = *session;
    auto result = std::async(std::launch::async, [&s] { return s.run(); });
    if (result.wait_for(run_time_limit) != std::future_status::ready) {
      ADD_FAILURE() << "the run did not end within the time limit: " << keys;
      s.backend.request_stop();
    }
    const RunEnd end = result.get();
    EXPECT_NE(end, RunEnd::stopped) << keys;
    return session;
  }

 private:
  test::ScratchDir dir_;
};

inline void expect_enhance_menu_waiting(const HeadlessSession& s) {
  EXPECT_EQ(panel(s, 60), "Enhance menu                  ");
  EXPECT_EQ(panel(s, 90).substr(0, 2), "? ");
  EXPECT_EQ(panel(s, 110), padded(""));
}

// The run is over: nothing pending, its file closed.
inline void expect_run_over(const HeadlessSession& s) {
  EXPECT_EQ(s.program.store.macro_state, MacroState::idle);
  EXPECT_FALSE(s.program.files.is_open(1));
}

inline int pixels_of(const HeadlessSession& s, int colour) {
  int n = 0;
  for (uint8_t v : drawing_area(s)) n += v == colour;
  return n;
}
// The colour at the middle of a plane's four stored corner positions.
inline int plane_centre(const HeadlessSession& s, int plane) {
  const Store& st = s.program.store;
  const float corners[] = {st.plane_corner_1.raw(plane), st.plane_corner_2.raw(plane),
                           st.plane_corner_3.raw(plane), st.plane_corner_4.raw(plane)};
  float x = 0, y = 0;
  for (float c : corners) {
    x += st.point_screen_x.raw(static_cast<int>(c)) / 4;
    y += st.point_screen_y.raw(static_cast<int>(c)) / 4;
  }
  return s.program.screen.pixel(static_cast<int>(x), static_cast<int>(y));
}

// Macro file text: the start keyword, the two fill line counts as written, the groups, the end.
inline std::string macro_file(const std::string& groups, const std::string& a_lines,
                              const std::string& b_lines) {
  return "a test macro\nMACROGROUPS:\n" + a_lines + "\n" + b_lines + "\n" + groups +
         "GROUPEND\n.\n.\n";
}
inline std::string macro_file(const std::string& groups, int a_lines = 40, int b_lines = 40) {
  return macro_file(groups, std::to_string(a_lines), std::to_string(b_lines));
}

struct Group {
  std::string type = "S";
  std::string number = "1";
  int render_mode = 0;
  std::string a, b, c, d;  // records, each line ending in "\n"
  int show = 0;
  std::string e;
};

inline std::string group_text(const Group& g) {
  return "group\n" + g.type + "\n" + g.number + "\ncomment\n" + std::to_string(g.render_mode) +
         "\nA\n" + g.a + "0,0,0,0,0\nB\n" + g.b + "0,0\nC\n" + g.c + "0,0,0,0,0,0\nD\n" + g.d +
         "0,0,0,0,0,0\nshow\n" + std::to_string(g.show) + "\nE\n" + g.e + "0,0,0\n";
}

}  // namespace velmor::macro_test
