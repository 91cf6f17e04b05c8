// Section D: ruled lines built in space in the scratch range, projected and clipped at the
// picture plane, with the count that would leave the scratch range refused.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "macros/decoration_drawers.h"
#include "view/view_test_support.h"

namespace velmor {
namespace {

class SpatialRuledLines : public test::ViewTest {
 protected:
  // Eye 100 units along x from the focal point: the picture plane is x = 94. Edge A runs from
  // point 1 to point 2 and edge B from point 3 to point 4, all at depth `x`.
  void SetUp() override {
    program.screen.set_clip_rectangle(0, 0, 1360, 1020);
    set_relative_view({100, 0, 0});
    prepare_projection();
    program.errors.error_handler_index = 8;
  }
  void edges_at(float x) {
    set_point(1, {x, -10, -10});
    set_point(2, {x, 10, -10});
    set_point(3, {x, -10, 10});
    set_point(4, {x, 10, 10});
    for (int i = 1; i <= 4; ++i) {
      s.project_point_index = static_cast<float>(i);
      project_point(s);
      map_to_screen(s, static_cast<float>(i));
    }
  }
  void record(float n, float colour = 50) {
    s.ruled_edge_p1[1] = 1;
    s.ruled_edge_q1[1] = 3;
    s.ruled_edge_p2[1] = 2;
    s.ruled_edge_q2[1] = 4;
    s.ruled_line_count[1] = n;
    s.decoration_colour[1] = colour;
    s.section_end = 2;
    s.section_d_cursor = 0;  // as every entry of the runner sets it
  }
  std::optional<int> draw() {
    try {
      spatial_ruled_lines_drawer(program);
    } catch (const RunTimeError& e) {
      return e.number;
    }
    return std::nullopt;
  }
  // The columns drawn in colour 50 on the screen row through the middle of the edges.
  std::set<int> columns_drawn() const {
    std::set<int> xs;
    for (int x = 0; x <= 1360; ++x) {
      if (program.screen.pixel(x, 510) == 50) xs.insert(x);
    }
    return xs;
  }
};

TEST_F(SpatialRuledLines, FourSpacesBuildFourSegmentsAndDrawFiveLines) {
  edges_at(0);
  record(4);
  EXPECT_EQ(draw(), std::nullopt);
  EXPECT_EQ(columns_drawn().size(), 5u);
  EXPECT_EQ(s.group_first_segment.raw(11), 801.0f);
  EXPECT_EQ(s.group_last_segment.raw(11), 804.0f);
  EXPECT_EQ(s.current_line_group, 11.0f);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(s.segment_from_point.raw(801 + k), static_cast<float>(801 + k));
    EXPECT_EQ(s.segment_to_point.raw(801 + k), static_cast<float>(805 + k));
    // Edge A at k/4 from p1 to p2, edge B likewise from q1 to q2.
    EXPECT_EQ(s.point_unclipped_y.raw(801 + k), -10.0f + 5.0f * static_cast<float>(k));
    EXPECT_EQ(s.point_unclipped_z.raw(801 + k), -10.0f);
    EXPECT_EQ(s.point_unclipped_z.raw(805 + k), 10.0f);
  }
  EXPECT_EQ(s.section_d_cursor, 0.0f);
}

TEST_F(SpatialRuledLines, NoSpacesDrawOnlyTheLineBetweenTheEdgeEnds) {
  edges_at(0);
  for (float n : {0.0f, -3.0f}) {
    program.screen.new_image();
    program.screen.set_clip_rectangle(0, 0, 1360, 1020);
    record(n);
    EXPECT_EQ(draw(), std::nullopt);
    const std::set<int> xs = columns_drawn();
    ASSERT_EQ(xs.size(), 1u) << n;
    EXPECT_NEAR(*xs.begin(), s.point_screen_x.raw(2), 0.5f);
  }
}

TEST_F(SpatialRuledLines, LinesOnTheEyesSideOfThePicturePlaneAreNotDrawn) {
  edges_at(97);
  // The stored ends of the last line lie off the drawing area, so only the lines in space
  // could reach it.
  s.point_screen_x[2] = -500;
  s.point_screen_x[4] = -500;
  record(4);
  EXPECT_EQ(draw(), std::nullopt);
  EXPECT_EQ(count_pixels(50), 0);
  EXPECT_EQ(s.point_screen_y.raw(801), 999.0f);
}

TEST_F(SpatialRuledLines, CountsThatLeaveTheScratchRangeAreRefusedBeforeAnything) {
  edges_at(0);
  for (float n : {101.0f, 150.0f, 2.5f, 1e30f}) {
    s.point_view_x[801] = 123;
    s.point_view_x[1001] = 0;
    s.group_last_segment[11] = 7;
    record(n);
    EXPECT_EQ(draw(), 9) << n;
    EXPECT_EQ(count_pixels(50), 0) << n;
    EXPECT_EQ(s.point_view_x.raw(801), 123.0f);
    EXPECT_EQ(s.point_view_z.raw(1001), 1.0f);
    EXPECT_EQ(s.group_last_segment.raw(11), 7.0f);
  }
  // A hundred spaces fill the scratch range exactly.
  record(100);
  EXPECT_EQ(draw(), std::nullopt);
  EXPECT_EQ(s.point_unclipped_z.raw(1000), 10.0f);
  EXPECT_EQ(s.point_view_z.raw(1001), 1.0f);
}

}  // namespace
}  // namespace velmor
