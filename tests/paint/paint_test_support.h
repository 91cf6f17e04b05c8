// Shared by the painting tests: a program on the test back end whose files live in a scratch
// directory, with the panel recorded at each wait, and helpers to place screen positions and
// look at the drawing area.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/main_cycle.h"
#include "platform/screen.h"
#include "program.h"
#include "support/prompt_recorder.h"
#include "support/test_program.h"

namespace velmor::test {

inline std::string panel_text(const Screen& screen, int row) {
  const std::string text = screen.text_row(row).substr(171);
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

inline std::vector<uint8_t> file_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PaintTest : public testing::Test {
 protected:
  PaintTest() {
    // The drawing area as a drawing pass leaves it.
    screen().set_clip_rectangle(0, 0, 1360, 1020);
  }

  Program& p() { return t.p(); }
  Store& s() { return t.store(); }
  Screen& screen() { return t.p().screen; }
  const std::filesystem::path& dir() { return t.dir.path(); }

  // Answers typed one key per wait, so that every prompt is seen standing.
  Entry run(Entry entry, std::string_view keys) {
    t.backend.type_while_waiting(keys);
    return dispatch(p(), entry);
  }
  void set_screen_point(int i, float x, float y) {
    s().point_screen_x[i] = x;
    s().point_screen_y[i] = y;
  }
  int count_pixels(int colour) {
    int n = 0;
    for (int y = 0; y <= 1020; ++y) {
      for (int x = 0; x <= 1360; ++x) n += screen().pixel(x, y) == colour;
    }
    return n;
  }

  TestProgram t;
  prompt_record::PromptRecorder prompts{t.backend};
};

}  // namespace velmor::test
