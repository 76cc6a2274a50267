#include "geometry/interpolation.hpp"

#include <cmath>

namespace orven::geometry {

Vec3 bezier_point(double t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  double s = 1.0 - t;
  return p0 * (s * s * s) + p1 * (3.0 * t * s * s) + p2 * (3.0 * t * t * s) + p3 * (t * t * t);
}

Vec3 bezier_slope(double t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  return p0 * (-3.0 + 6.0 * t - 3.0 * t * t) + p1 * (3.0 - 12.0 * t + 9.0 * t * t) +
         p2 * (6.0 * t - 9.0 * t * t) + p3 * (3.0 * t * t);
}

Vec3 transition_vector(Vec3 a, Vec3 b, double t) {
  double la = length(a);
  double lb = length(b);
  Vec3 result = a;
  if (la > kEpsilon && lb > kEpsilon) {
    Vec3 ua = a / la;
    Vec3 ub = b / lb;
    double c = clamp(dot(ua, ub), -1.0, 1.0);
    if (c < -kParallelCosine) {
      Vec3 axis = std::fabs(ua.z) < kParallelCosine ? Vec3{ua.y, -ua.x, 0.0} : Vec3{0.0, ua.z, -ua.y};
      result = rotated(a, normalized(axis), t * kPi);
    } else if (c < kParallelCosine) {
      result = rotated(a, normalized(cross(ua, ub)), t * std::acos(c));
    }
  }
  return with_length(result, la + (lb - la) * t);
}

namespace {

// The turn that carries `from` onto `to` (both unit vectors): about their common normal, or about
// `fallback` when they are parallel or opposite.
struct Turn {
  Vec3 axis;
  double angle;
};

Turn turn_between(Vec3 from, Vec3 to, Vec3 fallback) {
  double c = dot(from, to);
  Vec3 axis = std::fabs(c) < kParallelCosine ? cross(from, to) : fallback;
  return {normalized(axis), std::acos(clamp(c, -1.0, 1.0))};
}

// The angle from the first towards the second axis of a frame at which `v` lies, read from the frame's
// inverse (its columns 0 and 1, each scaled by 1 / scale); 0 when the projection is too short or is not
// a finite number.
double twist_angle(Vec3 v, const Mat4& frame_inverse, double scale_first, double scale_second) {
  // A zero scale comes with a singular frame (a zero inverse, so 0 / 0) but also with an invertible one
  // whose axis has only a projective term: 0 / 0 or, with the rounding of the other axes, +-infinity.
  // Either way that axis gives no direction to twist towards.
  double p = dot(v, frame_inverse.column(0)) / scale_first;
  double q = dot(v, frame_inverse.column(1)) / scale_second;
  double r = std::sqrt(p * p + q * q);
  if (!(r > kEpsilon) || std::isinf(r)) return 0.0;
  return polar_angle(p, q, r);
}

}  // namespace

Mat4 transition_transformation(const Mat4& a, const Mat4& b, double t) {
  Mat4 b_inverse = inverse(b);
  Vec3 sa = axis_lengths(a);
  Vec3 sb = axis_lengths(b);
  Vec3 za = std::fabs(sa.z) > kEpsilon ? a.row(2) / sa.z : a.row(2);
  Vec3 zb = std::fabs(sb.z) > kEpsilon ? b.row(2) / sb.z : b.row(2);
  Vec3 xa = a.row(0);

  Turn turn = turn_between(za, zb, xa);
  double twist = twist_angle(rotated(xa, turn.axis, turn.angle), b_inverse, sb.x, sb.y);

  Vec3 z = rotated(za, turn.axis, turn.angle * t);
  Vec3 x = rotated(rotated(xa, turn.axis, turn.angle * t), z, -twist * t);
  Vec3 y = cross(z, x);

  Mat4 out;
  out.set_row(0, with_length(x, lerp(sa.x, sb.x, t)));
  out.set_row(1, with_length(y, lerp(sa.y, sb.y, t)));
  out.set_row(2, with_length(z, lerp(sa.z, sb.z, t)));
  out.set_row(3, lerp(origin(a), origin(b), t));
  return out;
}

CameraFrame transition_camera_frame(const CameraFrame& a, const CameraFrame& b, double t) {
  Mat4 b_frame;
  b_frame.set_row(0, b.xaxis);
  b_frame.set_row(1, b.direction);
  b_frame.set_row(2, b.up);
  b_frame.set_row(3, b.eye);
  Mat4 b_inverse = inverse(b_frame);

  Turn turn = turn_between(a.up, b.up, a.xaxis);
  Vec3 x1 = rotated(a.xaxis, turn.axis, turn.angle);
  double c0 = dot(x1, b_inverse.column(0));
  double c1 = dot(x1, b_inverse.column(1));
  double twist = polar_angle(c0, c1, 1.0);

  CameraFrame out;
  out.up = rotated(a.up, turn.axis, turn.angle * t);
  out.xaxis = rotated(rotated(a.xaxis, turn.axis, turn.angle * t), out.up, -twist * t);
  out.direction = cross(out.up, out.xaxis);
  out.eye = lerp(a.eye, b.eye, t);
  return out;
}

}  // namespace orven::geometry
