// Vec3: three doubles used both as a point and as a vector.
#pragma once

#include <cmath>

#include "geometry/tolerances.hpp"

namespace orven::geometry {

struct Vec3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 a) {
  return {-a.x, -a.y, -a.z};
}
constexpr Vec3 operator*(Vec3 a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}
constexpr Vec3 operator*(double s, Vec3 a) {
  return a * s;
}
constexpr Vec3 operator/(Vec3 a, double s) {
  return {a.x / s, a.y / s, a.z / s};
}
constexpr bool operator==(Vec3 a, Vec3 b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool operator!=(Vec3 a, Vec3 b) {
  return !(a == b);
}

constexpr double dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 componentwise_product(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr double length_squared(Vec3 a) {
  return dot(a, a);
}
inline double length(Vec3 a) {
  return std::sqrt(length_squared(a));
}

// The unit vector of the same direction; a vector whose squared length is not above kMinLengthSquared
// is returned unchanged (it does not become a unit vector).
inline Vec3 normalized(Vec3 v) {
  double squared = length_squared(v);
  if (!(squared > kMinLengthSquared)) return v;
  return v * (1.0 / std::sqrt(squared));
}

// The vector scaled to `new_length` (a negative length reverses it), under the same rule as normalized.
inline Vec3 with_length(Vec3 v, double new_length) {
  double squared = length_squared(v);
  if (!(squared > kMinLengthSquared)) return v;
  return v * (new_length / std::sqrt(squared));
}

// `v` turned by `angle` radians about `axis` by the right-hand rule (Rodrigues' formula). The axis is
// used as given: callers pass a unit axis.
Vec3 rotated(Vec3 v, Vec3 axis, double angle);

// Two perpendicular unit axes (u, v) of the plane whose normal is `n`, (u, v, n) right-handed when `n` is
// a unit vector. u is (0, 0, 1) x n, or (0, 1, 0) x n when n is (nearly) along the z axis.
struct PlaneAxes {
  Vec3 u;
  Vec3 v;
};
PlaneAxes plane_axes(Vec3 n);

// The angle in [-pi, pi] of the plane coordinates (a, b), whose radius is r > 0, measured from the first
// axis towards the second.
double polar_angle(double a, double b, double r);

// The signed angle in [-pi, pi] from p to q about the normal n (right-hand rule); 0 when either vector
// is (nearly) parallel to n.
double signed_angle(Vec3 p, Vec3 q, Vec3 n);

// The unsigned angle in [0, pi] between a and b; pi/2 when either is a zero vector.
double angle_between(Vec3 a, Vec3 b);

}  // namespace orven::geometry
