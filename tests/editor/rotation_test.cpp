// Turning the BEGIN-END point ranges: the footbridge's handrail points given ranges, turned by
// key presses, compared with the turning formula worked out here in double precision.
#include <cmath>

#include "editor/rotation.h"
#include "editor_test_support.h"
#include "support/yes_box.h"

namespace velmor::test {
namespace {

// One turn of (a, b), the two coordinates across the axis, by `degrees`.
std::pair<float, float> turned(float a, float b, float degrees) {
  const float angle = static_cast<float>(static_cast<double>(degrees) * 3.14159 / 180.0);
  const double c = std::cos(static_cast<double>(angle));
  const double s = std::sin(static_cast<double>(angle));
  return {static_cast<float>(a * c - b * s), static_cast<float>(a * s + b * c)};
}

Vec3 turned_about(Axis axis, Vec3 p, float degrees) {
  switch (axis) {
    case Axis::x: {
      const auto [y, z] = turned(p.y, p.z, degrees);
      return {p.x, y, z};
    }
    case Axis::y: {
      const auto [x, z] = turned(p.x, p.z, degrees);
      return {x, p.y, z};
    }
    case Axis::z:
      break;
  }
  const auto [x, y] = turned(p.x, p.y, degrees);
  return {x, y, p.z};
}

void set_range(Store& s, Axis axis, float first, float last) {
  float Store::*const members[3][2] = {{&Store::rotate_x_first, &Store::rotate_x_last},
                                       {&Store::rotate_y_first, &Store::rotate_y_last},
                                       {&Store::rotate_z_first, &Store::rotate_z_last}};
  s.*members[static_cast<int>(axis)][0] = first;
  s.*members[static_cast<int>(axis)][1] = last;
}

TEST(Rotation, KeysTurnTheAxissRangeByTheStep) {
  struct Case {
    Axis axis;
    const char* keys;  // after "A", Enter and "R"
    float degrees;     // the turn the keys add up to
  };
  const Case cases[] = {
      {Axis::x, "X90\n{up}", 90},
      {Axis::y, "y90\n{up}", 90},
      {Axis::z, "Z90\n{up}", 90},
      {Axis::x, "X90\n{down}", -90},
      {Axis::y, "Y30\n{left}", 30},  // any key but Down and "E"
                                     // turns forward
      {Axis::z, "Z45\nP", 45},
      {Axis::x, "X0\n{up}", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    FootbridgeSession run;
    Store& s = run.store();
    set_range(s, c.axis, 2, 4);
    std::vector<Vec3> before;
    for (int i = 1; i <= 5; ++i) before.push_back(world_point(s, i));
    ASSERT_EQ(run.type_at_main_menu(std::string("A\nR") + c.keys), RunEnd::script_used_up);
    EXPECT_EQ(s.return_to_rotation_x + s.return_to_rotation_y + s.return_to_rotation_z, 1);
    for (int i = 1; i <= 5; ++i) {
      const Vec3 expected =
          i >= 2 && i <= 4 ? turned_about(c.axis, before[i - 1], c.degrees) : before[i - 1];
      EXPECT_EQ(world_point(s, i), expected) << i;
      // The turned model is drawn from the focal point (50, 50, 25).
      EXPECT_EQ(unclipped_point(s, i), (Vec3{expected.x - 50, expected.y - 50, expected.z - 25}))
          << i;
    }
  }
}

// The counter steps by 1 from the first number and each value is rounded half to even: 1.5,
// 2.5 and 3.5 are the points 2, 2 and 4.
TEST(Rotation, AFractionalRangeIsRoundedNumberByNumber) {
  FootbridgeSession run;
  Store& s = run.store();
  set_range(s, Axis::x, 1.5f, 3.9f);
  std::vector<Vec3> before;
  for (int i = 1; i <= 5; ++i) before.push_back(world_point(s, i));
  ASSERT_EQ(run.type_at_main_menu("A\nRX90\n{up}"), RunEnd::script_used_up);
  EXPECT_EQ(world_point(s, 1), before[0]);
  EXPECT_EQ(world_point(s, 2), turned_about(Axis::x, turned_about(Axis::x, before[1], 90), 90));
  EXPECT_EQ(world_point(s, 3), before[2]);
  EXPECT_EQ(world_point(s, 4), turned_about(Axis::x, before[3], 90));
  EXPECT_EQ(world_point(s, 5), before[4]);
}

TEST(Rotation, TurnsAccumulateAboutTheWorldOrigin) {
  // Ninety presses of 1 degree about X take a point (x, y, z) to about (x, -z, y); its x stays
  // exactly, although the focal point is away from the origin.
  FootbridgeSession run;
  Store& s = run.store();
  set_range(s, Axis::x, 1, 1);
  const Vec3 start = world_point(s, 1);
  std::string keys = "A\nRX1\n";
  for (int k = 0; k < 90; ++k) keys += "{up}";
  ASSERT_EQ(run.type_at_main_menu(keys), RunEnd::script_used_up);
  const Vec3 end = world_point(s, 1);
  EXPECT_EQ(end.x, start.x);
  EXPECT_NEAR(end.y, -start.z, 1e-3);
  EXPECT_NEAR(end.z, start.y, 1e-3);
}

TEST(Rotation, ERunsBackToTheAxisChoiceAndFromThereOutOfTheEditor) {
  FootbridgeSession run;
  set_range(run.store(), Axis::z, 1, 4);
  ASSERT_EQ(run.type_at_main_menu("A\nRZ10\n{up}E"), RunEnd::script_used_up);
  EXPECT_EQ(panel(run.session, 120), padded(" X     Y     Z"));
  EXPECT_EQ(run.store().return_to_rotation_z, 0);
  ASSERT_EQ(run.type_at_main_menu("A\nRZ10\n{up}EE"), RunEnd::script_used_up);
  EXPECT_EQ(panel(run.session, 90), "Main menu                     ");
  EXPECT_EQ(panel(run.session, 106).substr(0, 2), "? ");
}

TEST(Rotation, EmptyAndDegenerateRangesTurnNothing) {
  // The built-in model's ranges are all 0: only point 0, which holds no model point, turns.
  for (std::pair<float, float> range : {std::pair{0.0f, 0.0f}, {5.0f, 4.0f}, {9.0f, 2.0f}}) {
    FootbridgeSession run;
    Store& s = run.store();
    set_range(s, Axis::y, range.first, range.second);
    std::vector<Vec3> before;
    for (int i = 1; i <= 16; ++i) before.push_back(world_point(s, i));
    const std::vector<uint8_t> picture = run.picture();
    ASSERT_EQ(run.type_at_main_menu("A\nRY90\n{up}"), RunEnd::script_used_up);
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(world_point(s, i), before[i - 1]) << i;
    EXPECT_EQ(run.picture(), picture);
  }
}

// A number past the point table is error 9: with the error box answered Yes the range ends
// there, once, and the points turned before keep their turn.
TEST(Rotation, ARangePastTheTableStopsAtItsFirstBadNumber) {
  YesBox box;
  Errors errors;
  errors.box = &box;
  Store s(errors);
  for (int i = 998; i <= 1001; ++i) {
    s.point_world_x[i] = 1;
    s.point_world_y[i] = static_cast<float>(i);
  }
  s.rotate_z_first = 998;
  s.rotate_z_last = 1e9f;
  turn_point_range(s, Axis::z, 90);
  EXPECT_EQ(box.numbers, std::vector<int>{9});
  for (int i = 998; i <= 1001; ++i) {
    EXPECT_EQ(world_point(s, i), turned_about(Axis::z, {1, static_cast<float>(i), 0}, 90)) << i;
  }
  EXPECT_EQ(s.rotation_point, 1002);
  EXPECT_EQ(s.rotation_angle_z, static_cast<float>(90 * 3.14159 / 180.0));
}

}  // namespace
}  // namespace velmor::test
