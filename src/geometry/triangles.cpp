/*
 * Implements the segment, triangle and ray tests with plain Vec3 arithmetic, sharing the kEpsilon
 * and kMinLengthSquared tolerances. Each function stands alone and writes only its result.
 */
#include "geometry/triangles.hpp"

#include <cmath>

namespace orven::geometry {

bool point_on_segment(Vec3 point, Vec3 start, Vec3 end) {
  Vec3 d = end - start;
  double squared = length_squared(d);
  if (squared > kMinLengthSquared) {
    double segment_length = std::sqrt(squared);
    Vec3 unit = d * (1.0 / segment_length);
    double along = dot(point - start, unit);
    // The negated test also rejects a NaN projection. For the segment (0,0,0)-(2,0,0) and the
    // point (1,0,0), along = 1 and the foot equals the point, so the result is true.
    if (!(along > -kEpsilon && along < segment_length + kEpsilon)) return false;
    Vec3 foot = start + unit * along;
    return length_squared(point - foot) < kMinLengthSquared;
  }
  Vec3 offset = point - start;
  return std::fabs(offset.x) < kEpsilon && std::fabs(offset.y) < kEpsilon && std::fabs(offset.z) < kEpsilon;
}

bool point_in_triangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
  Vec3 e0 = b - a;
  Vec3 e1 = c - a;
  Vec3 e2 = point - a;
  double d00 = dot(e0, e0);
  double d01 = dot(e0, e1);
  double d11 = dot(e1, e1);
  double d20 = dot(e2, e0);
  double d21 = dot(e2, e1);
  double denominator = d00 * d11 - d01 * d01;
  // Only an exactly zero denominator is rejected; nearly degenerate triangles still go through the
  // division.
  if (denominator == 0.0) return false;
  double k = 1.0 / denominator;
  double gamma = (d00 * d21 - d20 * d01) * k;
  double beta = (d20 * d11 - d21 * d01) * k;
  // beta is the weight of b and gamma the weight of c; the remaining weight belongs to a.
  return gamma > 0.0 && beta > 0.0 && 1.0 - gamma - beta > 0.0;
}

bool ray_hits_triangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c, Vec3& hit) {
  Vec3 e1 = b - a;
  Vec3 e2 = c - a;
  Vec3 p = cross(direction, e2);
  double det = dot(e1, p);
  // Written negated, so a NaN determinant also counts as parallel.
  if (!(std::fabs(det) >= kEpsilon)) return false;
  Vec3 to_origin = origin - a;
  double u = dot(to_origin, p) / det;
  if (u < 0.0 || u > 1.0) return false;
  Vec3 q = cross(to_origin, e1);
  double v = dot(direction, q) / det;
  if (v < 0.0 || u + v > 1.0) return false;
  double t = dot(e2, q) / det;
  // t is measured in lengths of direction and must be strictly positive, so a hit at the origin
  // itself (t = 0) is not reported.
  if (t <= 0.0) return false;
  hit = origin + direction * t;
  return true;
}

}  // namespace orven::geometry
