// Sorting the corners of a polygon by their angle about its centroid.
#include <vector>

#include "core/bridge.hpp"
#include "geometry/geometry_module.hpp"
#include "geometry/mesh_points.hpp"
#include "geometry/point_sets.hpp"

namespace orven::geometry::methods {

VALUE sort_polygon_points(VALUE, VALUE points) {
  MeshPoints mesh(points);
  // Three or fewer distinct points have only one cyclic order up to direction, so the mesh's list
  // is returned unsorted.
  if (mesh.count() <= 3) return mesh.points();
  mesh.read();
  const std::vector<Vec3>& p = mesh.coordinates();
  Vec3 normal;
  // Collinear points have no plane to order them in, so they come back in mesh order.
  if (!plane_normal(p.data(), p.size(), normal)) return mesh.points();

  // Room for every point, though angular_order may keep fewer.
  std::vector<AngleIndex> order(p.size());
  std::size_t kept = angular_order(p.data(), p.size(), normal, order.data());
  const AngleIndex* sorted_order = order.data();
  return protect([&]() {
    VALUE sorted = rb_ary_new_capa(static_cast<long>(kept));
    for (std::size_t k = 0; k < kept; ++k)
      rb_ary_push(sorted, mesh.object_at(sorted_order[k].index));
    return sorted;
  });
}

}  // namespace orven::geometry::methods
