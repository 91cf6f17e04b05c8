// Records that would put a bad value where every redraw or builder meets it are refused when
// they are read; and a load that the error box lets go on still ends.
#include <gtest/gtest.h>

#include <string>

#include "entry_functions.h"
#include "loader_rig.h"
#include "model_texts.h"

namespace velmor::test {
namespace {

// Builds count box records that differ only in their second field, first_x + box, which
// std::to_string writes with six decimals, so boxes(2) gives "0.000000" and then "1.000000". No
// end record is added; callers append end_cube.
std::string boxes(int count, float first_x = 0) {
  std::string text;
  for (int box = 0; box < count; ++box) {
    text += "1, " + std::to_string(first_x + box) + ", 0, 0, 1, 1, 1, 0, 9\n";
  }
  return text;
}

// Builds count STANDARD records whose second field runs 1..count, so point i gets x = i, which the
// checks below rely on. Callers add the "999" end record themselves.
std::string points(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "0, " + std::to_string(i) + ", 0, 0\n";
  return text;
}

// The bounds act on the value as rounded: 1001.4 and -0.5 still land inside the table, while
// 1001.5 and -0.6 do not. 999 in the second field is an ordinary point, not an end marker.
TEST(RefusedRecords, ALineToAPointOutsideTheTable) {
  const struct {
    const char* to;
    bool refused;
  } cases[] = {{"1001.4", false}, {"1001.5", true}, {"-0.5", false},
               {"-0.6", true},    {"5000", true},   {"999", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    LoaderRig rig;
    SModel m;
    m.lines[1] = std::string("1, 2\n3, ") + c.to + "\n999, 999\n";
    rig.write_model("S-1.txt", m.text());
    // Slot 2 is seeded so that a refused record that wrote even one end would show.
    rig.store().segment_from_point[2] = 77;
    rig.store().segment_to_point[2] = 88;
    const LoadResult result = rig.load(model_loader_s, "S");
    Store& s = rig.store();
    // The good record "1, 2" is stored in slot 1 before the bad one is read, whichever way the
    // case goes.
    EXPECT_EQ(s.segment_to_point[1], 2.0f);
    if (c.refused) {
      EXPECT_EQ(result.error, 9);
      EXPECT_EQ(s.segment_from_point[2], 77.0f);
      EXPECT_EQ(s.segment_to_point[2], 88.0f);
      // The group count stays 0 although slot 1 was written, so the count is set only when the
      // list ends normally.
      EXPECT_EQ(s.group2_segment_count, 0.0f);
    } else {
      EXPECT_FALSE(result.error);
      EXPECT_EQ(s.segment_from_point[2], 3.0f);
      EXPECT_EQ(s.group2_segment_count, 2.0f);
    }
  }
}

// The third WIRECOLORS field is group 2's colour. The same rounding bounds apply here, 0 to 255.
TEST(RefusedRecords, AWireColourOutsideThePalette) {
  const struct {
    const char* colour;
    bool refused;
  } cases[] = {{"255.4", false}, {"255.5", true}, {"-0.5", false}, {"-1", true}, {"300", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    LoaderRig rig;
    SModel m;
    m.wire_colours = std::string("16, 11, ") + c.colour + ", 13, 14, 15, 10, 9, 8\n";
    rig.write_model("S-1.txt", m.text());
    // Seeded so that a refused colour would show if it were written anyway.
    rig.store().group2_colour = 3;
    const LoadResult result = rig.load(model_loader_s, "S");
    EXPECT_EQ(rig.store().group1_colour, 11.0f);
    if (c.refused) {
      EXPECT_EQ(result.error, 5);
      EXPECT_EQ(rig.store().group2_colour, 3.0f);
      EXPECT_EQ(rig.store().group3_colour, 0.0f);
    } else {
      EXPECT_FALSE(result.error);
      // An accepted colour is stored as read, not rounded: "255.4" leaves 255.4.
      EXPECT_EQ(rig.store().group2_colour, std::stof(c.colour));
    }
  }
}

// Block 1 holds 200 points: the end record may stand in the 201st entry, a data record not.
TEST(RefusedRecords, TheStandardListHoldsTwoHundredPoints) {
  // The end record's own fields still land in slot 201, which is why x[201] is 5 while the count
  // stays at 200.
  LoaderRig full;
  SModel m;
  m.standard = points(200) + "999, 5, 5, 5\n";
  full.write_model("S-1.txt", m.text());
  ASSERT_FALSE(full.load(model_loader_s, "S").error);
  EXPECT_EQ(full.store().point_block_1_count, 200.0f);
  EXPECT_EQ(full.store().point_world_x[200], 200.0f);
  EXPECT_EQ(full.store().point_world_x[201], 5.0f);

  // With 201 data records, point 200 is written and the 201st is not. The count is never set, so
  // it stays 0.
  LoaderRig over;
  m.standard = points(201) + "999, 0, 0, 0\n";
  over.write_model("S-1.txt", m.text());
  EXPECT_EQ(over.load(model_loader_s, "S").error, 9);
  EXPECT_EQ(over.store().point_view_x[200], 200.0f);
  EXPECT_EQ(over.store().point_view_x[201], 0.0f);
  EXPECT_EQ(over.store().point_block_1_count, 0.0f);
}

// After a good six-point record, a second record with n = 5, 2, 0, -4 or 6.5 is refused with error
// 5. The first record's six points stay counted, but neither its arc nor the join is made: y[1]
// stays 0, whereas a normal load gives 10.
TEST(RefusedRecords, ACurveRecordThatMakesNoGrid) {
  for (const char* n : {"5", "2", "0", "-4", "6.5"}) {
    SCOPED_TRACE(n);
    LoaderRig rig;
    CurveModel m;
    m.records = quarter_curve + curve(n, quarter_arc_low, quarter_arc_high) + end_curve;
    rig.write_model("CZ-1.txt", m.text());
    EXPECT_EQ(rig.load(model_loader_cz, "CZ").error, 5);
    EXPECT_EQ(rig.store().curve_points_used, 6.0f);
    EXPECT_EQ(rig.store().group10_segment_count, 0.0f);
    EXPECT_EQ(rig.store().point_world_y[1], 0.0f);  // nothing built
  }
}

// Curve types hold points 1..800, the M types block 4 (601..800).
TEST(RefusedRecords, CurvePointsBeyondTheirRange) {
  // Two records of 400 fill points 1..800 exactly, so the third record's six points overflow. The
  // 800 stays counted, and still no arc is built.
  LoaderRig curves;
  CurveModel c;
  c.records = curve("400", quarter_arc_low, quarter_arc_high) +
              curve("400", quarter_arc_low, quarter_arc_high) + quarter_curve + end_curve;
  curves.write_model("CX-1.txt", c.text());
  EXPECT_EQ(curves.load(model_loader_cx, "CX").error, 9);
  EXPECT_EQ(curves.store().curve_points_used, 800.0f);
  EXPECT_EQ(curves.store().point_world_z[1], 0.0f);

  // Block 4 has 200 slots: 196 + 6 = 202 is refused, while 194 + 6 = 200 below fits exactly.
  LoaderRig mixed;
  MModel m;
  m.records = curve("196", quarter_arc_low, quarter_arc_high) + quarter_curve + end_curve;
  mixed.write_model("MY-1.txt", m.text());
  EXPECT_EQ(mixed.load(model_loader_my, "MY").error, 9);
  EXPECT_EQ(mixed.store().point_block_4_count, 196.0f);
  EXPECT_EQ(mixed.store().group8_segment_count, 0.0f);

  LoaderRig exact;
  m.records = curve("194", quarter_arc_low, quarter_arc_high) + quarter_curve + end_curve;
  exact.write_model("MY-1.txt", m.text());
  EXPECT_FALSE(exact.load(model_loader_my, "MY").error);
  EXPECT_EQ(exact.store().point_block_4_count, 200.0f);
}

// A row may not run on into the next section's points and planes.
TEST(RefusedRecords, ABoxRowPastItsSectionsSlots) {
  // A box in slot k starts at point 10k+1 with x = 2k. Slot 19 gives point 191 at x 38, and slot
  // 20 would start at 201, inside the next section, so it is refused.
  LoaderRig a;
  AModel am;
  am.row00 = row("0, 0, 0, 1, 1, 1", "2", "20");
  a.write_model("AX-1.txt", am.text());
  EXPECT_EQ(a.load(model_loader_ax, "AX").error, 9);
  EXPECT_EQ(a.store().point_world_x[191], 38.0f);  // the twentieth box
  EXPECT_EQ(a.store().point_world_x[201], 0.0f);
  EXPECT_EQ(a.store().next_point, 201.0f);

  LoaderRig eight;
  EightModel em;
  em.rows[0] = row("0, 0, 0, 1, 1, 1", "2", "10");
  eight.write_model("Y8-1.txt", em.text());
  EXPECT_EQ(eight.load(model_loader_y8, "Y8").error, 9);
  // Each eight-type section holds ten slots, so slot 9 at point 91 (y 18) is the last that fits.
  EXPECT_EQ(eight.store().point_world_y[91], 18.0f);
  EXPECT_EQ(eight.store().point_world_y[101], 0.0f);

  LoaderRig last;
  em.rows[0] = empty_row;
  // Positions count from the section's own base: slot 79 is the ninth step past 70, giving point
  // 791 with y = 2 × 9 = 18. Slot 80 would need point 801 and plane 801.
  em.rows[7] = row("0, 0, 0, 1, 1, 1", "2", "80");
  last.write_model("Y8-1.txt", em.text());
  EXPECT_EQ(last.load(model_loader_y8, "Y8").error, 9);
  EXPECT_EQ(last.store().point_world_y[791], 18.0f);
  EXPECT_EQ(last.store().plane_colour[801], 0.0f);

  LoaderRig m;
  MModel mm;
  // Row 20 holds slots 20..39: slot 39 is 19 steps past 20, giving point 391 with z = 38.
  mm.row20 = row("0, 0, 0, 1, 1, 1", "2", "40");
  m.write_model("MZ-1.txt", mm.text());
  EXPECT_EQ(m.load(model_loader_mz, "MZ").error, 9);
  EXPECT_EQ(m.store().point_world_z[391], 38.0f);
  EXPECT_EQ(m.store().point_world_z[401], 0.0f);
}

// With the error box answering Yes (an error path already running), a refused record ends
// its list and the load goes on with the next section.
TEST(ErrorBoxYes, RefusedRecordsEndTheirListAndTheLoadGoesOn) {
  LoaderRig rig;
  // With an error path already running, the error box answers Yes, so the loader reports each
  // refusal in a box and goes on.
  rig.program->errors.path_running = true;
  SModel m;
  m.wire_colours = "16, 11, 400, 13, 14, 15, 10, 9, 8\n";
  m.standard = points(205) + "999, 0, 0, 0\n";
  m.lines[0] = "1, 2\n1, 2000\n3, 4\n999, 999\n";
  m.lines[1] = "5, 6\n999, 999\n";
  m.cubes20 = boxes(2) + end_cube;
  m.framing1 = "1, 3\n0, 999\n";
  m.framing2 = "2, 4\n0, 999\n";
  rig.write_model("S-1.txt", m.text());
  const LoadResult result = rig.load(model_loader_s, "S");
  EXPECT_FALSE(result.error);
  EXPECT_EQ(result.next, Entry::redraw_entry);
  // One box per refusal, in file order: the colour 400, the 201st point and the line to 2000.
  EXPECT_EQ(rig.backend.boxes, (std::vector<int>{5, 9, 9}));
  Store& s = rig.store();
  // Group 3's colour, the field after the refused one, is still read.
  EXPECT_EQ(s.group3_colour, 13.0f);
  EXPECT_EQ(s.point_block_1_count, 200.0f);
  EXPECT_EQ(s.group1_segment_count, 1.0f);
  EXPECT_EQ(s.group2_segment_count, 1.0f);
  // The bad line ends LINEG1 after one segment, and LINEG2's first segment then takes the next
  // slot, 2.
  EXPECT_EQ(s.segment_from_point[2], 5.0f);
  EXPECT_EQ(s.group6_segment_count, 24.0f);
  EXPECT_EQ(s.grid_count_a[1], 3.0f);
  EXPECT_EQ(s.grid_count_b[2], 4.0f);
}

TEST(ErrorBoxYes, CurvesAndRowsStopAtTheirLimits) {
  LoaderRig curves;
  curves.program->errors.path_running = true;
  CurveModel c;
  c.records =
      quarter_curve + curve("7", quarter_arc_low, quarter_arc_high) + quarter_curve + end_curve;
  curves.write_model("CZ-1.txt", c.text());
  EXPECT_FALSE(curves.load(model_loader_cz, "CZ").error);
  EXPECT_EQ(curves.backend.boxes, std::vector<int>{5});
  EXPECT_EQ(curves.store().curve_points_used, 6.0f);
  EXPECT_EQ(curves.store().group10_segment_count, 6.0f);
  EXPECT_EQ(curves.store().point_world_y[1], 10.0f);

  LoaderRig rows;
  rows.program->errors.path_running = true;
  AModel a;
  // A huge last slot fills the row up to its section's 200 points and then stops.
  a.row00 = row("0, 0, 0, 1, 1, 1", "2", "1e30");
  // The framing record with 5000 gives the second error 9, yet value 3 is still written at slot
  // 991.
  a.framing1 = "1, 5000, 3\n1, 1, 999\n";
  rows.write_model("AZ-1.txt", a.text());
  EXPECT_FALSE(rows.load(model_loader_az, "AZ").error);
  EXPECT_EQ(rows.backend.boxes, (std::vector<int>{9, 9}));
  EXPECT_EQ(rows.store().point_block_1_count, 200.0f);
  EXPECT_EQ(rows.store().grid_count_a[991], 3.0f);
}

// A missing file, or one that ends early, gives one error box per failed step, not a loop.
TEST(ErrorBoxYes, AMissingOrShortFileEndsTheLoad) {
  LoaderRig missing;
  missing.program->errors.path_running = true;
  // A missing file gives a single 53 box, and the load hands over to the redraw instead of
  // retrying the open.
  EXPECT_EQ(missing.load(model_loader_mx, "MX").next, Entry::redraw_entry);
  EXPECT_EQ(missing.backend.boxes, std::vector<int>{53});

  LoaderRig short_file;
  short_file.program->errors.path_running = true;
  // The file ends inside STANDARD. The check allows one or two boxes, and the file must be closed
  // afterwards.
  short_file.write_model("S-1.txt", "LIGHTDARK:\n1, 2\nWIRECOLORS:\n0, 1, 2\nSTANDARD:\n1, 2");
  EXPECT_EQ(short_file.load(model_loader_s, "S").next, Entry::redraw_entry);
  EXPECT_LE(short_file.backend.boxes.size(), 2u);
  EXPECT_FALSE(short_file.backend.boxes.empty());
  EXPECT_FALSE(short_file.program->files.is_open(2));
}

}  // namespace
}  // namespace velmor::test
