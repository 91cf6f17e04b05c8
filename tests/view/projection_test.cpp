// Point projection: picture point, radius, cosine and the picture coordinates u and v.
#include "view/projection.h"

#include <cmath>
#include <cstring>

#include "view_test_support.h"

namespace velmor::test {
namespace {

// The seven per-point outputs of one projection, read back from the store; being plain floats, two
// of them can be compared byte for byte in SameViewSameBits.
struct Projected {
  float px, py, pz, radius, cosine, u, v;
};

class Projection : public ViewTest {
 protected:
  // Writes v as point i's view coordinates, points project_point_index at i and projects, then
  // reads every output from the same index; the projection must have been prepared for the current
  // view first.
  Projected project(int i, Vec3 v) {
    s.point_view_x[i] = v.x;
    s.point_view_y[i] = v.y;
    s.point_view_z[i] = v.z;
    s.project_point_index = static_cast<float>(i);
    project_point(s);
    return {s.point_picture_x[i],      s.point_picture_y[i],      s.point_picture_z[i],
            s.point_picture_radius[i], s.point_picture_cosine[i], s.point_picture_u[i],
            s.point_picture_v[i]};
  }
};

// u_exactly_zero marks points straight above or below the centre, whose u must be 0 exactly and
// not merely within the tolerance.
struct Example {
  Vec3 point;
  float u, v;
  bool u_exactly_zero;
};

class ProjectionExamples : public Projection, public testing::WithParamInterface<Example> {};

// Eye at (10, 0, 0): the picture plane is x = 9.4, the reference point's image lies above Q.
TEST_P(ProjectionExamples, SidesOfTheCentre) {
  const Example& e = GetParam();
  set_relative_view({10, 0, 0});
  prepare_projection();
  EXPECT_NEAR(s.point_picture_x[1001], 9.4f, 1e-6);
  EXPECT_NEAR(s.point_picture_z[1001], 0.06f, 1e-7);
  // A point on x = 0 with offset 1 from the axis lands at radius 0.06: with the eye at x = 10 and
  // the plane at x = 9.4 the offset shrinks by (10 - 9.4) / 10.
  const Projected r = project(5, e.point);
  EXPECT_NEAR(r.px, 9.4f, 1e-6);
  EXPECT_NEAR(r.radius, 0.06f, 1e-7);
  EXPECT_NEAR(r.u, e.u, 1e-7);
  EXPECT_NEAR(r.v, e.v, 1e-7);
  if (e.u_exactly_zero) {
    EXPECT_EQ(r.u, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ProjectionExamples,
                         testing::Values(Example{{0, 1, 0}, 0.06f, 0, false},
                                         Example{{0, -1, 0}, -0.06f, 0, false},
                                         Example{{0, 0, 1}, 0, 0.06f, true},
                                         Example{{0, 0, -1}, 0, -0.06f, true}));

TEST_F(Projection, RightOfCentreHasItsPicturePointAtTheEyeLine) {
  set_relative_view({10, 0, 0});
  prepare_projection();
  const Projected r = project(5, {0, 1, 0});
  EXPECT_NEAR(r.py, 0.06f, 1e-7);
  EXPECT_NEAR(r.pz, 0.0f, 1e-7);
  // (0, 1, 0) is at right angles to the vertical that gives the v axis, so its cosine is 0.
  EXPECT_NEAR(r.cosine, 0.0f, 1e-6);
  // 100 is the squared distance of the eye at (10, 0, 0) from the focal point.
  EXPECT_EQ(s.projection_denominator, 100.0f);
}

TEST_F(Projection, ReferencePointLiesOnThePositiveVAxis) {
  set_relative_view({7, -3, 2});
  prepare_projection();
  // The reference point's image defines the v axis, so its u is exactly 0 and its v equals its
  // radius.
  EXPECT_EQ(s.point_picture_u[1001], 0.0f);
  EXPECT_GT(s.point_picture_cosine[1001], 0.999999f);
  EXPECT_FLOAT_EQ(s.point_picture_v[1001], s.point_picture_radius[1001]);
}

TEST_F(Projection, SameViewSameBits) {
  set_relative_view({7, -3, 2});
  prepare_projection();
  // Both calls use the same index and input; equal bytes show that nothing from one projection
  // leaks into the next.
  const Projected a = project(9, {0.3f, 1.7f, -0.2f});
  const Projected b = project(9, {0.3f, 1.7f, -0.2f});
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

// Where the directions are undefined the picture point is the centre itself: finite zeros.
TEST_F(Projection, PointOnTheViewAxisAndAxisAlongZGiveTheCentre) {
  set_relative_view({10, 0, 0});
  prepare_projection();
  Projected r = project(5, {0, 0, 0});
  EXPECT_EQ(r.radius, 0.0f);
  EXPECT_EQ(r.u, 0.0f);
  EXPECT_EQ(r.v, 0.0f);

  // With the eye straight above the focal point the vertical projects onto the centre: the
  // reference radius is 0, so there is no up direction and even an off-centre point gets u = v =
  // 0.
  set_relative_view({0, 0, 10});
  prepare_projection();
  EXPECT_EQ(s.point_picture_radius[1001], 0.0f);
  r = project(5, {1, 0, 0});
  EXPECT_GT(r.radius, 0.0f);
  EXPECT_EQ(r.u, 0.0f);
  EXPECT_EQ(r.v, 0.0f);
}

TEST_F(Projection, EyeAtTheFocalPointGivesNoNumberAndNoError) {
  set_relative_view({0, 0, 0});
  prepare_projection();
  const Projected r = project(5, {1, 2, 3});
  EXPECT_TRUE(std::isnan(r.u));
  EXPECT_TRUE(std::isnan(r.v));
  EXPECT_TRUE(backend.boxes.empty());
}

TEST_F(Projection, IndexOutsideThePointTableIsOneErrorAndNoWrite) {
  set_relative_view({10, 0, 0});
  prepare_projection();
  // 1002 is one past the reference point 1001: one error 9, and slot 0 stays zero, so the bad
  // index is not turned into a write elsewhere.
  s.project_point_index = 1002;
  project_point(s);
  EXPECT_EQ(backend.boxes, std::vector<int>{9});
  EXPECT_EQ(s.point_picture_u.raw(0), 0.0f);
  EXPECT_EQ(s.point_picture_x.raw(0), 0.0f);
}

}  // namespace
}  // namespace velmor::test
