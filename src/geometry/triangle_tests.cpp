// A point against a triangle, and a ray against a triangle.
#include "core/bridge.hpp"
#include "geometry/geometry_module.hpp"
#include "geometry/host_geometry.hpp"
#include "geometry/triangles.hpp"

namespace orven::geometry::methods {

VALUE is_point_on_triangle_p(VALUE, VALUE point, VALUE a, VALUE b, VALUE c) {
  Vec3 p = to_vec3(point);
  Vec3 va = to_vec3(a);
  Vec3 vb = to_vec3(b);
  Vec3 vc = to_vec3(c);
  // The height above the plane is ignored: with a=(0,0,0), b=(1,0,0) and c=(0,1,0), the point
  // (0.25,0.25,5) gives both weights 0.25 and returns true.
  return from_bool(point_in_triangle(p, va, vb, vc));
}

VALUE intersect_ray_triangle(VALUE, VALUE origin, VALUE direction, VALUE a, VALUE b, VALUE c) {
  Vec3 o = to_vec3(origin);
  Vec3 d = to_vec3(direction);
  Vec3 va = to_vec3(a);
  Vec3 vb = to_vec3(b);
  Vec3 vc = to_vec3(c);
  Vec3 hit;
  // nil when there is no hit at a positive t, for instance for a triangle behind the origin;
  // otherwise a new host point.
  if (!ray_hits_triangle(o, d, va, vb, vc, hit)) return Qnil;
  return new_point(hit);
}

}  // namespace orven::geometry::methods
