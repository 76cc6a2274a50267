// The geometry kernel on its edge cases: thresholds, degenerate input and the conventions of the host's
// matrices.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "geometry/circles.hpp"
#include "geometry/color.hpp"
#include "geometry/interpolation.hpp"
#include "geometry/mat4.hpp"
#include "geometry/point_sets.hpp"
#include "geometry/triangles.hpp"
#include "geometry/vec3.hpp"

namespace orven::geometry {
namespace {

constexpr double kHalfPi = kPi / 2;

void expect_near(Vec3 expected, Vec3 actual, double tolerance = 1e-12) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
  EXPECT_NEAR(expected.z, actual.z, tolerance);
}

void expect_near(const Mat4& expected, const Mat4& actual, double tolerance = 1e-12) {
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(expected.m[i], actual.m[i], tolerance) << "element " << i;
}

Mat4 from_rows(Vec3 x, Vec3 y, Vec3 z, Vec3 origin, double w = 1.0) {
  Mat4 m;
  m.set_row(0, x);
  m.set_row(1, y);
  m.set_row(2, z);
  m.set_row(3, origin);
  m.m[15] = w;
  return m;
}

Mat4 rotation_about_z(double angle, Vec3 origin = {}) {
  return from_rows({std::cos(angle), std::sin(angle), 0}, {-std::sin(angle), std::cos(angle), 0}, {0, 0, 1},
                   origin);
}

// Transforms a point the host's way: x * row0 + y * row1 + z * row2 + row3, divided by the fourth term.
Vec3 apply(const Mat4& m, Vec3 p) {
  double h[4];
  for (int j = 0; j < 4; ++j)
    h[j] = p.x * m.m[j] + p.y * m.m[4 + j] + p.z * m.m[8 + j] + m.m[12 + j];
  return Vec3{h[0], h[1], h[2]} * (1.0 / h[3]);
}

TEST(Vec3Test, NormaliseLeavesVectorsWithoutDirectionUnchanged) {
  struct Case {
    Vec3 input, expected;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{1e-7, 0, 0}, {1e-7, 0, 0}},
      {{1e-5, 0, 0}, {1, 0, 0}},
      {{0, -3, 4}, {0, -0.6, 0.8}},
  };
  for (const Case& c : cases)
    expect_near(c.expected, normalized(c.input));
}

TEST(Vec3Test, SetLength) {
  expect_near({0, 0, -2}, with_length({0, 0, 5}, -2));
  expect_near({1e-7, 0, 0}, with_length({1e-7, 0, 0}, 10));
}

TEST(Vec3Test, RotationFollowsTheRightHandRule) {
  expect_near({0, 1, 0}, rotated({1, 0, 0}, {0, 0, 1}, kHalfPi));
  expect_near({0, 0, -1}, rotated({1, 0, 0}, {0, 1, 0}, kHalfPi));
  // The axis is used as given: a non-unit axis does not give a rotation.
  EXPECT_GT(length(rotated({1, 0, 0}, {0, 0, 2}, kHalfPi)), 1.5);
}

TEST(Vec3Test, SignedAngle) {
  struct Case {
    Vec3 p, q, n;
    double expected;
  } cases[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, kHalfPi},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, -kHalfPi},
      {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, kPi},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 5}, kHalfPi},  // the normal is normalised
      {{0, 0, 3}, {0, 1, 0}, {0, 0, 1}, 0.0},      // p parallel to the normal
      {{1, 0, 0}, {0, 0, -2}, {0, 0, 1}, 0.0},     // q parallel to the normal
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, kHalfPi},  // a normal off the z axis
      {{0, -1, 0.001}, {-1, -1e-9, 0}, {0, 0, 1}, -kHalfPi},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.expected, signed_angle(c.p, c.q, c.n), 1e-6);
  // Across the cut at pi the difference wraps into [-pi, pi].
  EXPECT_NEAR(kHalfPi, signed_angle({-1, 0.5, 0}, {-0.5, -1, 0}, {0, 0, 1}), 1e-12);
  EXPECT_NEAR(-kHalfPi, signed_angle({-0.5, -1, 0}, {-1, 0.5, 0}, {0, 0, 1}), 1e-12);
}

