// Centres of edges and faces, and whether a point lies on an edge or a face.
#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "geometry/geometry_module.hpp"
#include "geometry/host_geometry.hpp"
#include "geometry/point_sets.hpp"
#include "geometry/triangles.hpp"

namespace orven::geometry::methods {

// Calls the host's bounds on the edge, then center on the result that call returns.
VALUE calc_edge_centre(VALUE, VALUE edge) {
  return funcall(funcall(edge, host_api.ids.bounds), host_api.ids.center);
}

VALUE calc_face_centre(VALUE, VALUE face) {
  const HostMethodIds& ids = host_api.ids;
  VALUE mesh = funcall(face, ids.mesh);
  std::uint32_t polygons = count_of(mesh, ids.count_polygons);
  TriangleCentroid centroid;
  // The mesh's polygons are numbered from 1, so k runs from 1 to the count. Each polygon's first
  // three points are added to the centroid as one triangle.
  for (std::uint32_t k = 1; k <= polygons; ++k) {
    VALUE corners = funcall(mesh, ids.polygon_points_at, from_u32(k));
    Vec3 a = to_vec3(funcall(corners, ids.aref, INT2FIX(0)));
    Vec3 b = to_vec3(funcall(corners, ids.aref, INT2FIX(1)));
    Vec3 c = to_vec3(funcall(corners, ids.aref, INT2FIX(2)));
    centroid.add(a, b, c);
  }
  return new_point(centroid.result());
}

// Reads the edge's ends before the point.
VALUE is_point_on_edge_p(VALUE, VALUE point, VALUE edge) {
  const HostMethodIds& ids = host_api.ids;
  Vec3 start = to_vec3(funcall(funcall(edge, ids.start), ids.position));
  Vec3 end = to_vec3(funcall(funcall(edge, ids.end), ids.position));
  return from_bool(point_on_segment(to_vec3(point), start, end));
}

VALUE is_point_on_face_p(VALUE, VALUE point, VALUE face) {
  // The face's classify_point result counts as on the face when it equals any of four cached
  // classifications: inside, on a vertex, on an edge or on the face. Any other result gives false.
  VALUE result = funcall(face, host_api.ids.classify_point, point);
  for (VALUE on_face :
       {host_api.point_inside, host_api.point_on_vertex, host_api.point_on_edge, host_api.point_on_face}) {
    // rb_equal may call Ruby's ==, so it runs inside protect. The loop stops at the first match.
    if (RTEST(protect([&]() { return rb_equal(result, on_face); }))) return Qtrue;
  }
  return Qfalse;
}

}  // namespace orven::geometry::methods
