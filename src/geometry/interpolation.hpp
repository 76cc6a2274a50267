// Interpolation between two values at a fraction t: cubic Bezier curves, vectors (turning and
// stretching), transformations and camera frames. t is used as given: below 0 or above 1 extrapolates.
#pragma once

#include "geometry/mat4.hpp"
#include "geometry/vec3.hpp"

namespace orven::geometry {

constexpr double lerp(double a, double b, double t) {
  return t * (b - a) + a;
}
constexpr Vec3 lerp(Vec3 a, Vec3 b, double t) {
  return a + (b - a) * t;
}

// The point at t of the cubic Bezier curve with control points p0..p3, and its derivative dB/dt.
Vec3 bezier_point(double t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
Vec3 bezier_slope(double t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

// a turned towards b in their common plane by t of the angle between them, and stretched from |a| towards
// |b|. Opposite vectors turn about a perpendicular chosen from a; a vector not longer than kEpsilon does
// not turn.
Vec3 transition_vector(Vec3 a, Vec3 b, double t);

// The frame between a and b: the z axis turned from a's towards b's, the x axis turned with it and
// twisted about the new z axis, axis lengths and origin interpolated, w 1, projective terms 0.
Mat4 transition_transformation(const Mat4& a, const Mat4& b, double t);

// A camera's frame: its x axis, viewing direction, up vector and eye point.
struct CameraFrame {
  Vec3 xaxis;
  Vec3 direction;
  Vec3 up;
  Vec3 eye;
};

// The frame between a and b: up turned from a's towards b's, the x axis turned with it and twisted about
// the new up vector, the direction completing the frame, the eye interpolated.
CameraFrame transition_camera_frame(const CameraFrame& a, const CameraFrame& b, double t);

}  // namespace orven::geometry