TEST(Vec3Test, UnsignedAngle) {
  EXPECT_NEAR(kHalfPi, angle_between({1, 0, 0}, {0, 3, 0}), 1e-15);
  EXPECT_NEAR(kHalfPi, angle_between({0, 0, 0}, {0, 3, 0}), 1e-15);
  EXPECT_DOUBLE_EQ(kPi, angle_between({2, 0, 0}, {-1, 0, 0}));
}

// An angle from a NaN is NaN, never a finite value that looks like an answer. Fractions that pick a
// colour channel count a NaN as 0 instead.
TEST(Vec3Test, NanGivesNanAngles) {
  const double nan = std::nan("");
  EXPECT_TRUE(std::isnan(clamp(nan, -1.0, 1.0)));
  EXPECT_EQ(0.0, clamp_fraction(nan));
  EXPECT_TRUE(std::isnan(angle_between({nan, 0, 0}, {1, 0, 0})));
  EXPECT_TRUE(std::isnan(angle_between({1, 0, 0}, {0, 0, nan})));
  EXPECT_TRUE(std::isnan(signed_angle({nan, 1, 0}, {0, 1, 0}, {0, 0, 1})));
  EXPECT_TRUE(std::isnan(signed_angle({1, 0, 0}, {0, 1, 0}, {0, 0, nan})));
  EXPECT_TRUE(std::isnan(polar_angle(nan, 1, 1)));
  Rgba black{0, 0, 0, 255};
  EXPECT_EQ(black, blend(black, Rgba{255, 255, 255, 255}, nan));
  // The turn between two up vectors, one of them NaN, is no half turn.
  CameraFrame a{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -10, 0}};
  CameraFrame b{{1, 0, 0}, {0, 1, 0}, {0, nan, 1}, {0, 0, 0}};
  EXPECT_TRUE(std::isnan(transition_camera_frame(a, b, 0.5).up.z));
}

TEST(Mat4Test, ProductAppliesTheRightOperandFirst) {
  Mat4 translate = from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {5, 0, 0});
  Mat4 turn = rotation_about_z(kHalfPi);
  expect_near({0, 5, 0}, apply(turn * translate, {0, 0, 0}));
  expect_near({5, 0, 0}, apply(translate * turn, {0, 0, 0}));
  // Every element takes part, the projective column and the w factor too.
  Mat4 projective = from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}, 2.0);
  projective.m[3] = 0.5;
  expect_near(apply(projective, apply(translate, {1, 2, 3})), apply(projective * translate, {1, 2, 3}));
  expect_near(apply(translate, apply(projective, {1, 2, 3})), apply(translate * projective, {1, 2, 3}));
}

TEST(Mat4Test, Inverse) {
  Mat4 identity;
  EXPECT_EQ(identity, inverse(identity));

  Mat4 general = from_rows({2, 0.5, 0}, {-1, 3, 0.25}, {0.5, 0, 4}, {7, -2, 3});
  general.m[3] = 0.01;
  general.m[15] = 1.5;
  expect_near(identity, general * inverse(general));
  expect_near(identity, inverse(general) * general);

  // A determinant of 1e-7 is singular: the inverse is all zeros.
  Mat4 nearly_singular = from_rows({1e-7, 0, 0}, {0, 1, 0}, {0, 0, 1}, {3, 4, 5});
  for (double element : inverse(nearly_singular).m)
    EXPECT_EQ(0.0, element);
}

TEST(Mat4Test, AxisLengthsAreDividedByALargeEnoughWFactor) {
  expect_near({2, 2, 2}, axis_lengths(from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {4, 4, 4}, 0.5)));
  expect_near({1, 1, 1}, axis_lengths(from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {4, 4, 4}, 1e-7)));
  expect_near({3, 5, 0}, axis_lengths(from_rows({3, 0, 0}, {0, 3, 4}, {0, 0, 0}, {0, 0, 0})));
}

