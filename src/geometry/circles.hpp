// The corners of a regular polygon inscribed in a circle.
#pragma once

#include <cmath>

#include "geometry/vec3.hpp"

namespace orven::geometry {

// The axes of the x-y plane, for circles parallel to it.
inline constexpr PlaneAxes kXyAxes{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}};

// The in-plane axes of a circle about `normal`, which need not be of unit length: (0, 0, 1) x normal,
// or (0, 1, 0) x normal when |normal.z| is not below kParallelCosine, normalised. A normal along the z
// axis but shorter than that has no axes by this rule and gets those of its unit vector; a zero normal
// has none (both axes zero, so every point falls on the centre).
PlaneAxes circle_axes(Vec3 normal);

// The point at angle `alpha` (from axes.u towards axes.v) on the circle of `radius` about `centre`.
inline Vec3 circle_point(Vec3 centre, PlaneAxes axes, double radius, double alpha) {
  return centre + axes.u * (radius * std::cos(alpha)) + axes.v * (radius * std::sin(alpha));
}

}  // namespace orven::geometry
