/*
 * Holds the non-inline Vec3 helpers: rotation about an axis, a plane's in-plane axes, and angles
 * measured in that plane. signed_angle turns both vectors into polar angles in the normal's plane,
 * using plane_axes and polar_angle, and wraps their difference into [-pi, pi].
 */
#include "geometry/vec3.hpp"

namespace orven::geometry {

Vec3 rotated(Vec3 v, Vec3 axis, double angle) {
  double c = std::cos(angle);
  double s = std::sin(angle);
  return v * c + cross(axis, v) * s + axis * (dot(axis, v) * (1.0 - c));
}

PlaneAxes plane_axes(Vec3 n) {
  // Away from the z axis, (-n.y, n.x, 0) is non-zero. Near it, that vector would vanish, so (n.z,
  // 0, -n.x) is used instead.
  Vec3 u = std::fabs(n.z) < kParallelCosine ? Vec3{-n.y, n.x, 0.0} : Vec3{n.z, 0.0, -n.x};
  u = normalized(u);
  return {u, normalized(cross(n, u))};
}

double polar_angle(double a, double b, double r) {
  // Rounding can push a/r just past ±1, which would make acos return NaN.
  double angle = std::acos(clamp(a / r, -1.0, 1.0));
  return b < 0.0 ? -angle : angle;
}

double signed_angle(Vec3 p, Vec3 q, Vec3 n) {
  PlaneAxes axes = plane_axes(normalized(n));
  double a1 = dot(p, axes.u);
  double b1 = dot(p, axes.v);
  double r1 = std::sqrt(a1 * a1 + b1 * b1);
  if (r1 < kEpsilon) return 0.0;
  double a2 = dot(q, axes.u);
  double b2 = dot(q, axes.v);
  double r2 = std::sqrt(a2 * a2 + b2 * b2);
  if (r2 < kEpsilon) return 0.0;
  double d = polar_angle(a2, b2, r2) - polar_angle(a1, b1, r1);
  // Angles of 3.0 for p and -3.0 for q give d = -6.0, which wraps to about 0.28.
  if (d > kPi) return d - kTwoPi;
  if (d < -kPi) return d + kTwoPi;
  return d;
}

double angle_between(Vec3 a, Vec3 b) {
  return std::acos(clamp(dot(normalized(a), normalized(b)), -1.0, 1.0));
}

}  // namespace orven::geometry
