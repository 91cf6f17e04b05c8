// The box layout: ten point slots, twelve edges, six faces, the cursors, and what happens
// when a box runs off the end of a table.
#include "geometry/box_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model_store/store.h"
#include "support/yes_box.h"

namespace velmor {
namespace {

struct Xyz {
  float x, y, z;
};

using test::YesBox;

// Each test gets a fresh Store wired to its own Errors. Tests that set e.error_handler_index
// expect a RunTimeError out of the builder. Tests that set e.box expect the YesBox to collect each
// error number while the builder goes on.
class BoxBuilderTest : public ::testing::Test {
 protected:
  void set_box(Xyz a, Xyz b) {
    s.box_corner_a_x = a.x;
    s.box_corner_a_y = a.y;
    s.box_corner_a_z = a.z;
    s.box_corner_b_x = b.x;
    s.box_corner_b_y = b.y;
    s.box_corner_b_z = b.z;
  }
  // The cursors are the next free point slot, segment slot and plane slot. Each builder call
  // starts writing at them and leaves them past what it wrote; one box moves the point cursor from
  // 11 to 21.
  void set_cursors(float point, float line, float plane) {
    s.next_point = point;
    s.next_line = line;
    s.next_plane = plane;
  }
  // The builder writes each corner into both the view and the world tables, so a corner is checked
  // in all six.
  void expect_view_and_world(int i, Xyz c) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.point_view_x.raw(i), c.x);
    EXPECT_EQ(s.point_view_y.raw(i), c.y);
    EXPECT_EQ(s.point_view_z.raw(i), c.z);
    EXPECT_EQ(s.point_world_x.raw(i), c.x);
    EXPECT_EQ(s.point_world_y.raw(i), c.y);
    EXPECT_EQ(s.point_world_z.raw(i), c.z);
  }
  // Corners are read as 1, 3, 2, 4, the order the face lists below are written in, so face 1 of a
  // box from point 11 reads {11, 12, 13, 14}.
  std::array<float, 4> plane_in_file_order(int i) {
    return {s.plane_corner_1.raw(i), s.plane_corner_3.raw(i), s.plane_corner_2.raw(i),
            s.plane_corner_4.raw(i)};
  }

  YesBox box;
  Errors e;
  // e is declared before s, so it is constructed before the Store that is given it.
  Store s{e};
};

struct LayoutCase {
  const char* name;
  Xyz a, b;
};

// The corner table: corner 6 is B, the rest A + (B - A) per axis.
std::array<Xyz, 8> expected_corners(Xyz a, Xyz b) {
  // With A = (1, 2, 3) and B = (4, 6, 8), d = (3, 4, 5): corner 2 is (1, 2, 8), corner 5 is (4, 6,
  // 3) and corner 7 is (4, 2, 3).
  const Xyz d{b.x - a.x, b.y - a.y, b.z - a.z};
  return {{{a.x, a.y, a.z},
           {a.x, a.y, a.z + d.z},
           {a.x, a.y + d.y, a.z},
           {a.x, a.y + d.y, a.z + d.z},
           {a.x + d.x, a.y + d.y, a.z},
           {b.x, b.y, b.z},
           {a.x + d.x, a.y, a.z},
           {a.x + d.x, a.y, a.z + d.z}}};
}

