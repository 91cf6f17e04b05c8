// The S type: free points, line groups, three box lists, free planes and framing pairs.
#include <gtest/gtest.h>

#include "entry_functions.h"
#include "loader_rig.h"
#include "model_texts.h"

namespace velmor::test {
namespace {

TEST(SLoader, OneBoxWithEmptyListsAndNotesBetweenSections) {
  LoaderRig rig;
  rig.write_model("S-1.txt",
                  "A note before the first section, 1, 2\n"
                  "LIGHTDARK:\n2\n5\n"
                  "Notes between sections are skipped.\n"
                  "WIRECOLORS:\n16, 11, 12\n13, 14, 15, 10, 9, 8\n"
                  "BEGIN-END:\n1, 2, 3, 4, 5, 6\n"
                  "STANDARD:\n999, 0, 0, 0\n"
                  "LINEG1:\n999, 999\nLINEG2:\n999, 999\nLINEG3:\n999, 999\n"
                  "LINEG4:\n999, 999\nLINEG5:\n999, 999\n"
                  "AUTOCUBE20:\n1, 0, 0, 0\n1, 2, 3\n0, 40\n" +
                      end_cube + "AUTOCUBE40:\n" + end_cube + "AUTOCUBE60:\n" + end_cube +
                      "AUTOPLANE:\n" + end_plane +
                      "AUTOFRAMING1:\n0, 999\nAUTOFRAMING2:\n0, 999\n" + script_stop);
  const LoadResult result = rig.load(model_loader_s, "S");
  ASSERT_FALSE(result.error) << *result.error;
  EXPECT_EQ(result.next, Entry::redraw_entry);
  Store& s = rig.store();
  EXPECT_EQ(s.shade_down_face, 2.0f);
  EXPECT_EQ(s.shade_up_face, 5.0f);
  EXPECT_EQ(s.view_fill_colour, 16.0f);
  EXPECT_EQ(s.group1_colour, 11.0f);
  EXPECT_EQ(s.group8_colour, 8.0f);
  EXPECT_EQ(s.rotate_z_last, 6.0f);
  EXPECT_EQ(s.point_block_1_count, 0.0f);
  for (float count : {s.group1_segment_count, s.group2_segment_count, s.group3_segment_count,
                      s.group4_segment_count, s.group5_segment_count}) {
    EXPECT_EQ(count, 0.0f);
  }
  EXPECT_EQ(s.group6_segment_count, 12.0f);
  EXPECT_EQ(s.point_block_2_count, 10.0f);
  EXPECT_EQ(s.group7_segment_count, 0.0f);
  EXPECT_EQ(s.point_block_3_count, 0.0f);
  EXPECT_EQ(s.group8_segment_count, 0.0f);
  EXPECT_EQ(s.point_block_4_count, 0.0f);
  // The box: corner 1 at A, corner 6 at B, edges from segment 1, faces from plane 201.
  EXPECT_EQ(s.point_world_x[201], 0.0f);
  EXPECT_EQ(s.point_world_x[206], 1.0f);
  EXPECT_EQ(s.point_world_y[206], 2.0f);
  EXPECT_EQ(s.point_world_z[206], 3.0f);
  EXPECT_EQ(s.segment_from_point[1], 201.0f);
  EXPECT_EQ(s.segment_to_point[12], 202.0f);
  EXPECT_EQ(s.plane_face_code[206], 6.0f);
  EXPECT_EQ(s.plane_colour[201], 40.0f);
}

// Records carry on after the end records that stand in the entry after each list.
TEST(SLoader, ListsFillTheirTablesAndEndRecordsLandInTheNextEntry) {
  LoaderRig rig;
  SModel m;
  m.standard = "1, 10, 11, 12\n2, 20, 21, 22\n3, 30, 31, 32\n999, 5, 5, 5\n";
  m.lines = {"1, 2\n2, 3\n999, 999\n", "999, 999\n", "3, 1\n999, 999\n", "999, 999\n",
             "1, 999\n999, 999\n"};
  for (int box = 0; box < 5; ++box) m.cubes20 += "1, 0, 0, 0, 1, 1, 1, 1, 30\n";
  m.cubes20 = m.cubes20.substr(end_cube.size()) + "1, 5, 6, 7, 8, 9, 10, 2, 40\n" + end_cube;
  m.cubes40 = "999, 0, 0, 0, 0, 0, 0, 3, 77\n";
  m.cubes60.clear();
  for (int box = 0; box < 21; ++box) m.cubes60 += "1, 0, 0, 0, 2, 2, 2, 0, 60\n";
  m.planes = "0, 1, 2, 3, 4, 5, 33\n999, 7, 8, 9, 10, 0, 0\n";
  m.framing1 = "5, 3\n6, 2\n5, 999\n";
  m.framing2 = "7, 4\n0, 999\n";
  rig.write_model("S-2.txt", m.text());
  ASSERT_FALSE(rig.load(model_loader_s, "S", "2").error);
  Store& s = rig.store();

  EXPECT_EQ(s.point_block_1_count, 3.0f);
  EXPECT_EQ(s.point_world_y[2], 21.0f);
  EXPECT_EQ(s.point_view_z[3], 32.0f);
  EXPECT_EQ(s.point_world_x[4], 5.0f);  // the end record's point, in no block
  EXPECT_EQ(s.point_view_z[4], 5.0f);

  EXPECT_EQ(s.group1_segment_count, 2.0f);
  EXPECT_EQ(s.group2_segment_count, 0.0f);
  EXPECT_EQ(s.group3_segment_count, 1.0f);
  EXPECT_EQ(s.group5_segment_count, 1.0f);
  EXPECT_EQ(s.segment_from_point[3], 3.0f);  // group 3 follows group 1 directly
  EXPECT_EQ(s.segment_to_point[3], 1.0f);
  EXPECT_EQ(s.segment_to_point[4], 999.0f);  // a record with one 999 is a segment

  // Six boxes from segment 5: the sixth (slot 25) at points 251..260 in colour 40, rotation 2.
  EXPECT_EQ(s.group6_segment_count, 72.0f);
  EXPECT_EQ(s.segment_from_point[5], 201.0f);
  EXPECT_EQ(s.point_block_2_count, 60.0f);
  EXPECT_EQ(s.point_world_x[251], 5.0f);
  EXPECT_EQ(s.point_world_z[256], 10.0f);
  EXPECT_EQ(s.cube_slot_colour[25], 40.0f);
  EXPECT_EQ(s.plane_colour[256], 40.0f);
  EXPECT_EQ(s.plane_rotation[251], 2.0f);
  EXPECT_EQ(s.plane_rotation[255], 0.0f);
  // An end record at once: no box, its rotation and colour in the base slot.
  EXPECT_EQ(s.group7_segment_count, 0.0f);
  EXPECT_EQ(s.cube_slot_rotation[40], 3.0f);
  EXPECT_EQ(s.cube_slot_colour[40], 77.0f);
  // Twenty boxes fill block 4; the twenty-first record is skipped by the next search.
  EXPECT_EQ(s.group8_segment_count, 240.0f);
  EXPECT_EQ(s.point_block_4_count, 200.0f);
  EXPECT_EQ(s.point_world_x[801], 0.0f);

  EXPECT_EQ(s.plane_corner_1[1], 1.0f);
  EXPECT_EQ(s.plane_corner_3[1], 2.0f);
  EXPECT_EQ(s.plane_corner_2[1], 3.0f);
  EXPECT_EQ(s.plane_corner_4[1], 4.0f);
  EXPECT_EQ(s.plane_face_code[1], 5.0f);
  EXPECT_EQ(s.plane_colour[1], 33.0f);
  EXPECT_EQ(s.plane_corner_4[2], 10.0f);  // the end record's corners stay as a plane

  EXPECT_EQ(s.grid_count_a[5], 0.0f);  // the end record zeroes the plane it names
  EXPECT_EQ(s.grid_count_a[6], 2.0f);
  EXPECT_EQ(s.grid_count_b[7], 4.0f);
}

// A counted loop left by its end record keeps that record's index in its variable.
TEST(SLoader, ListLoopsKeepTheEndRecordsIndex) {
  LoaderRig rig;
  SModel m;
  m.standard = "1, 1, 1, 1\n2, 2, 2, 2\n3, 3, 3, 3\n999, 0, 0, 0\n";
  m.cubes60 = "1, 0, 0, 0, 1, 1, 1, 0, 9\n1, 0, 0, 0, 2, 2, 2, 0, 9\n" + end_cube;
  m.planes = "0, 1, 2, 3, 4, 5, 6\n" + end_plane;
  rig.write_model("S-1.txt", m.text());
  ASSERT_FALSE(rig.load(model_loader_s, "S").error);
  Store& s = rig.store();
  EXPECT_EQ(s.point_read_index, 4.0f);
  EXPECT_EQ(s.cube_slot, 62.0f);
  EXPECT_EQ(s.next_plane, 2.0f);
  EXPECT_EQ(s.record_flag, 999);
}

// 999.4 rounds to the end flag 999; 999.5 rounds half to even to 1000, a data record.
TEST(SLoader, FlagsAreRoundedHalfToEvenBeforeTheEndTest) {
  LoaderRig rig;
  SModel m;
  m.standard = "1, 1, 1, 1\n999.5, 2, 2, 2\n999.4, 3, 3, 3\n";
  m.cubes20 = "999.5, 0, 0, 0, 1, 1, 1, 0, 9\n999.4, 0, 0, 0, 1, 1, 1, 0, 9\n";
  rig.write_model("S-1.txt", m.text());
  ASSERT_FALSE(rig.load(model_loader_s, "S").error);
  Store& s = rig.store();
  EXPECT_EQ(s.point_block_1_count, 2.0f);
  EXPECT_EQ(s.point_world_x[2], 2.0f);
  EXPECT_EQ(s.point_world_x[3], 3.0f);
  EXPECT_EQ(s.group6_segment_count, 12.0f);
}

// The file ends inside "AUTOCUBE40:": the sections before it are counted, its boxes stay in
// the tables uncounted, and the later groups stay empty.
TEST(SLoader, AListCutOffByTheEndOfTheFileKeepsItsBoxesUncounted) {
  LoaderRig rig;
  SModel m;
  m.standard = "1, 1, 2, 3\n999, 0, 0, 0\n";
  m.lines[0] = "1, 1\n999, 999\n";
  m.cubes20 = "1, 0, 0, 0, 1, 1, 1, 0, 9\n" + end_cube;
  const std::string text = m.text();
  rig.write_model("S-1.txt", text.substr(0, text.find("AUTOCUBE40:")) +
                                 "AUTOCUBE40:\n1, 5, 5, 5, 6, 6, 6, 0, 9\n1, 7, 7");
  EXPECT_EQ(rig.load(model_loader_s, "S").error, 62);
  Store& s = rig.store();
  EXPECT_EQ(s.point_block_1_count, 1.0f);
  EXPECT_EQ(s.group1_segment_count, 1.0f);
  EXPECT_EQ(s.group6_segment_count, 12.0f);
  EXPECT_EQ(s.point_block_2_count, 10.0f);
  EXPECT_EQ(s.point_world_x[401], 5.0f);    // stored ...
  EXPECT_EQ(s.group7_segment_count, 0.0f);  // ... but not counted
  EXPECT_EQ(s.point_block_3_count, 0.0f);
  EXPECT_EQ(s.group8_segment_count, 0.0f);
}

// Every section read to its end, then no "TRAN": all counted, and error 62 from the script.
TEST(SLoader, AFileWithoutScriptKeepsEverySectionCounted) {
  LoaderRig rig;
  SModel m;
  m.cubes60 = "1, 0, 0, 0, 1, 1, 1, 0, 9\n" + end_cube;
  m.script.clear();
  rig.write_model("S-1.txt", m.text());
  EXPECT_EQ(rig.load(model_loader_s, "S").error, 62);
  EXPECT_EQ(rig.store().group8_segment_count, 12.0f);
  EXPECT_EQ(rig.store().point_block_4_count, 10.0f);
}

TEST(SLoader, AKeywordMustFillItsFieldAlone) {
  LoaderRig rig;
  SModel m;
  const std::string text = m.text();
  rig.write_model("S-1.txt",
                  "LIGHTDARK: 5 6\nLIGHTDARK:, 1, 4\n" + text.substr(text.find("WIRECOLORS:")));
  ASSERT_FALSE(rig.load(model_loader_s, "S").error);
  EXPECT_EQ(rig.store().shade_down_face, 1.0f);
  EXPECT_EQ(rig.store().shade_up_face, 4.0f);
}

}  // namespace
}  // namespace velmor::test
