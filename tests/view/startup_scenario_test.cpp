// The first picture after start-up, through the headless back end: the built-in axis marker
// drawn in colour 251 where an independent projection puts it, the background elsewhere.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/headless_session.h"

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

constexpr int background = 9;  // BACKGROUNDCOLOR: of the fixture
constexpr int axis_colour = 251;

// The fixture's settings and a generated palette in a fresh working directory.
fs::path prepare_working_directory() {
  const fs::path dir = fs::path(testing::TempDir()) / "view_startup";
  fs::remove_all(dir);
  fs::create_directories(dir / "pals");
  fs::copy(fs::path(VELMOR_FIXTURES_DIR) / "view_startup" / "data", dir / "data");
  std::ofstream pal(dir / "pals" / "viewtest.pal", std::ios::binary);
  for (int r = 1; r <= 255; ++r) {
    const std::array<int16_t, 4> fields{0, static_cast<int16_t>(r % 64),
                                        static_cast<int16_t>((r / 4) % 64),
                                        static_cast<int16_t>(63 - r % 64)};
    pal.write(reinterpret_cast<const char*>(fields.data()), 8);
    pal.write("\0\0\0\0", 4);
  }
  return dir;
}

struct D3 {
  double x, y, z;
};
D3 operator-(D3 a, D3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
D3 operator+(D3 a, D3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
D3 operator*(double k, D3 a) {
  return {k * a.x, k * a.y, k * a.z};
}
double dot(D3 a, D3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Central projection onto the plane through D = (0.94, 0.94, 0.95) P with normal P, in
// double precision: v along the image of the vertical through the focal point, u across it.
struct Camera {
  D3 eye{40 - 33, -120 - 33, 150 - 1};
  D3 focal{33, 33, 1};
  double scale = 12 * 15.2;  // magnification 1.2, times ten, times 15.2 pixels

  D3 picture(D3 v) const {
    const D3 d{0.94 * eye.x, 0.94 * eye.y, 0.95 * eye.z};
    return v + (dot(eye, d) - dot(eye, v)) / (dot(eye, eye) - dot(eye, v)) * (eye - v);
  }
  std::pair<double, double> screen(D3 world) const {
    const D3 d{0.94 * eye.x, 0.94 * eye.y, 0.95 * eye.z};
    const D3 q = dot(eye, d) / dot(eye, eye) * eye;
    const D3 up = picture({0, 0, 1}) - q;
    const D3 off = picture(world - focal) - q;
    const double v = dot(off, up) / std::sqrt(dot(up, up));
    double u = std::sqrt(std::max(0.0, dot(off, off) - v * v));
    if (q.x * (off.y + q.y) - (off.x + q.x) * q.y < 0) u = -u;
    return {680 + scale * u, 510 - scale * v};
  }
};

TEST(StartupPicture, AxisMarkerInColour251OnTheBackground) {
  HeadlessSession session(prepare_working_directory(), "");
  EXPECT_EQ(session.run(), RunEnd::script_used_up);
  const Store& s = session.program.store;
  const Screen& screen = session.program.screen;
  EXPECT_EQ(s.startup_view_flag, "PROMPT");
  EXPECT_TRUE(session.backend.boxes_shown() == 0);

  // Every end of the 11 segments sits where the independent projection puts it.
  const Camera camera;
  for (int i = 1; i <= 16; ++i) {
    const auto [x, y] =
        camera.screen({s.point_world_x.raw(i), s.point_world_y.raw(i), s.point_world_z.raw(i)});
    EXPECT_NEAR(s.point_screen_x.raw(i), x, 0.05) << "point " << i;
    EXPECT_NEAR(s.point_screen_y.raw(i), y, 0.05) << "point " << i;
    ASSERT_TRUE(x > 0 && x < 1360 && y > 0 && y < 1020) << "point " << i << " off the area";
    EXPECT_EQ(screen.pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))),
              axis_colour)
        << "point " << i;
  }
  // The axes' midpoints are drawn, and nothing but axes and background is in the area.
  for (auto [a, b] : {std::pair{1, 2}, std::pair{9, 16}}) {
    const auto [xa, ya] = camera.screen({s.point_world_x.raw(a), s.point_world_y.raw(a), 0});
    const auto [xb, yb] = camera.screen({s.point_world_x.raw(b), s.point_world_y.raw(b), 0});
    const int mx = static_cast<int>(std::lround((xa + xb) / 2));
    const int my = static_cast<int>(std::lround((ya + yb) / 2));
    int near = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) near += screen.pixel(mx + dx, my + dy) == axis_colour;
    }
    EXPECT_GT(near, 0) << "segment " << a << "-" << b;
  }
  int axis_pixels = 0, other = 0;
  for (int y = 0; y <= 1020; ++y) {
    for (int x = 0; x <= 1360; ++x) {
      const int c = screen.pixel(x, y);
      axis_pixels += c == axis_colour;
      other += c != axis_colour && c != background;
    }
  }
  EXPECT_GT(axis_pixels, 500);
  EXPECT_LT(axis_pixels, 5000);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(screen.palette()[0].red, 20);
}

// FC with "zf" takes HighZ(full) without asking for a magnification; a later CV asks again
// for a view number (FC's request stands), and an unknown answer leads to the typed view.
TEST(ViewCommands, StoredViewThenTypedView) {
  HeadlessSession session(prepare_working_directory(), "FC\nzf\n");
  EXPECT_EQ(session.run(), RunEnd::script_used_up);
  const Store& s = session.program.store;
  EXPECT_EQ(s.focal_point_x, 100.0f);
  EXPECT_EQ(s.focal_point_z, 0.0001f);
  EXPECT_EQ(s.perspective_point_y, -40.0f);  // relative to the focal point again
  EXPECT_EQ(s.magnification, 5.0f);
  EXPECT_EQ(s.preset_view_mode, 1.0f);
  const int drawn = [&] {
    int n = 0;
    for (uint8_t c : session.program.screen.pixels()) n += c == axis_colour;
    return n;
  }();
  EXPECT_GT(drawn, 0);

  session.add_keys("CV\nnone\n40\n-120\n150\n33\n33\n1\n1.2\n");
  EXPECT_EQ(session.run(Entry::main_menu_return), RunEnd::script_used_up);
  EXPECT_EQ(s.preset_view_mode, 0.0f);
  EXPECT_EQ(s.magnification, 12.0f);
  const Camera camera;
  const auto [x, y] = camera.screen({66, 0, 0});
  EXPECT_NEAR(s.point_screen_x.raw(2), x, 0.05);
  EXPECT_NEAR(s.point_screen_y.raw(2), y, 0.05);
  EXPECT_TRUE(session.backend.boxes_shown() == 0);
}

}  // namespace
}  // namespace velmor::test
