// The whole start-up through the real cycle, up to the first picture and the Main menu.
#include <gtest/gtest.h>

#include <memory>

#include "app/headless_session.h"
#include "platform/rounding.h"

namespace velmor {
namespace {

class StartUpScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<HeadlessSession>(VELMOR_FIXTURES_DIR "/startup", "");
    end = session->run();
  }
  int pixel_at_point(int i) {
    Store& s = session->program.store;
    const auto x = round_to_int(s.point_screen_x[i], 0, 1360);
    const auto y = round_to_int(s.point_screen_y[i], 0, 1020);
    if (!x || !y) return -1;
    return session->program.screen.pixel(static_cast<int>(*x), static_cast<int>(*y));
  }

  std::unique_ptr<HeadlessSession> session;
  RunEnd end{};
};

TEST_F(StartUpScenario, StoreAfterTheFirstPicture) {
  ASSERT_EQ(end, RunEnd::script_used_up);
  EXPECT_TRUE(session->backend.boxes_shown() == 0);
  EXPECT_EQ(session->backend.title(), "Velmor Zelvo");
  const Store& s = session->program.store;
  EXPECT_EQ(s.point_table_size, 1001);
  EXPECT_EQ(s.work_table_size, 801);
  EXPECT_EQ(s.plane_table_size, 801);
  EXPECT_EQ(s.curve_table_size, 400);
  EXPECT_EQ(s.load_mode, 1);
  EXPECT_EQ(s.group1_colour, 251);
  EXPECT_EQ(s.group8_colour, 0);
  EXPECT_EQ(s.group1_segment_count, 11);
  EXPECT_EQ(s.view_fill_colour, 9);
  EXPECT_EQ(s.palette_name, "Fixture");
  EXPECT_EQ(s.startup_view_flag, "PROMPT");

  // The default view, taken without a prompt, has since been made relative and scaled.
  EXPECT_EQ(s.perspective_relative_flag, 1);
  EXPECT_EQ(s.perspective_point_x, 0);
  EXPECT_EQ(s.perspective_point_y, -30);
  // The focal point's zero z was nudged to 0.0001 by the view fix-ups.
  EXPECT_EQ(s.focal_point_z, 0.0001f);
  EXPECT_EQ(s.perspective_point_z, 500.0f - 0.0001f);
  EXPECT_EQ(s.magnification, 12);
  EXPECT_EQ(s.screen_pan_y, 5);
  EXPECT_EQ(s.screen_pan_x, -5);

  // Stored views keep their perspective point relative to their own focal point.
  EXPECT_EQ(s.highz_full_perspective_x, 9);
  EXPECT_EQ(s.highz_full_perspective_y, 18);
  EXPECT_EQ(s.highz_full_perspective_z, 27);
  EXPECT_EQ(s.highz_full_focal_z, 3);
  EXPECT_EQ(s.perspective5_perspective_z, 37);
  EXPECT_EQ(s.perspective5_magnification, 0.9f);
  EXPECT_EQ(s.perspective6_pan_y, -7);
  EXPECT_EQ(s.perspective6_pan_x, 8);
}

TEST_F(StartUpScenario, FirstPictureInTheFileColours) {
  ASSERT_EQ(end, RunEnd::script_used_up);
  const Screen& screen = session->program.screen;
  // The drawing area is filled with the background colour; the axis marker is drawn in 251.
  EXPECT_EQ(screen.pixel(5, 5), 9);
  EXPECT_EQ(screen.pixel(1355, 1015), 9);
  for (int i : {1, 2, 9, 15}) EXPECT_EQ(pixel_at_point(i), 251) << "point " << i;

  const auto& palette = screen.palette();
  EXPECT_EQ(palette[9].red, 9);
  EXPECT_EQ(palette[9].blue, 0);
  EXPECT_EQ(palette[251].green, 63);
  EXPECT_EQ(palette[251].red, 0);
  EXPECT_EQ(palette[255].blue, 63);
  EXPECT_EQ(palette[0].red, 20);
  EXPECT_EQ(palette[0].green, 20);
  EXPECT_EQ(palette[0].blue, 20);
}

}  // namespace
}  // namespace velmor
