// Tests on lists of distinct points: collinearity, coplanarity and the angular order of a polygon's
// corners. The lists are read, never copied; nothing here allocates.
#pragma once

#include <cstddef>

#include "geometry/vec3.hpp"

namespace orven::geometry {

// The index of the first point that does not lie on the line through points 0 and 1: its unit direction
// from point 0 equals neither that of point 1 nor its opposite within kEpsilon in every component.
// `count` when every point lies on the line (always so for two points or fewer).
std::size_t first_off_line(const Vec3* points, std::size_t count);

// True when every point lies within kEpsilon (absolute distance) of the plane through point 0, point 1
// and the first point off their line; three points or fewer, or points on one line, are coplanar.
bool coplanar(const Vec3* points, std::size_t count);

// The unit normal of the plane through point 0, point 1 and the first point off their line, by the
// right-hand rule of that order; false when the points lie on one line (or there are fewer than three).
bool plane_normal(const Vec3* points, std::size_t count, Vec3& normal);

// The mean of the points (each coordinate summed as coordinate * (1 / count)).
Vec3 centroid(const Vec3* points, std::size_t count);

struct AngleIndex {
  double angle;
  std::size_t index;
};

// The points in angular order about their centroid in the plane of `normal` (a unit vector),
// counter-clockwise seen from its tip and starting from -pi. A point on the centroid's normal line, or
// one without an angle (a NaN or infinite coordinate), is left out; of points at exactly the same angle only
// the last one in the list stays. Writes the kept (angle, index) pairs in order to `order`, which has room
// for `count` entries, and returns how many.
std::size_t angular_order(const Vec3* points, std::size_t count, Vec3 normal, AngleIndex* order);

// The area-weighted centroid of a triangulation, fed one triangle at a time.
class TriangleCentroid {
 public:
  void add(Vec3 a, Vec3 b, Vec3 c);
  // The centroid, or the undivided weighted sum (the origin for no triangles) when the total weight is
  // not above kEpsilon.
  Vec3 result() const;

 private:
  Vec3 weighted_sum_;
  double total_weight_ = 0.0;
};

}  // namespace orven::geometry