TEST(Mat4Test, OrthogonalityIgnoresLengthsAndAllowsATolerance) {
  EXPECT_TRUE(axes_orthogonal(from_rows({5, 0, 0}, {0, 0.1, 0}, {0, 0, 30}, {1, 2, 3})));
  EXPECT_TRUE(axes_orthogonal(from_rows({1, 0, 0}, {0.0009, 1, 0}, {0, 0, 1}, {})));
  EXPECT_FALSE(axes_orthogonal(from_rows({1, 0, 0}, {0.0011, 1, 0}, {0, 0, 1}, {})));
  EXPECT_FALSE(axes_orthogonal(from_rows({1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {})));
}

TEST(Mat4Test, HandednessAndScaleEditing) {
  EXPECT_FALSE(is_flipped(Mat4{}));
  EXPECT_TRUE(is_flipped(from_rows({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {})));

  Mat4 m = from_rows({2, 0, 0}, {0, 0, 0}, {0, 0, 3}, {4, 6, 8}, 2.0);
  m.m[7] = 0.25;
  // The zero y axis stays zero, the projective terms stay, the origin is divided by w.
  Mat4 set = from_rows({5, 0, 0}, {0, 0, 0}, {0, 0, -1}, {2, 3, 4});
  set.m[7] = 0.25;
  expect_near(set, with_axis_lengths(m, {5, 5, -1}));
  // Removing the scale clears the projective terms too.
  expect_near(from_rows({1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {2, 3, 4}), without_scale(m));
  // The projective terms are not divided by w.
  Mat4 no_w = from_rows({1, 0, 0}, {0, 0, 0}, {0, 0, 1.5}, {2, 3, 4});
  no_w.m[7] = 0.25;
  expect_near(no_w, without_w_factor(m));
  Mat4 zero_w = from_rows({2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {1, 1, 1}, 0.0);
  EXPECT_EQ(zero_w, without_w_factor(zero_w));
}

// The map mirrors when the determinant of its axes divided by w is negative: a negative w counts like a
// negative axis, and a w too small to divide by does not count.
TEST(Mat4Test, OrientationCountsTheWFactor) {
  struct Case {
    Mat4 m;
    bool reverses;
  } cases[] = {
      {Mat4{}, false},
      {from_rows({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}), true},
      {from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}, -1.0), true},
      {from_rows({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {3, 0, 0}, -1.0), false},
      {from_rows({-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {}), true},
      {from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}, 0.5), false},
      {from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}, -1e-7), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.reverses, reverses_orientation(c.m)) << c.m.m[0] << " " << c.m.m[15];
}

// Carried back into a placement's local coordinates, the plane stays the same set of points and keeps its
// sides, whatever the placement: non-uniform scales, shears, mirrors, a negative w, projective terms.
TEST(Mat4Test, LocalPlaneNormalKeepsThePlaneAndItsSides) {
  Mat4 projective = from_rows({1, 0, 0}, {0, 2, 0}, {0, 0, 1}, {1, 2, 3}, 1.5);
  projective.m[3] = 0.05;
  projective.m[11] = -0.02;
  const Mat4 placements[] = {
      Mat4{},
      from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 2}, {}),
      from_rows({1, 0, 0}, {0, 1, 0}, {0.5, 0, 1}, {4, 0, 0}),  // a shear
      scaled_axes(rotation_about_z(0.7, {1, -2, 3}), {3, 1, 0.5}),
      from_rows({-1, 0, 0}, {0, 1, 0}, {0, 0, 2}, {}),
      from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 0, 0}, -1.0),
      from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}, 0.5),
      projective,
  };
  const Vec3 normal = normalized({1, 0, 1});
  const Vec3 local_point{0.3, -0.2, 0.5};
  const PlaneAxes along = plane_axes(normal);
  for (const Mat4& m : placements) {
    Mat4 back = inverse(m);
    Vec3 point = apply(m, local_point);
    Vec3 n = normalized(local_plane_normal(m, local_point, normal));
    EXPECT_NEAR(1.0, length(n), 1e-12);
    for (Vec3 offset : {along.u, along.v * -2.0, along.u * 0.5 + along.v * 0.25})
      EXPECT_NEAR(0.0, dot(apply(back, point + offset) - local_point, n), 1e-9) << m.m[0] << " " << m.m[15];
    EXPECT_GT(dot(apply(back, point + normal * 0.5) - local_point, n), 0.0) << m.m[0] << " " << m.m[15];
    EXPECT_LT(dot(apply(back, point - normal * 0.5) - local_point, n), 0.0) << m.m[0] << " " << m.m[15];
  }
  // Under a scale of 2 along z, the plane x + z = c is x + 2z = c' in local coordinates.
  expect_near(normalized({1, 0, 2}), normalized(local_plane_normal(placements[1], local_point, normal)));
}

