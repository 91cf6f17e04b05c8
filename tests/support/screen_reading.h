// Reading what the screen shows: the panel's 30 columns of a text row and the pixels of the
// drawing area without the panel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_session.h"
#include "platform/screen.h"

namespace velmor::test {

// Columns 172..201 of a text row: what a menu row, prompt or message shows.
inline std::string panel(const Screen& screen, int row) {
  return screen.text_row(row).substr(171, 30);
}
inline std::string panel(const HeadlessSession& s, int row) {
  return panel(s.program.screen, row);
}
// A text as a whole panel row shows it: blanks up to 30 columns.
inline std::string padded(std::string_view text) {
  std::string s(text);
  s.resize(30, ' ');
  return s;
}

// The pixels of the drawing area, (0, 0) to (1360, 1020), row by row.
inline std::vector<uint8_t> drawing_area(const Screen& screen) {
  std::vector<uint8_t> out;
  out.reserve(1361 * 1021);
  for (int y = 0; y <= 1020; ++y) {
    for (int x = 0; x <= 1360; ++x) out.push_back(screen.pixel(x, y));
  }
  return out;
}
inline std::vector<uint8_t> drawing_area(const HeadlessSession& s) {
  return drawing_area(s.program.screen);
}

}  // namespace velmor::test