TEST_F(BoxBuilderTest, PointsEdgesAndFacesFollowTheCornerLayout) {
  // A equals B makes all eight corners coincide; B below A gives a negative d on x and z.
  const LayoutCase cases[] = {
      {"ordinary", {1, 2, 3}, {4, 6, 8}},
      {"A equals B", {5, 5, 5}, {5, 5, 5}},
      {"B below A", {5, 2, 3}, {1, 6, -4}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Errors errors;
    Store st(errors);
    st.box_corner_a_x = c.a.x, st.box_corner_a_y = c.a.y, st.box_corner_a_z = c.a.z;
    st.box_corner_b_x = c.b.x, st.box_corner_b_y = c.b.y, st.box_corner_b_z = c.b.z;
    // Points start at 11, segments at 13 and planes at 11, so each expected point index is a
    // corner number plus 10 and each segment index an edge number plus 12.
    st.next_point = 11, st.next_line = 13, st.next_plane = 11;
    st.point_world_x[19] = 7;  // the spares' world coordinates are not written
    st.point_view_x[20] = 7;
    build_box_points_edges(st);
    add_box_faces_fixed_colour(st);

    const std::array<Xyz, 8> corners = expected_corners(c.a, c.b);
    for (int k = 0; k < 8; ++k) {
      SCOPED_TRACE(k + 1);
      EXPECT_EQ(st.point_view_x.raw(11 + k), corners[k].x);
      EXPECT_EQ(st.point_view_y.raw(11 + k), corners[k].y);
      EXPECT_EQ(st.point_view_z.raw(11 + k), corners[k].z);
      EXPECT_EQ(st.point_world_x.raw(11 + k), corners[k].x);
      EXPECT_EQ(st.point_world_y.raw(11 + k), corners[k].y);
      EXPECT_EQ(st.point_world_z.raw(11 + k), corners[k].z);
    }
    // Slots 19 and 20 are the two spare points after the eight corners: the view x of spare 20 is
    // reset to 0, while the world x of spare 19 keeps its 7.
    EXPECT_EQ(st.point_world_x.raw(19), 7);
    EXPECT_EQ(st.point_view_x.raw(20), 0);

    // The edges are corner pairs: four along z (1-2 to 7-8), then the rings 1-3-5-7 and 2-4-6-8,
    // written to segments 13 to 24.
    const int edges[12][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {1, 3}, {3, 5},
                              {5, 7}, {7, 1}, {2, 4}, {4, 6}, {6, 8}, {8, 2}};
    for (int k = 0; k < 12; ++k) {
      EXPECT_EQ(st.segment_from_point.raw(13 + k), 10 + edges[k][0]) << "segment " << 13 + k;
      EXPECT_EQ(st.segment_to_point.raw(13 + k), 10 + edges[k][1]) << "segment " << 13 + k;
    }
    const float faces[6][4] = {{11, 12, 13, 14}, {13, 14, 15, 16}, {15, 16, 17, 18},
                               {17, 18, 11, 12}, {11, 13, 17, 15}, {12, 14, 18, 16}};
    for (int f = 0; f < 6; ++f) {
      const int i = 11 + f;
      const std::array<float, 4> want{faces[f][0], faces[f][1], faces[f][2], faces[f][3]};
      EXPECT_EQ((std::array<float, 4>{st.plane_corner_1.raw(i), st.plane_corner_3.raw(i),
                                      st.plane_corner_2.raw(i), st.plane_corner_4.raw(i)}),
                want)
          << "face " << f + 1;
      // Faces go to plane slots 11 to 16 with face codes 1 to 6 in that order.
      EXPECT_EQ(st.plane_face_code.raw(i), f + 1);
    }
    EXPECT_EQ(st.box_corner_index_1, 11);
    EXPECT_EQ(st.box_corner_index_8, 18);
    // Each box takes ten point slots, twelve segments and ten plane slots, of which only six hold
    // faces.
    EXPECT_EQ(st.next_point, 21);
    EXPECT_EQ(st.next_line, 25);
    EXPECT_EQ(st.next_plane, 21);
  }
}

// 1 + (16777218 - 1) rounds to 16777216 in single precision: only corner 6 is B.
TEST_F(BoxBuilderTest, CornerSixKeepsBWhereTheSumsRoundAway) {
  // With point cursor 1 the corners sit in slots 1 to 8, so slot 6 is corner 6 and slots 5 and 8
  // hold corners built from the rounded sum.
  set_box({1, 0, 0}, {16777218, 1, 1});
  set_cursors(1, 1, 1);
  build_box_points_edges(s);
  EXPECT_EQ(s.point_view_x.raw(6), 16777218.0f);
  EXPECT_EQ(s.point_view_x.raw(5), 16777216.0f);
  EXPECT_EQ(s.point_view_x.raw(8), 16777216.0f);
}

TEST_F(BoxBuilderTest, TwoBoxesInARowLeaveTheFourSparePlaneSlots) {
  // The first box fills points 201-210, segments 5-16 and planes 201-206. The second starts at
  // 211, 17 and 211, skipping plane slots 207-210, which are preset to -1 to show they stay
  // unwritten.
  set_cursors(201, 5, 201);
  for (int slot = 207; slot <= 210; ++slot) s.plane_corner_1[slot] = -1;
  set_box({0, 0, 0}, {1, 1, 1});
  build_box_points_edges(s);
  add_box_faces_fixed_colour(s);
  set_box({2, 0, 0}, {3, 1, 1});
  build_box_points_edges(s);
  add_box_faces_fixed_colour(s);

  expect_view_and_world(211, {2, 0, 0});
  expect_view_and_world(216, {3, 1, 1});
  EXPECT_EQ(s.segment_from_point.raw(16), 208);  // last edge of box 1: corner 8 to corner 2
  EXPECT_EQ(s.segment_to_point.raw(16), 202);
  EXPECT_EQ(s.segment_from_point.raw(17), 211);  // first edge of box 2
  EXPECT_EQ(s.segment_to_point.raw(28), 212);
  EXPECT_EQ(plane_in_file_order(206), (std::array<float, 4>{202, 204, 208, 206}));
  EXPECT_EQ(plane_in_file_order(211), (std::array<float, 4>{211, 212, 213, 214}));
  EXPECT_EQ(plane_in_file_order(216), (std::array<float, 4>{212, 214, 218, 216}));
  for (int slot = 207; slot <= 210; ++slot) EXPECT_EQ(s.plane_corner_1.raw(slot), -1);
  // Plane slot 217 lies past the second box's six faces, so it keeps its zero face code.
  EXPECT_EQ(s.plane_face_code.raw(217), 0);
  EXPECT_EQ(s.next_point, 221);
  EXPECT_EQ(s.next_line, 29);
  EXPECT_EQ(s.next_plane, 221);
}

TEST_F(BoxBuilderTest, FaceAddersColourAndTurnTheFaces) {
  using Adder = void (*)(Store&);
  struct Case {
    const char* name;
    Adder adder;
    float colour, side_rotation;
  };
  // The two slot adders take colour and rotation from the cube_slot entry (slot 7: colour 40,
  // rotation 2). The fixed-colour adder takes row_colour and rotation 0.
  const Case cases[] = {{"slot", add_box_faces_slot, 40, 2},
                        {"slot reset", add_box_faces_slot_reset, 40, 2},
                        {"fixed colour", add_box_faces_fixed_colour, 99, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Errors errors;
    Store st(errors);
    st.cube_slot = 7;
    st.cube_slot_colour[7] = 40;
    st.cube_slot_rotation[7] = 2;
    st.row_colour = 99;
    st.next_point = 71, st.next_line = 1, st.next_plane = 71;
    // Rotation 3 and lit face 9 are preset to show that all six rotations are overwritten, with
    // faces 1-4 getting the rotation and faces 5 and 6 getting 0, while lit faces are left alone.
    for (int i = 71; i <= 76; ++i) st.plane_rotation[i] = 3, st.plane_lit_face[i] = 9;
    build_box_points_edges(st);
    c.adder(st);
    for (int f = 1; f <= 6; ++f) {
      const int i = 70 + f;
      SCOPED_TRACE(f);
      EXPECT_EQ(st.plane_colour.raw(i), c.colour);
      EXPECT_EQ(st.plane_rotation.raw(i), f <= 4 ? c.side_rotation : 0);
      EXPECT_EQ(st.plane_lit_face.raw(i), 9);
    }
  }
}

TEST_F(BoxBuilderTest, BoxPastThePointTableStopsAtPoint1002WithThePathArmed) {
  e.error_handler_index = 3;
  set_box({0, 0, 0}, {1, 2, 3});
  // Points start at 995: corners 1-7 fill slots 995-1001 and corner 8 falls on 1002, past the
  // table.
  set_cursors(995, 40, 1);
  // This is preset so the test can show that corner 8's index is never stored.
  s.box_corner_index_8 = -5;
  try {
    build_box_points_edges(s);
    FAIL() << "no error raised";
  } catch (const RunTimeError& err) {
    EXPECT_EQ(err.number, 9);
  }
  expect_view_and_world(1001, {1, 0, 0});  // corner 7, the last one that fits
  EXPECT_EQ(s.box_corner_index_7, 1001);
  EXPECT_EQ(s.box_corner_index_8, -5);
  // The cursor stays on the failed slot, and no edge is written because the error leaves before
  // the edges.
  EXPECT_EQ(s.next_point, 1002);
  EXPECT_EQ(s.next_line, 40);
  EXPECT_EQ(s.segment_from_point.raw(40), 0);
}

TEST_F(BoxBuilderTest, BoxPastThePointTableGoesOnAfterYesWithoutWritingPastIt) {
  e.box = &box;
  set_box({0, 0, 0}, {1, 2, 3});
  set_cursors(995, 40, 1);
  build_box_points_edges(s);
  add_box_faces_fixed_colour(s);
  // Corner 8 and the two spares each fail once per write: 6 + 3 + 3.
  EXPECT_EQ(box.numbers, std::vector<int>(12, 9));
  expect_view_and_world(1001, {1, 0, 0});
  EXPECT_EQ(s.point_view_x.raw(0), 0);  // the failed writes land nowhere
  // After each Yes the builder goes on: the point cursor still moves by 10 and the line cursor by
  // 12, and edges and faces name slot 1002 although nothing was stored there.
  EXPECT_EQ(s.next_point, 1005);
  EXPECT_EQ(s.next_line, 52);
  EXPECT_EQ(s.segment_from_point.raw(51), 1002);  // corner 8 to corner 2
  // With planes from 1, face 6 sits at slot 6: {2, 4, 8, 6} + 994.
  EXPECT_EQ(plane_in_file_order(6), (std::array<float, 4>{996, 998, 1002, 1000}));
}

TEST_F(BoxBuilderTest, FacesPastThePlaneTableStopAtSlot802) {
  e.error_handler_index = 3;
  set_box({0, 0, 0}, {1, 1, 1});
  // Planes start at 799: faces 1 to 3 fill 799-801 and face 4 fails at 802. Points start at 1, so
  // face 3 reads {5, 6, 7, 8}.
  set_cursors(1, 1, 799);
  build_box_points_edges(s);
  EXPECT_THROW(add_box_faces_fixed_colour(s), RunTimeError);
  EXPECT_EQ(plane_in_file_order(801), (std::array<float, 4>{5, 6, 7, 8}));
  EXPECT_EQ(s.plane_face_code.raw(801), 3);
  EXPECT_EQ(s.next_plane, 802);
}

}  // namespace
}  // namespace velmor
