// The view editor in the running program: the shipped footbridge model (MX-1) loaded in the
// shipped working directory and seen from the first stored perspective view, then key scripts
// typed at the Main menu. The starting view: eye (350, 300, 225), focal point (50, 50, 25),
// magnification 0.8; points 1 to 4 are the corners of one handrail.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_session.h"

namespace velmor::test {

inline const char* const shipped_dir = VELMOR_SOURCE_DIR;
inline constexpr std::string_view footbridge_in_view = "G\nMX\n1\nFC\n1\n";

inline std::string panel(const HeadlessSession& s, int row) {
  return s.program.screen.text_row(row).substr(171, 30);
}
inline std::string padded(std::string_view text) {
  std::string s(text);
  s.resize(30, ' ');
  return s;
}

// The pixels of the drawing area, (0, 0) to (1360, 1020): the picture without the text panel.
inline std::vector<uint8_t> drawing_area(const HeadlessSession& s) {
  std::vector<uint8_t> out;
  out.reserve(1361 * 1021);
  for (int y = 0; y <= 1020; ++y) {
    for (int x = 0; x <= 1360; ++x) out.push_back(s.program.screen.pixel(x, y));
  }
  return out;
}

struct Vec3 {
  float x, y, z;
  bool operator==(const Vec3&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Vec3& v) {
  return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline Vec3 world_point(const Store& s, int i) {
  return {s.point_world_x.raw(i), s.point_world_y.raw(i), s.point_world_z.raw(i)};
}
inline Vec3 view_point(const Store& s, int i) {
  return {s.point_view_x.raw(i), s.point_view_y.raw(i), s.point_view_z.raw(i)};
}
inline Vec3 unclipped_point(const Store& s, int i) {
  return {s.point_unclipped_x.raw(i), s.point_unclipped_y.raw(i), s.point_unclipped_z.raw(i)};
}
// The eye in world terms, as the editor's status row shows it.
inline Vec3 eye_in_world(const Store& s) {
  return {s.perspective_point_x + s.focal_point_x, s.perspective_point_y + s.focal_point_y,
          s.perspective_point_z + s.focal_point_z};
}
inline Vec3 focal_point(const Store& s) {
  return {s.focal_point_x, s.focal_point_y, s.focal_point_z};
}

// The points of a box or standard model: blocks 1 to 4 up to their counts.
template <class Visit>
void for_each_box_model_point(const Store& s, Visit visit) {
  const float counts[] = {s.point_block_1_count, s.point_block_2_count, s.point_block_3_count,
                          s.point_block_4_count};
  for (int block = 0; block < 4; ++block) {
    for (int i = 1; i <= static_cast<int>(counts[block]); ++i) visit(200 * block + i);
  }
}

// A session on the shipped directory with the footbridge in view, stopped at the Main menu.
class FootbridgeSession {
 public:
  FootbridgeSession() : session(shipped_dir, footbridge_in_view) {
    EXPECT_EQ(session.run(), RunEnd::script_used_up);
    EXPECT_EQ(panel(session, 90), "Main menu                     ");
  }
  // Types more keys and runs on from the Main menu prompt where the last run stopped.
  RunEnd type_at_main_menu(std::string_view keys) {
    session.add_keys(keys);
    return session.run(Entry::main_menu_redisplay);
  }
  Store& store() { return session.program.store; }
  std::vector<uint8_t> picture() const { return drawing_area(session); }

  HeadlessSession session;
};

}  // namespace velmor::test
