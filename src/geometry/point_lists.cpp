// Unique points, collinearity, coplanarity and plane normals of point lists.
#include "core/bridge.hpp"
#include "geometry/geometry_module.hpp"
#include "geometry/host_geometry.hpp"
#include "geometry/mesh_points.hpp"
#include "geometry/point_sets.hpp"

namespace orven::geometry::methods {

VALUE get_unique_points(VALUE, VALUE points) {
  // No read() is needed here: the mesh's own point list is returned as it is.
  return MeshPoints(points).points();
}

VALUE points_collinear_p(VALUE, VALUE points) {
  MeshPoints mesh(points);
  mesh.read();
  const std::vector<Vec3>& p = mesh.coordinates();
  // The result equals the count only when no point leaves the line through points 0 and 1, so two
  // or fewer distinct points are collinear.
  return from_bool(first_off_line(p.data(), p.size()) == p.size());
}

VALUE get_noncollinear_points(VALUE, VALUE points) {
  MeshPoints mesh(points);
  mesh.read();
  const std::vector<Vec3>& p = mesh.coordinates();
  std::size_t off = first_off_line(p.data(), p.size());
  // Also nil when fewer than three distinct points remain.
  if (off == p.size()) return Qnil;
  // off is at least 2 here, so it names a third distinct point, off the line through the first
  // two.
  VALUE first = mesh.object_at(0);
  VALUE second = mesh.object_at(1);
  VALUE third = mesh.object_at(off);
  return protect([&]() { return rb_ary_new_from_args(3, first, second, third); });
}

VALUE points_coplanar_p(VALUE, VALUE points) {
  MeshPoints mesh(points);
  mesh.read();
  const std::vector<Vec3>& p = mesh.coordinates();
  return from_bool(coplanar(p.data(), p.size()));
}

VALUE get_plane_normal(VALUE, VALUE points) {
  // Only the first three entries are used, without merging; coincident or collinear entries give a
  // near-zero cross product, which normalized returns unchanged.
  if (!RB_TYPE_P(points, T_ARRAY) || RARRAY_LEN(points) < 3) {
    raise_type_error("Expected an array of at least three points!");
  }
  Vec3 p0 = to_vec3(rb_ary_entry(points, 0));
  Vec3 p1 = to_vec3(rb_ary_entry(points, 1));
  Vec3 p2 = to_vec3(rb_ary_entry(points, 2));
  return new_vector(normalized(cross(p1 - p0, p2 - p0)));
}

}  // namespace orven::geometry::methods
