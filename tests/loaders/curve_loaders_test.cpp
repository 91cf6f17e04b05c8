// The curve types CX, CY, CZ and the mixed types MX, MY, MZ: curve records, the arcs built
// from them, and where the join's segments are counted.
#include <gtest/gtest.h>

#include <string>

#include "entry_functions.h"
#include "loader_rig.h"
#include "model_texts.h"

namespace velmor::test {
namespace {

// The quarter circle's three points with the degree factor 3.14159, every step rounded to
// single precision as the arcs are specified (worked out independently of the loader).
constexpr float first_cos = 1.2675907782977447e-05f;
constexpr float middle_cos = 7.071072101593018f;
constexpr float middle_sin = 7.07106351852417f;

struct Point {
  float x, y, z;
};

void expect_point(Store& s, int i, Point p) {
  SCOPED_TRACE(i);
  EXPECT_EQ(s.point_world_x[i], p.x);
  EXPECT_EQ(s.point_world_y[i], p.y);
  EXPECT_EQ(s.point_world_z[i], p.z);
  EXPECT_EQ(s.point_view_x[i], p.x);
  EXPECT_EQ(s.point_view_y[i], p.y);
  EXPECT_EQ(s.point_view_z[i], p.z);
}

TEST(CurveLoader, CzQuarterCirclesAndTheirGrid) {
  LoaderRig rig;
  CurveModel m;
  m.records = quarter_curve + end_curve;
  rig.write_model("CZ-1.txt", m.text());
  ASSERT_FALSE(rig.load(model_loader_cz, "CZ").error);
  Store& s = rig.store();
  expect_point(s, 1, {first_cos, 10, 0});
  expect_point(s, 2, {middle_cos, middle_sin, 0});
  expect_point(s, 3, {10, 0, 0});
  expect_point(s, 4, {first_cos, 10, 5});
  expect_point(s, 6, {10, 0, 5});
  EXPECT_EQ(s.curve_points_used, 6.0f);
  EXPECT_EQ(s.curve_group_count, 1.0f);
  EXPECT_EQ(s.group10_segment_count, 6.0f);  // as the join leaves it
  EXPECT_EQ(s.segment_from_point[1], 1.0f);
  EXPECT_EQ(s.segment_to_point[1], 4.0f);
  EXPECT_EQ(s.plane_corner_3[2], 2.0f);
  EXPECT_EQ(s.plane_corner_1[3], 0.0f);
  EXPECT_EQ(s.view_fill_colour, 16.0f);
  EXPECT_EQ(s.group10_colour, 14.0f);
  EXPECT_EQ(s.depth_ramp_start, 128.0f);
  EXPECT_EQ(s.rotate_y_last, 6.0f);
  EXPECT_EQ(s.load_mode, 3.0f);
}

TEST(CurveLoader, CyDrawsItsArcsInTheXzPlane) {
  LoaderRig rig;
  CurveModel m;
  m.records = quarter_curve + end_curve;
  rig.write_model("CY-1.txt", m.text());
  ASSERT_FALSE(rig.load(model_loader_cy, "CY").error);
  expect_point(rig.store(), 1, {first_cos, 0, 10});
  expect_point(rig.store(), 2, {middle_cos, 0, middle_sin});
  expect_point(rig.store(), 4, {first_cos, 0, 15});
}

// Every arc sweeps from its own start: x = centre - 2 cos(80, 70, 60 degrees), twice.
TEST(CurveLoader, CxSweepsAlongXAndLoadsTheSameTwice) {
  LoaderRig rig;
  CurveModel m;
  const std::string swept_arc = "90, 90, 10, 10, 0, 0, 0, 90, 10, 2";
  m.records = curve("6", swept_arc, swept_arc) + end_curve;
  rig.write_model("CX-1.txt", m.text());
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    ASSERT_FALSE(rig.load(model_loader_cx, "CX").error);
    Store& s = rig.store();
    expect_point(s, 1, {-0.34729868173599243f, 10, first_cos});
    expect_point(s, 3, {-1.0000015497207642f, 0, 10});
    expect_point(s, 5, {-0.68404221534729f, middle_sin, middle_cos});
  }
}

// Unequal radii, centres and sweeps on both arcs catch a swapped radius, a centre taken from
// the wrong axis or an arc field read out of place. Expected points: the arc steps redone in
// single precision outside the loader (points 2 and 3 of arc 1, points 1 and 3 of arc 2).
TEST(CurveLoader, EveryMemberPlacesRadiiCentresAndSweepsOnItsOwnAxes) {
  const struct {
    Entry (*loader)(Program&);
    const char* type;
    Point points[4];  // points 2, 3, 5, 7
  } members[] = {
      {model_loader_cx,
       "CX",
       {{0.233955204f, -1.4641f, 4.50000191f},
        {0.499999225f, -1.46410489f, 1.50000417f},
        {4.01141596f, 12.2426376f, 12.5355358f},
        {4.54254293f, 8.52293396f, 13.9809732f}}},
      {model_loader_cy,
       "CY",
       {{2.50000215f, 1.23395514f, -0.464100003f},
        {-0.499995828f, 1.49999928f, -0.464104831f},
        {10.5355358f, 5.01141596f, 13.2426376f},
        {11.9809732f, 5.54254293f, 9.52293396f}}},
      {model_loader_cz,
       "CZ",
       {{2.50000215f, -1.4641f, 2.23395514f},
        {-0.499995828f, -1.46410489f, 2.49999928f},
        {10.5355358f, 12.2426376f, 6.01141596f},
        {11.9809732f, 8.52293396f, 6.54254293f}}},
  };
  for (const auto& member : members) {
    SCOPED_TRACE(member.type);
    LoaderRig rig;
    CurveModel m;
    m.records = curve("8", "0, 180, 3, 4, 1, 2, 3, 0, 20, 1", "45, 60, 5, 6, 7, 8, 9, 10, 15, 3") +
                end_curve;
    rig.write_model(std::string(member.type) + "-1.txt", m.text());
    ASSERT_FALSE(rig.load(member.loader, member.type).error);
    const int indexes[] = {2, 3, 5, 7};
    for (int k = 0; k < 4; ++k) expect_point(rig.store(), indexes[k], member.points[k]);
    EXPECT_EQ(rig.store().sweep_angle, -50.0f);  // arc 2's own start, four steps of 15 down
  }
}

TEST(CurveLoader, ManyRecordsLoadInEveryMember) {
  const struct {
    Entry (*loader)(Program&);
    const char* type;
  } members[] = {{model_loader_cx, "CX"}, {model_loader_cy, "CY"}, {model_loader_cz, "CZ"}};
  for (const auto& [loader, type] : members) {
    SCOPED_TRACE(type);
    LoaderRig rig;
    CurveModel m;
    m.records.clear();
    for (int k = 0; k < 12; ++k) {
      const std::string centre = std::to_string(3 * k);
      m.records +=
          curve("4", "0, 90, 1, 1, " + centre + ", " + centre + ", " + centre + ", 0, 0, 0",
                "0, 90, 2, 2, 0, 0, 0, 0, 0, 0");
    }
    m.records += end_curve;
    rig.write_model(std::string(type) + "-1.txt", m.text());
    ASSERT_FALSE(rig.load(loader, type).error);
    EXPECT_EQ(rig.store().curve_points_used, 48.0f);
    EXPECT_EQ(rig.store().curve_group_count, 12.0f);
    EXPECT_EQ(rig.store().group10_segment_count, 47.0f);
    EXPECT_EQ(rig.store().segment_to_point[48], 48.0f);
  }
}

// The file lacks "CURVDATA:": error 62 before the join, so group 10 stays empty.
TEST(CurveLoader, AMissingCurveSectionEndsWithNothingToDraw) {
  LoaderRig rig;
  rig.write_model("CZ-1.txt", "WIRECOLORS:\n16, 14\nDARKESTCOLOR:\n128\nBEGIN-END:\n1,2,3,4,5,6\n");
  EXPECT_EQ(rig.load(model_loader_cz, "CZ").error, 62);
  EXPECT_EQ(rig.store().group10_segment_count, 0.0f);
  EXPECT_EQ(rig.store().group10_colour, 14.0f);
  EXPECT_EQ(rig.store().rotate_z_last, 6.0f);
}

TEST(MLoader, MzCurvesFollowTheBoxesAndPlanes) {
  LoaderRig rig;
  MModel m;
  m.free.lines[0] = "1, 2\n999, 999\n";
  m.row20 = row("0, 0, 0, 1, 1, 1", "2", "19");  // below its base: no box
  m.records = quarter_curve + end_curve;
  rig.write_model("MZ-1.txt", m.text());
  ASSERT_FALSE(rig.load(model_loader_mz, "MZ").error);
  Store& s = rig.store();
  expect_point(s, 601, {first_cos, 10, 0});
  expect_point(s, 603, {10, 0, 0});
  expect_point(s, 604, {first_cos, 10, 5});
  EXPECT_EQ(s.point_block_4_count, 6.0f);
  EXPECT_EQ(s.curve_points_used, 0.0f);
  // Seven segments after group 1's one: three rungs, two on each arc.
  EXPECT_EQ(s.group8_segment_count, 7.0f);
  EXPECT_EQ(s.segment_from_point[2], 601.0f);
  EXPECT_EQ(s.segment_to_point[2], 604.0f);
  EXPECT_EQ(s.segment_to_point[8], 606.0f);
  EXPECT_EQ(s.plane_corner_1[601], 602.0f);
  EXPECT_EQ(s.plane_corner_1[602], 603.0f);
  EXPECT_EQ(s.plane_corner_1[603], 0.0f);
  EXPECT_EQ(s.depth_ramp_start, 96.0f);
  EXPECT_EQ(s.load_mode, 2.0f);
}

// MX lays its row along x and sweeps its curves along x with arcs in the y-z plane; the box
// list's rotation turns faces 1..4, the row's faces keep rotation 0.
TEST(MLoader, MxRowAndCurvesShareTheXAxis) {
  LoaderRig rig;
  MModel m;
  m.row20 = row("0, 0, 0, 1, 1, 1", "3", "21", "80");
  m.cubes40 = "1, 0, 0, 0, 1, 1, 1, 1, 90\n" + end_cube;
  m.planes = "0, 201, 202, 203, 204, 2, 55\n" + end_plane;
  m.framing1 = "1, 3\n1, 999\n";
  m.framing2 = "1, 2\n0, 999\n";
  const std::string swept_arc = "90, 90, 10, 10, 0, 0, 0, 90, 10, 2";
  m.records = curve("6", swept_arc, swept_arc) + end_curve;
  rig.write_model("MX-1.txt", m.text());
  ASSERT_FALSE(rig.load(model_loader_mx, "MX").error);
  Store& s = rig.store();
  EXPECT_EQ(s.point_world_x[211], 3.0f);
  EXPECT_EQ(s.point_world_y[211], 0.0f);
  EXPECT_EQ(s.group6_segment_count, 24.0f);
  EXPECT_EQ(s.group7_segment_count, 12.0f);
  EXPECT_EQ(s.plane_rotation[211], 0.0f);
  EXPECT_EQ(s.plane_rotation[404], 1.0f);
  EXPECT_EQ(s.plane_colour[406], 90.0f);
  EXPECT_EQ(s.plane_corner_2[1], 203.0f);
  EXPECT_EQ(s.grid_count_a[1], 0.0f);
  EXPECT_EQ(s.grid_count_b[1], 2.0f);
  expect_point(s, 601, {-0.34729868173599243f, 10, first_cos});
  EXPECT_EQ(s.group8_segment_count, 7.0f);
  EXPECT_EQ(s.segment_from_point[37], 601.0f);
}

TEST(MLoader, AnEmptyCurveListLeavesTheRestDrawn) {
  LoaderRig rig;
  MModel m;
  m.row20 = row("0, 0, 0, 1, 1, 1", "0", "20");
  rig.write_model("MY-1.txt", m.text());
  ASSERT_FALSE(rig.load(model_loader_my, "MY").error);
  EXPECT_EQ(rig.store().group6_segment_count, 12.0f);
  EXPECT_EQ(rig.store().group8_segment_count, 0.0f);
  EXPECT_EQ(rig.store().point_block_4_count, 0.0f);
}

// The file ends inside the curve records: everything before the curves stays counted.
TEST(MLoader, AFileEndingInsideTheCurvesKeepsTheRest) {
  LoaderRig rig;
  MModel m;
  m.row20 = row("0, 0, 0, 1, 1, 1", "2", "20");
  m.records = quarter_curve + "6, 90, 90";
  m.script.clear();
  rig.write_model("MY-1.txt", m.text());
  EXPECT_EQ(rig.load(model_loader_my, "MY").error, 62);
  Store& s = rig.store();
  EXPECT_EQ(s.group6_segment_count, 12.0f);
  EXPECT_EQ(s.point_block_2_count, 10.0f);
  EXPECT_EQ(s.group8_segment_count, 0.0f);
  EXPECT_EQ(s.point_world_x[601], 0.0f);  // no arc built before the list was read
}

}  // namespace
}  // namespace velmor::test
