// The A and 8 families: rows of equal boxes along the member's axis, the A type's box list,
// framing ranges, and the pairing of the 8 family's sections into blocks.
#include <gtest/gtest.h>

#include <string>

#include "entry_functions.h"
#include "loader_rig.h"
#include "model_texts.h"

namespace velmor::test {
namespace {

Table<1001>& world(Store& s, char axis) {
  return axis == 'x' ? s.point_world_x : axis == 'y' ? s.point_world_y : s.point_world_z;
}

struct Member {
  Entry (*loader)(Program&);
  const char* type;
  char axis;
};

constexpr Member a_members[] = {
    {model_loader_ax, "AX", 'x'}, {model_loader_ay, "AY", 'y'}, {model_loader_az, "AZ", 'z'}};

TEST(ALoader, ThreeBoxesAlongTheMembersAxis) {
  for (const Member& member : a_members) {
    SCOPED_TRACE(member.type);
    LoaderRig rig;
    AModel m;
    m.row00 = row("0, 0, 0, 1, 1, 1", "2", "2");
    rig.write_model(std::string(member.type) + "-1.txt", m.text());
    ASSERT_FALSE(rig.load(member.loader, member.type).error);
    Store& s = rig.store();
    EXPECT_EQ(s.group6_segment_count, 36.0f);
    EXPECT_EQ(s.point_block_1_count, 30.0f);
    EXPECT_EQ(s.segment_to_point[36], 22.0f);  // the third box's last edge ends at corner 2
    for (char axis : {'x', 'y', 'z'}) {
      // The third box (points 21..30): corner 1 at A, corner 6 at B, moved along the axis.
      const bool along = axis == member.axis;
      EXPECT_EQ(world(s, axis)[21], along ? 4.0f : 0.0f) << axis;
      EXPECT_EQ(world(s, axis)[26], along ? 5.0f : 1.0f) << axis;
    }
    for (int plane : {1, 6, 11, 16, 21, 26}) {
      EXPECT_EQ(s.plane_colour[plane], 50.0f) << plane;
      EXPECT_EQ(s.plane_rotation[plane], 0.0f) << plane;
    }
    EXPECT_EQ(s.plane_colour[27], 0.0f);
  }
}

TEST(ALoader, LastSlotsStepsAndTheBoxList) {
  LoaderRig rig;
  AModel m;
  m.row00 = row("0, 0, 0, 1, 1, 1", "-3", "1");           // toward smaller x
  m.row20 = row("0, 0, 0, 1, 1, 1", "2", "22.5");         // a fractional last slot: 20, 21, 22
  m.row40 = row("0, 0, 0, 1, 1, 1", "2", "39");           // below the base: no box
  m.cubes60 = "1, 0, 0, 0, 1, 1, 1, 3, 70\n" + end_cube;  // faces 1..4 turned by 3
  rig.write_model("AX-1.txt", m.text());
  ASSERT_FALSE(rig.load(model_loader_ax, "AX").error);
  Store& s = rig.store();
  EXPECT_EQ(s.point_world_x[11], -3.0f);
  EXPECT_EQ(s.point_world_x[16], -2.0f);
  EXPECT_EQ(s.group6_segment_count, 24.0f);
  EXPECT_EQ(s.group7_segment_count, 36.0f);
  EXPECT_EQ(s.point_block_2_count, 30.0f);
  EXPECT_EQ(s.group8_segment_count, 0.0f);
  EXPECT_EQ(s.point_block_3_count, 0.0f);
  // The list's box follows group 7 directly: segment 61 starts at point 601.
  EXPECT_EQ(s.group9_segment_count, 12.0f);
  EXPECT_EQ(s.segment_from_point[61], 601.0f);
  EXPECT_EQ(s.point_block_4_count, 10.0f);
  EXPECT_EQ(s.plane_rotation[604], 3.0f);
  EXPECT_EQ(s.plane_rotation[605], 0.0f);
  EXPECT_EQ(s.plane_colour[606], 70.0f);
}

// The step is added once per box to the running corners, in single precision.
TEST(ALoader, AFractionalStepAccumulatesInSinglePrecision) {
  LoaderRig rig;
  AModel m;
  m.row00 = row("0.3, 0, 0, 0.4, 1, 1", "0.1", "3");
  rig.write_model("AY-1.txt", m.text());
  ASSERT_FALSE(rig.load(model_loader_ay, "AY").error);
  float a = 0.0f, b = 1.0f;
  const float step = 0.1f;
  a = a - step, b = b - step;
  for (int box = 0; box < 4; ++box) {
    a = a + step, b = b + step;
    EXPECT_EQ(rig.store().point_world_y[10 * box + 1], a) << box;
    EXPECT_EQ(rig.store().point_world_y[10 * box + 6], b) << box;
    EXPECT_EQ(rig.store().point_world_x[10 * box + 6], 0.4f) << box;
  }
}

TEST(ALoader, FramingRangesStepByTenPlanes) {
  LoaderRig rig;
  AModel m;
  m.framing1 = "1, 21, 4\n30, 10, 7\n2, 2, 999\n";
  m.framing2 = "3, 23, 5\n3, 23, 999\n";
  rig.write_model("AZ-1.txt", m.text());
  ASSERT_FALSE(rig.load(model_loader_az, "AZ").error);
  Store& s = rig.store();
  for (int plane : {1, 11, 21}) EXPECT_EQ(s.grid_count_a[plane], 4.0f) << plane;
  EXPECT_EQ(s.grid_count_a[31], 0.0f);
  EXPECT_EQ(s.grid_count_a[30], 0.0f);  // last below first: no plane
  EXPECT_EQ(s.grid_count_b[3], 0.0f);   // the end record zeroes its first plane
  EXPECT_EQ(s.grid_count_b[13], 5.0f);
  EXPECT_EQ(s.grid_count_b[23], 5.0f);
}

// The file ends inside "AUTOCUBE20:": the first row is counted, the second stays undrawn.
TEST(ALoader, AFileEndingInsideARowKeepsTheRowsBeforeIt) {
  LoaderRig rig;
  AModel m;
  m.row00 = row("0, 0, 0, 1, 1, 1", "2", "1");
  const std::string text = m.text();
  rig.write_model("AX-1.txt", text.substr(0, text.find("AUTOCUBE20:")) + "AUTOCUBE20:\n0, 0, 0");
  EXPECT_EQ(rig.load(model_loader_ax, "AX").error, 62);
  Store& s = rig.store();
  EXPECT_EQ(s.group6_segment_count, 24.0f);
  EXPECT_EQ(s.point_block_1_count, 20.0f);
  EXPECT_EQ(s.group7_segment_count, 0.0f);
  EXPECT_EQ(s.view_fill_colour, 0.0f);
  EXPECT_EQ(s.group9_colour, 14.0f);
}

// Every section holds two boxes: section k at points 100k + 1..100k + 20.
TEST(EightLoader, PairedSectionsShareAGroupAndABlock) {
  LoaderRig rig;
  EightModel m;
  for (int k = 0; k < 8; ++k) {
    m.rows[static_cast<size_t>(k)] =
        row("0, 0, 0, 1, 1, 1", "2", std::to_string(10 * k + 1), std::to_string(40 + k));
  }
  rig.write_model("X8-1.txt", m.text());
  ASSERT_FALSE(rig.load(model_loader_x8, "X8").error);
  Store& s = rig.store();
  for (float count : {s.group6_segment_count, s.group7_segment_count, s.group8_segment_count,
                      s.group9_segment_count}) {
    EXPECT_EQ(count, 48.0f);
  }
  for (float count : {s.point_block_1_count, s.point_block_2_count, s.point_block_3_count,
                      s.point_block_4_count}) {
    EXPECT_EQ(count, 120.0f);
  }
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    const int first = 100 * k + 1;
    EXPECT_EQ(s.segment_from_point[24 * k + 1], first);  // each section's first edge
    EXPECT_EQ(s.point_world_x[first + 10], 2.0f);        // its second box
    EXPECT_EQ(s.plane_colour[first + 15], 40.0f + k);
    EXPECT_EQ(s.plane_colour[first + 16], 0.0f);
  }
}

TEST(EightLoader, AnEmptySecondSectionLeavesTheBlockAtAHundred) {
  for (const Member& member :
       {Member{model_loader_x8, "X8", 'x'}, Member{model_loader_y8, "Y8", 'y'},
        Member{model_loader_z8, "Z8", 'z'}}) {
    SCOPED_TRACE(member.type);
    LoaderRig rig;
    EightModel m;
    m.rows[2] = row("0, 0, 0, 1, 1, 1", "-2", "21");
    m.rows[3] = row("0, 0, 0, 1, 1, 1", "2", "29");
    rig.write_model(std::string(member.type) + "-1.txt", m.text());
    ASSERT_FALSE(rig.load(member.loader, member.type).error);
    Store& s = rig.store();
    EXPECT_EQ(s.group6_segment_count, 0.0f);
    EXPECT_EQ(s.point_block_1_count, 100.0f);
    EXPECT_EQ(s.group7_segment_count, 24.0f);
    EXPECT_EQ(s.point_block_2_count, 100.0f);
    EXPECT_EQ(world(s, member.axis)[211], -2.0f);
    EXPECT_EQ(s.segment_from_point[13], 211.0f);
  }
}

// The file ends inside the second pair: the first pair is counted, the second is not.
TEST(EightLoader, AFileEndingInsideAPairKeepsThePairsBeforeIt) {
  LoaderRig rig;
  EightModel m;
  m.rows[0] = row("0, 0, 0, 1, 1, 1", "2", "0");
  m.rows[2] = row("0, 0, 0, 1, 1, 1", "2", "20");
  const std::string text = m.text();
  rig.write_model("Z8-1.txt", text.substr(0, text.find("AUTOCUBE30:")) + "AUTOCUBE30:\n1, 1");
  EXPECT_EQ(rig.load(model_loader_z8, "Z8").error, 62);
  Store& s = rig.store();
  EXPECT_EQ(s.group6_segment_count, 12.0f);
  EXPECT_EQ(s.point_block_1_count, 100.0f);
  EXPECT_EQ(s.point_world_x[206], 1.0f);
  EXPECT_EQ(s.group7_segment_count, 0.0f);
  EXPECT_EQ(s.point_block_2_count, 0.0f);
}

}  // namespace
}  // namespace velmor::test
