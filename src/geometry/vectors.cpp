// Curves, scaling, products, rotation and angles of single points and vectors.
#include "core/bridge.hpp"
#include "geometry/geometry_module.hpp"
#include "geometry/host_geometry.hpp"
#include "geometry/interpolation.hpp"

namespace orven::geometry::methods {

namespace {

// The parameter and the four control points of one cubic curve, read once so that the point and
// slope functions convert their arguments the same way.
struct Bezier {
  double t;
  Vec3 p0, p1, p2, p3;
};

Bezier read_bezier(VALUE t, VALUE p0, VALUE p1, VALUE p2, VALUE p3) {
  Bezier b;
  b.t = to_f(t);
  b.p0 = to_vec3(p0);
  b.p1 = to_vec3(p1);
  b.p2 = to_vec3(p2);
  b.p3 = to_vec3(p3);
  return b;
}

}  // namespace

VALUE calc_cubic_bezier_point(VALUE, VALUE t, VALUE p0, VALUE p1, VALUE p2, VALUE p3) {
  Bezier b = read_bezier(t, p0, p1, p2, p3);
  // The curve's point at t is wrapped as a host point, while the slope below is wrapped as a
  // vector.
  return new_point(bezier_point(b.t, b.p0, b.p1, b.p2, b.p3));
}

VALUE calc_cubic_bezier_slope(VALUE, VALUE t, VALUE p0, VALUE p1, VALUE p2, VALUE p3) {
  Bezier b = read_bezier(t, p0, p1, p2, p3);
  return new_vector(bezier_slope(b.t, b.p0, b.p1, b.p2, b.p3));
}

VALUE scale_point(VALUE, VALUE point, VALUE scale) {
  Vec3 p = to_vec3(point);
  // Each coordinate is multiplied by the factor: (1, 2, 3) scaled by 2 gives the point (2, 4, 6).
  return new_point(p * to_f(scale));
}

VALUE scale_vector(VALUE, VALUE vector, VALUE scale) {
  Vec3 v = to_vec3(vector);
  return new_vector(v * to_f(scale));
}

VALUE product_vectors(VALUE, VALUE a, VALUE b) {
  Vec3 u = to_vec3(a);
  // Coordinate by coordinate, neither a dot nor a cross product: (1, 2, 3) and (4, 5, 6) give (4,
  // 10, 18).
  return new_vector(componentwise_product(u, to_vec3(b)));
}

VALUE rotate_vector(VALUE, VALUE vector, VALUE axis, VALUE angle) {
  Vec3 v = to_vec3(vector);
  Vec3 k = to_vec3(axis);
  return new_vector(rotated(v, k, to_f(angle)));
}

VALUE angle_between_vectors(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 2, 3);
  Vec3 a = to_vec3(argv[0]);
  Vec3 b = to_vec3(argv[1]);
  // With two vectors this is angle_between; a third argument makes it signed_angle, with that
  // vector passed along.
  if (argc == 2) return from_double(angle_between(a, b));
  return from_double(signed_angle(a, b, to_vec3(argv[2])));
}

}  // namespace orven::geometry::methods