// A face's normal carried out of an affine placement stays perpendicular to the face's image and points
// to the image of its front side.
TEST(Mat4Test, CarriedNormalStaysANormal) {
  const Mat4 placements[] = {
      Mat4{},
      from_rows({10, 0, 0}, {0, 1, 0}, {0, 0, 0.1}, {1, 2, 3}),
      from_rows({1, 0, 0}, {0, 1, 0}, {0.5, 0, 1}, {}),
      from_rows({-1, 0, 0}, {0, 2, 0}, {0, 0, 1}, {}),
      from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 5}, -1.0),
      scaled_axes(rotation_about_z(0.7, {1, -2, 3}), {3, 1, 0.5}),
  };
  const Vec3 normal = normalized({1, 0, 1});
  const PlaneAxes along = plane_axes(normal);
  const Vec3 point{0.5, 0.25, -1};
  for (const Mat4& m : placements) {
    Vec3 n = normalized(carried_normal(m, normal));
    for (Vec3 tangent : {along.u, along.v})
      EXPECT_NEAR(0.0, dot(apply(m, point + tangent) - apply(m, point), n), 1e-12)
          << m.m[0] << " " << m.m[15];
    EXPECT_GT(dot(apply(m, point + normal) - apply(m, point), n), 0.0) << m.m[0] << " " << m.m[15];
    expect_near(normal, normalized(local_plane_normal(m, point, n)));
  }
}

TEST(Mat4Test, RotateAxisOntoDirection) {
  Mat4 identity;
  Mat4 moved = from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {7, 8, 9}, 1.0);
  struct Case {
    Axis axis;
    Vec3 direction, x, y, z;
  } cases[] = {
      {Axis::x, {0, 1, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {Axis::x, {-1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},  // opposite: 180 degrees about y
      {Axis::x, {2, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},     // same direction: unchanged
      {Axis::y, {0, -1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},  // opposite: 180 degrees about z
      {Axis::z, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},  // opposite: 180 degrees about x
      {Axis::z, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    for (const Mat4& m : {identity, moved}) {
      Mat4 r = rotate_axis_to(m, c.axis, c.direction);
      expect_near(from_rows(c.x, c.y, c.z, m.row(3)), r);
    }
  }
  EXPECT_EQ(moved, rotate_axis_to(moved, Axis::x, {3, 0, 0}));

  // A scaled frame keeps its axis lengths.
  Mat4 scaled = from_rows({2, 0, 0}, {0, 3, 0}, {0, 0, 4}, {1, 1, 1});
  expect_near(from_rows({0, 2, 0}, {-3, 0, 0}, {0, 0, 4}, {1, 1, 1}),
              rotate_axis_to(scaled, Axis::x, {0, 5, 0}));

  // A zero direction leaves a singular frame: the axes vanish, origin and w stay.
  Mat4 collapsed =
      rotate_axis_to(from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {7, 8, 9}, 2.0), Axis::x, {0, 0, 0});
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(0.0, collapsed.m[i]) << "element " << i;
  expect_near({7, 8, 9}, collapsed.row(3));
  EXPECT_EQ(2.0, collapsed.w());
}

TEST(ColorTest, ChannelsMoveByTruncatedSteps) {
  Rgba black{0, 0, 0, 255};
  Rgba white{255, 255, 255, 255};
  EXPECT_EQ((Rgba{127, 127, 127, 255}), blend(black, white, 0.5));
  EXPECT_EQ((Rgba{128, 128, 128, 255}), blend(white, black, 0.5));  // truncation toward zero
  EXPECT_EQ(white, blend(black, white, 3.0));                       // clamped to 1
  EXPECT_EQ(black, blend(black, white, -1.0));
  EXPECT_EQ(black, blend(black, white, std::nan("")));
  EXPECT_EQ((Rgba{10, 200, 30, 0}), blend({10, 200, 30, 0}, {10, 200, 30, 0}, 0.7));
}

TEST(InterpolationTest, Bezier) {
  Vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 0}, p3{4, 0, 1};
  expect_near(p0, bezier_point(0, p0, p1, p2, p3));
  expect_near(p3, bezier_point(1, p0, p1, p2, p3));
  expect_near({2, -12, 8}, bezier_point(2, p0, p1, p2, p3));  // extrapolates
  expect_near((p1 - p0) * 3, bezier_slope(0, p0, p1, p2, p3));
  expect_near((p3 - p2) * 3, bezier_slope(1, p0, p1, p2, p3));
}

TEST(InterpolationTest, VectorTurnsAndStretches) {
  double r = 1.5 / std::sqrt(2.0);
  struct Case {
    Vec3 a, b;
    double t;
    Vec3 expected;
  } cases[] = {
      {{1, 0, 0}, {0, 2, 0}, 0.5, {r, r, 0}},
      {{1, 0, 0}, {-1, 0, 0}, 0.5, {0, 0, 1}},  // opposite: about (0, -1, 0)
      {{1, 0, 0}, {-1, 0, 0}, 1.0, {-1, 0, 0}},
      {{0, 0, 2}, {0, 0, -2}, 0.5, {2, 0, 0}},  // opposite along z: about (0, 1, 0)
      {{0, 0, 0}, {0, 5, 0}, 0.5, {0, 0, 0}},
      {{1, 0, 0}, {0, 0, 0}, 0.5, {0.5, 0, 0}},  // no turn towards a zero vector
      {{1, 0, 0}, {3, 0, 0}, 2.0, {5, 0, 0}},    // extrapolates the length
      {{1, 0, 0}, {0, 1, 0}, 0.0, {1, 0, 0}},
  };
  for (const Case& c : cases)
    expect_near(c.expected, transition_vector(c.a, c.b, c.t));
}

TEST(InterpolationTest, TransformationOfTranslationsInterpolatesTheOrigin) {
  Mat4 a = from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0});
  Mat4 b = from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, -4, 2});
  expect_near(from_rows({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2.5, -1, 0.5}),
              transition_transformation(a, b, 0.25));
}

