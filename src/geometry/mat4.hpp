// Mat4: the sixteen doubles of a host transformation, in the order of Geom::Transformation#to_a. Read as
// four rows of four (element 4 * row + column): rows 0-2 are the x, y and z axes with a projective term
// each, row 3 the origin and the w factor that divides the whole matrix. A point p maps to
// p.x * row0 + p.y * row1 + p.z * row2 + row3, divided by the fourth component of that sum.
#pragma once

#include <array>

#include "geometry/vec3.hpp"

namespace orven::geometry {

struct Mat4 {
  std::array<double, 16> m{1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0};

  // Row 0 the x axis, 1 the y axis, 2 the z axis, 3 the origin (without their fourth elements).
  constexpr Vec3 row(int r) const { return {m[4 * r], m[4 * r + 1], m[4 * r + 2]}; }
  constexpr void set_row(int r, Vec3 v) {
    m[4 * r] = v.x;
    m[4 * r + 1] = v.y;
    m[4 * r + 2] = v.z;
  }
  // Elements k, 4 + k and 8 + k.
  constexpr Vec3 column(int k) const { return {m[k], m[4 + k], m[8 + k]}; }
  constexpr double w() const { return m[15]; }
};

inline bool operator==(const Mat4& a, const Mat4& b) {
  return a.m == b.m;
}

enum class Axis { x = 0, y = 1, z = 2 };

// The matrix that applies `b` first and then `a` (the host's a * b).
Mat4 operator*(const Mat4& a, const Mat4& b);

// The full inverse by cofactors; the all-zero matrix when |determinant| <= kEpsilon.
Mat4 inverse(const Mat4& m);

// The lengths of the three axes, each divided by the w factor when |w| > kEpsilon.
Vec3 axis_lengths(const Mat4& m);

// The origin, divided by the w factor when |w| > kEpsilon.
Vec3 origin(const Mat4& m);

// True when the raw axes are pairwise perpendicular within kOrthogonalityTolerance (lengths ignored).
bool axes_orthogonal(const Mat4& m);

// True when the raw axes form a left-handed frame: (x cross y) . z < 0.
bool is_flipped(const Mat4& m);

// True when the map reverses orientation: the determinant of its linear part, the axes divided by the
// w factor, is negative. A negative w mirrors as much as a negative axis does; w is left out when
// |w| <= kEpsilon, as everywhere else.
bool reverses_orientation(const Mat4& m);

// The normal at `local_point` (in the coordinates that `m` maps from) of the plane that `m` maps onto
// the plane through m(local_point) with normal `normal`, pointing to the side that maps to the normal's
// side; not normalised. A normal is carried back by the transpose of the matrix, not like a direction,
// which a non-uniform scale or a shear would tilt off the plane; the projective terms and the w factor
// take part, so a negative w reverses it as a mirroring axis does.
Vec3 local_plane_normal(const Mat4& m, Vec3 local_point, Vec3 normal);

// A normal in the coordinates that `m` maps from, carried into those it maps to, for an affine `m`: by
// the cofactors of the axes (the inverse transpose up to a positive factor), not like a direction, which a
// non-uniform scale or a shear would tilt off its plane; reversed when the map reverses orientation,
// a negative w included. Not normalised.
Vec3 carried_normal(const Mat4& m, Vec3 normal);

// The matrix with its axes multiplied component by component: x by s.x, y by s.y, z by s.z.
Mat4 scaled_axes(const Mat4& m, Vec3 s);

// The axes set to the lengths s.x, s.y, s.z (an axis too short to have a direction stays as it is), the
// origin divided by the w factor when |w| > kEpsilon and w set to 1.
Mat4 with_axis_lengths(const Mat4& m, Vec3 s);

// with_axis_lengths to unit axes, with the projective terms cleared as well.
Mat4 without_scale(const Mat4& m);

// Axes and origin divided by the w factor and w set to 1 when |w| > kEpsilon; otherwise m itself.
Mat4 without_w_factor(const Mat4& m);

// The matrix whose `axis` is turned onto `direction` by the smallest rotation (about the other axis
// that follows it, x -> y -> z -> x, when the direction is opposite); the whole frame and the projective
// column turn with it, the origin and the w factor stay.
Mat4 rotate_axis_to(const Mat4& m, Axis axis, Vec3 direction);

}  // namespace orven::geometry
