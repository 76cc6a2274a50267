/*
 * Builds a host polygon mesh from a Ruby Array of points and reads the merged points back by
 * one-based index, in the mesh's order. The constructor fills the mesh and caches its point count.
 * read() then fills the coordinate vector and the object array that coordinates() and object_at()
 * return, so it must run before either of them.
 */
#include "geometry/mesh_points.hpp"

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "geometry/host_geometry.hpp"

namespace orven::geometry {

namespace {

VALUE filled_mesh(VALUE points) {
  if (!RB_TYPE_P(points, T_ARRAY)) raise_type_error("Expected an array!");
  return protect([&]() {
    // The mesh is created empty; each point is then added one call at a time.
    VALUE mesh = rb_class_new_instance(0, nullptr, host_api.polygon_mesh);
    // The Array is read by index on every step, as a host method could change it.
    for (long i = 0; i < RARRAY_LEN(points); ++i) {
      VALUE point = rb_ary_entry(points, i);
      rb_funcallv(mesh, host_api.ids.add_point, 1, &point);
    }
    return mesh;
  });
}

}  // namespace

MeshPoints::MeshPoints(VALUE points)
    : mesh_(filled_mesh(points)), count_(count_of(mesh_, host_api.ids.count_points)) {}

VALUE MeshPoints::points() const {
  return funcall(mesh_, host_api.ids.points);
}

void MeshPoints::read() {
  // Sized before the loop, so the loop writes each entry by index through the raw pointer.
  coordinates_.resize(count_);
  Vec3* coordinates = coordinates_.data();
  objects_ = protect([&]() {
    VALUE objects = rb_ary_new_capa(static_cast<long>(count_));
    for (std::size_t i = 0; i < count_; ++i) {
      // The host numbers mesh points from 1, so entry i of both coordinates_ and objects_ holds
      // mesh point i + 1.
      VALUE index = ULONG2NUM(static_cast<unsigned long>(i + 1));
      VALUE point = rb_funcallv(mesh_, host_api.ids.point_at, 1, &index);
      rb_ary_push(objects, point);
      coordinates[i] = read_vec3(point);
    }
    return objects;
  });
}

VALUE MeshPoints::object_at(std::size_t index) const {
  // The index is zero-based into the array read() built, so object_at(0) is mesh point 1.
  return rb_ary_entry(objects_, static_cast<long>(index));
}

}  // namespace orven::geometry