TEST(InterpolationTest, TransformationReproducesItsEnds) {
  // Rotations with a positive uniform scale, about different axes.
  Mat4 a = rotation_about_z(0.3, {1, 2, 3});
  Mat4 tilt = from_rows({1, 0, 0}, {0, std::cos(0.7), std::sin(0.7)}, {0, -std::sin(0.7), std::cos(0.7)}, {});
  Mat4 b = scaled_axes(tilt * rotation_about_z(-1.1, {4, 0, -2}), {2, 2, 2});
  expect_near(a, transition_transformation(a, b, 0.0), 1e-9);
  expect_near(b, transition_transformation(a, b, 1.0), 1e-9);

  Mat4 mid = transition_transformation(a, b, 0.5);
  expect_near({1.5, 1.5, 1.5}, axis_lengths(mid), 1e-12);
  EXPECT_TRUE(axes_orthogonal(mid));
  EXPECT_FALSE(is_flipped(mid));

  // A singular end: no twist, and nothing that is not a number.
  Mat4 flat = from_rows({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {});
  for (double element : transition_transformation(a, flat, 0.5).m)
    EXPECT_FALSE(std::isnan(element));
}

// A frame whose x axis has only a projective term is invertible, yet its x scale is 0: the coordinate p of
// the twist is 0 / 0 when the turned x axis is perpendicular to the inverse's first column, infinite
// when not (by as little as a rounding error). Neither gives a direction, so there is no twist, as for a
// singular frame.
TEST(InterpolationTest, TransformationTowardsAFrameWithAZeroXScale) {
  Mat4 b = from_rows({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 3, 0});
  b.m[3] = 0.5;
  expect_near(Mat4{}, b * inverse(b));  // invertible
  Mat4 quarter_turn = from_rows({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {});
  struct Case {
    Mat4 a;
    Vec3 x, y;
  } cases[] = {
      {quarter_turn, {0, 0.5, 0}, {-1, 0, 0}},               // p = 0 / 0
      {rotation_about_z(kHalfPi), {0, 0.5, 0}, {-1, 0, 0}},  // p = -6e-17 / 0
      {Mat4{}, {0.5, 0, 0}, {0, 1, 0}},                      // p = -1 / 0
  };
  for (const Case& c : cases) {
    Mat4 mid = transition_transformation(c.a, b, 0.5);
    expect_near(c.x, mid.row(0));
    expect_near(c.y, mid.row(1));
    expect_near({0, 0, 1}, mid.row(2));
  }
}

TEST(InterpolationTest, CameraFrame) {
  CameraFrame a{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -10, 0}};
  CameraFrame b{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {10, 0, 0}};  // turned 90 degrees about z
  CameraFrame start = transition_camera_frame(a, b, 0);
  CameraFrame end = transition_camera_frame(a, b, 1);
  expect_near(a.direction, start.direction);
  expect_near(b.xaxis, end.xaxis);
  expect_near(b.direction, end.direction);
  expect_near(b.up, end.up);
  expect_near(b.eye, end.eye);
  CameraFrame mid = transition_camera_frame(a, b, 0.5);
  expect_near(normalized({-1, 1, 0}), mid.direction);
  expect_near({5, -5, 0}, mid.eye);
}

TEST(PointSetTest, CollinearityAllowsOneMillionthPerComponent) {
  std::vector<Vec3> line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {-3, 0, 0}};
  EXPECT_EQ(line.size(), first_off_line(line.data(), line.size()));
  std::vector<Vec3> bent{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {5, 5, 5}};
  EXPECT_EQ(3u, first_off_line(bent.data(), bent.size()));
  // The unit directions are compared, so the offset that counts shrinks with the distance.
  std::vector<Vec3> near_line{{0, 0, 0}, {1, 0, 0}, {100, 5e-5, 0}};
  EXPECT_EQ(3u, first_off_line(near_line.data(), near_line.size()));
  std::vector<Vec3> off_line{{0, 0, 0}, {1, 0, 0}, {100, 2e-4, 0}};
  EXPECT_EQ(2u, first_off_line(off_line.data(), off_line.size()));
  EXPECT_EQ(2u, first_off_line(bent.data(), 2));
}

