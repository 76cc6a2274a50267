/*
 * Answers line and plane questions about raw Vec3 arrays. first_off_line finds the first point off
 * the line through points 0 and 1; plane_normal builds its normal from that point, and coplanar
 * measures the remaining points against that normal. angular_order projects the points onto the
 * plane's axes about their centroid and sorts them by polar angle in a buffer the caller supplies.
 * TriangleCentroid accumulates area-weighted triangle centroids.
 */
#include "geometry/point_sets.hpp"

#include <algorithm>
#include <cmath>

namespace orven::geometry {

namespace {

bool within_epsilon(Vec3 v) {
  return std::fabs(v.x) < kEpsilon && std::fabs(v.y) < kEpsilon && std::fabs(v.z) < kEpsilon;
}

// Reads points 0 and 1, so callers pass at least two points.
Vec3 line_direction(const Vec3* points) {
  return normalized(points[1] - points[0]);
}

}  // namespace

std::size_t first_off_line(const Vec3* points, std::size_t count) {
  if (count <= 2) return count;
  Vec3 d = line_direction(points);
  for (std::size_t i = 2; i < count; ++i) {
    Vec3 u = normalized(points[i] - points[0]);
    // Both signs are tested, so points on either side of point 0 count as on the line: with d =
    // (1,0,0), the point (-3,0,0) gives u = (-1,0,0) and u + d = 0.
    if (!within_epsilon(u - d) && !within_epsilon(u + d)) return i;
  }
  return count;
}

bool plane_normal(const Vec3* points, std::size_t count, Vec3& normal) {
  std::size_t off = first_off_line(points, count);
  if (off == count) return false;
  normal = normalized(cross(line_direction(points), normalized(points[off] - points[0])));
  return true;
}

bool coplanar(const Vec3* points, std::size_t count) {
  if (count <= 3) return true;
  Vec3 n;
  if (!plane_normal(points, count, n)) return true;
  // Every point before the first off-line one lies on the line through point 0, which is in the
  // plane, so the test starts at that point.
  for (std::size_t j = first_off_line(points, count); j < count; ++j) {
    if (std::fabs(dot(points[j] - points[0], n)) > kEpsilon) return false;
  }
  return true;
}

Vec3 centroid(const Vec3* points, std::size_t count) {
  Vec3 sum;
  if (count == 0) return sum;
  // Each point is scaled by 1/count before it is added, so the running sum stays within the size
  // of the largest coordinate.
  double share = 1.0 / static_cast<double>(count);
  for (std::size_t i = 0; i < count; ++i)
    sum = sum + points[i] * share;
  return sum;
}

std::size_t angular_order(const Vec3* points, std::size_t count, Vec3 normal, AngleIndex* order) {
  Vec3 c = centroid(points, count);
  PlaneAxes axes = plane_axes(normal);
  std::size_t kept = 0;
  for (std::size_t j = 0; j < count; ++j) {
    Vec3 r = points[j] - c;
    double a = dot(r, axes.u);
    double b = dot(r, axes.v);
    double radius_squared = a * a + b * b;
    // Points within 1e-6 of the centroid's normal line have no defined angle. The negated test
    // also drops a NaN radius.
    if (!(radius_squared > kMinLengthSquared)) continue;
    double angle = polar_angle(a, b, std::sqrt(radius_squared));
    // An infinite coordinate gives no angle (a NaN one no radius), and a NaN would break the sort's order.
    if (std::isnan(angle)) continue;
    order[kept++] = {angle, j};
  }
  std::sort(order, order + kept, [](const AngleIndex& p, const AngleIndex& q) {
    // Equal angles are ordered by index, so each run of equal angles ends with its highest index,
    // which the pass below keeps.
    return p.angle < q.angle || (p.angle == q.angle && p.index < q.index);
  });
  // Of a run of equal angles the last point in list order stays.
  std::size_t out = 0;
  for (std::size_t i = 0; i < kept; ++i) {
    // Each equal angle overwrites the previous slot: (0.5,#1), (0.5,#4), (1.0,#2) collapse to
    // (0.5,#4), (1.0,#2), and out is 2.
    if (out > 0 && order[out - 1].angle == order[i].angle) {
      order[out - 1] = order[i];
    } else {
      order[out++] = order[i];
    }
  }
  return out;
}

void TriangleCentroid::add(Vec3 a, Vec3 b, Vec3 c) {
  // The weight is twice the triangle's area, and the sum takes a+b+c rather than their mean;
  // result() divides by 3 and by the total to undo both.
  double weight = length(cross(b - a, c - a));
  weighted_sum_ = weighted_sum_ + (a + b + c) * weight;
  total_weight_ += weight;
}

Vec3 TriangleCentroid::result() const {
  // The negated test also covers no triangles (a total of 0) and all-degenerate ones.
  if (!(total_weight_ > kEpsilon)) return weighted_sum_;
  return weighted_sum_ * (1.0 / 3.0) / total_weight_;
}

}  // namespace orven::geometry
