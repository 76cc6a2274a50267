/*
 * Derives the two in-plane axes of a circle from its normal by crossing the normal with a fixed
 * reference axis.
 */
#include "geometry/circles.hpp"

namespace orven::geometry {

namespace {

PlaneAxes raw_normal_axes(Vec3 n) {
  Vec3 reference = std::fabs(n.z) < kParallelCosine ? Vec3{0.0, 0.0, 1.0} : Vec3{0.0, 1.0, 0.0};
  Vec3 u = normalized(cross(reference, n));
  return {u, normalized(cross(n, u))};
}

}  // namespace

PlaneAxes circle_axes(Vec3 normal) {
  PlaneAxes axes = raw_normal_axes(normal);
  // When the unnormalised normal gives a zero u axis, it gets one retry at unit length.
  if (length_squared(axes.u) > kMinLengthSquared || !(length_squared(normal) > kMinLengthSquared))
    return axes;
  return raw_normal_axes(normalized(normal));
}

}  // namespace orven::geometry