TEST(PointSetTest, CoplanarityAllowsOneMillionthInModelUnits) {
  struct Case {
    double lift;
    bool coplanar;
  } cases[] = {{0.0, true}, {5e-7, true}, {2e-6, false}, {-2e-6, false}};
  for (const Case& c : cases) {
    std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, c.lift}, {0, 1, 0}};
    EXPECT_EQ(c.coplanar, coplanar(square.data(), square.size())) << c.lift;
  }
  std::vector<Vec3> line{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
  EXPECT_TRUE(coplanar(line.data(), line.size()));
  std::vector<Vec3> three{{0, 0, 0}, {1, 0, 0}, {0, 0, 7}};
  EXPECT_TRUE(coplanar(three.data(), three.size()));
  // The distance is absolute: a large polygon is held to the same millionth.
  std::vector<Vec3> large{{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, {1000, 1000, 1e-5}};
  EXPECT_FALSE(coplanar(large.data(), large.size()));
}

std::vector<std::size_t> sorted_indices(const std::vector<Vec3>& points) {
  Vec3 n;
  EXPECT_TRUE(plane_normal(points.data(), points.size(), n));
  std::vector<AngleIndex> order(points.size());
  order.resize(angular_order(points.data(), points.size(), n, order.data()));
  std::vector<std::size_t> indices;
  for (const AngleIndex& entry : order)
    indices.push_back(entry.index);
  return indices;
}

TEST(PointSetTest, AngularOrder) {
  using Indices = std::vector<std::size_t>;
  // Square corners (1,1), (0,0), (1,0), (0,1): normal +z, angles 3pi/4... about (0.5, 0.5).
  EXPECT_EQ((Indices{1, 2, 0, 3}), sorted_indices({{1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
  // Listed so that the normal is -z: the opposite rotational sense.
  EXPECT_EQ((Indices{3, 1, 2, 0}), sorted_indices({{1, 1, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}}));
  // A point at the centroid is left out.
  EXPECT_EQ((Indices{1, 2, 0, 3}), sorted_indices({{2, 2, 0}, {0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {1, 1, 0}}));
  // Points at exactly the same angle: the later one stays.
  EXPECT_EQ((Indices{5, 1, 4, 3}),
            sorted_indices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {2, 2, 0}, {-2, -2, 0}}));
  // Heights above the plane do not count.
  EXPECT_EQ((Indices{1, 2, 0, 3}), sorted_indices({{1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0.5}}));
  // A point at infinity moves the centroid there: no point has an angle any more, and none may upset
  // the sort.
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<Vec3> far{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {inf, 0, 0}};
  std::vector<AngleIndex> order(far.size());
  EXPECT_EQ(0u, angular_order(far.data(), far.size(), normalized({1, 1, 1}), order.data()));
}

TEST(PointSetTest, TriangleCentroidIsAreaWeighted) {
  TriangleCentroid none;
  expect_near({0, 0, 0}, none.result());
  TriangleCentroid two;
  two.add({0, 0, 0}, {2, 0, 0}, {2, 2, 0});  // area 2, centroid (4/3, 2/3)
  two.add({0, 0, 0}, {2, 2, 0}, {0, 2, 0});  // area 2, centroid (2/3, 4/3)
  two.add({5, 5, 5}, {6, 6, 6}, {7, 7, 7});  // no area, no weight
  expect_near({1, 1, 0}, two.result());
}

TEST(TriangleTest, PointOnSegment) {
  Vec3 s{10, 10, 0}, e{20, 10, 0};
  struct Case {
    Vec3 point;
    bool on;
  } cases[] = {
      {{15, 10, 0}, true},     {{20.0000005, 10, 0}, true}, {{9.9999995, 10, 0}, true}, {{21, 10, 0}, false},
      {{15, 10.01, 0}, false}, {{15, 10, 1e-7}, true},      {{15, 10, 2e-6}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.on, point_on_segment(c.point, s, e)) << c.point.x << "," << c.point.y;
  EXPECT_TRUE(point_on_segment({1 + 5e-7, 1, 1}, {1, 1, 1}, {1, 1, 1}));  // zero length: per coordinate
  EXPECT_FALSE(point_on_segment({1 + 2e-6, 1, 1}, {1, 1, 1}, {1, 1, 1}));
}

TEST(TriangleTest, PointInTriangleIsStrict) {
  Vec3 a{0, 0, 0}, b{3, 0, 0}, c{0, 3, 0};
  EXPECT_TRUE(point_in_triangle({1, 1, 0}, a, b, c));
  EXPECT_TRUE(point_in_triangle({1, 1, 9}, a, b, c));  // the plane distance is not tested
  EXPECT_FALSE(point_in_triangle(a, a, b, c));
  EXPECT_FALSE(point_in_triangle({1.5, 0, 0}, a, b, c));
  EXPECT_FALSE(point_in_triangle({2, 2, 0}, a, b, c));
  EXPECT_FALSE(point_in_triangle({1, 1, 0}, a, b, {6, 0, 0}));  // degenerate
}

TEST(TriangleTest, RayAgainstTriangle) {
  Vec3 a{0, 0, 0}, b{1, 0, 0}, c{0, 1, 0};
  Vec3 hit;
  ASSERT_TRUE(ray_hits_triangle({0.2, 0.2, 5}, {0, 0, -2}, a, b, c, hit));
  expect_near({0.2, 0.2, 0}, hit);
  EXPECT_FALSE(ray_hits_triangle({0.2, 0.2, 5}, {0, 0, 2}, a, b, c, hit));   // behind the origin
  EXPECT_FALSE(ray_hits_triangle({0.2, 0.2, 5}, {1, 0, 0}, a, b, c, hit));   // parallel
  EXPECT_FALSE(ray_hits_triangle({0.8, 0.8, 5}, {0, 0, -1}, a, b, c, hit));  // beside it
  EXPECT_FALSE(ray_hits_triangle({0.2, 0.2, 0}, {0, 0, -1}, a, b, c, hit));  // t = 0
}

TEST(CircleTest, AxesOfNormals) {
  struct Case {
    Vec3 normal, u, v;
  } cases[] = {
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, 0.5}, {1, 0, 0}, {0, 1, 0}},  // short normal along z: those of its unit vector
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    PlaneAxes axes = circle_axes(c.normal);
    expect_near(c.u, axes.u);
    expect_near(c.v, axes.v);
  }
  // A long normal chooses by its raw z component, as a unit normal of that direction would not.
  expect_near({1, 0, 0}, circle_axes({0, 1, 1.5}).u);
  expect_near({1, 0, 0}, circle_point({0, 0, 0}, kXyAxes, 1, 0));
  expect_near({3, 4, 5}, circle_point({3, 2, 5}, kXyAxes, 2, kHalfPi));
}

}  // namespace
}  // namespace orven::geometry
