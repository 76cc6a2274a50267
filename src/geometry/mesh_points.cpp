#include "geometry/mesh_points.hpp"

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "geometry/host_geometry.hpp"

namespace orven::geometry {

namespace {

VALUE filled_mesh(VALUE points) {
  if (!RB_TYPE_P(points, T_ARRAY)) raise_type_error("Expected an array!");
  VALUE mesh = protect([]() { return rb_class_new_instance(0, nullptr, host_api.polygon_mesh); });
  // The Array is read by index on every step, as a host method could change it.
  for (long i = 0; i < RARRAY_LEN(points); ++i)
    funcall(mesh, host_api.ids.add_point, rb_ary_entry(points, i));
  return mesh;
}

}  // namespace

MeshPoints::MeshPoints(VALUE points)
    : mesh_(filled_mesh(points)), count_(count_of(mesh_, host_api.ids.count_points)) {}

VALUE MeshPoints::points() const {
  return funcall(mesh_, host_api.ids.points);
}

void MeshPoints::read() {
  objects_ = protect([this]() { return rb_ary_new_capa(static_cast<long>(count_)); });
  coordinates_.reserve(count_);
  for (std::size_t i = 0; i < count_; ++i) {
    VALUE point = funcall(mesh_, host_api.ids.point_at, from_u32(static_cast<std::uint32_t>(i + 1)));
    protect([&]() { return rb_ary_push(objects_, point); });
    coordinates_.push_back(to_vec3(point));
  }
}

VALUE MeshPoints::object_at(std::size_t index) const {
  return rb_ary_entry(objects_, static_cast<long>(index));
}

}  // namespace orven::geometry
