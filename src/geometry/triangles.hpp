// Tests of a point against a segment or a triangle, and of a ray against a triangle.
#pragma once

#include "geometry/vec3.hpp"

namespace orven::geometry {

// True when `point` lies on the segment from `start` to `end`: its projection falls within the segment
// (kEpsilon beyond either end allowed) and it lies closer than sqrt(kMinLengthSquared) to the line. A
// zero-length segment is a point matched within kEpsilon per coordinate.
bool point_on_segment(Vec3 point, Vec3 start, Vec3 end);

// True when `point` lies strictly inside the triangle abc by barycentric coordinates: points on its
// edges and corners are outside, the distance from the triangle's plane is not tested, and a degenerate
// triangle contains nothing.
bool point_in_triangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);

// Where the ray from `origin` along `direction` (Moller-Trumbore) meets the triangle abc at a positive
// parameter; false for a ray parallel to its plane (|det| < kEpsilon) or missing it.
bool ray_hits_triangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c, Vec3& hit);

}  // namespace orven::geometry
