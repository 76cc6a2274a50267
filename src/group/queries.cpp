// The Group module's queries: a group's definition and entities, and the geometry gathered from it by
// the walk. The gathering functions take (container, recursive = true, transformation = nil) and an
// optional block that decides which nested groups and component instances are entered.
#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "geometry/host_geometry.hpp"
#include "group/group_module.hpp"
#include "group/instances.hpp"
#include "group/walk.hpp"

namespace orven::group::methods {

namespace {

VALUE new_host_object(VALUE klass) {
  return protect([&]() { return rb_class_new_instance(0, nullptr, klass); });
}

// Runs the walk over argv's container with argv's options; the polygon collectors start mirrored when
// the transformation argument mirrors.
Walk& walk(Walk& walk, Collector collector, int argc, const VALUE* argv) {
  check_argc(argc, 1, 3);
  bool recursive = argc < 2 || RTEST(argv[1]);
  VALUE transformation = transformation_or_nil(argc < 3 ? Qnil : argv[2]);
  walk.run(argv[0], recursive, transformation, emits_polygons(collector) && is_mirroring(transformation));
  RB_GC_GUARD(transformation);
  return walk;
}

VALUE gather(Collector collector, VALUE output, int argc, const VALUE* argv) {
  Walk gathering(collector, output);
  walk(gathering, collector, argc, argv);
  return output;
}

VALUE gather_into_array(Collector collector, int argc, const VALUE* argv) {
  return gather(collector, protect([]() { return rb_ary_new(); }), argc, argv);
}

}  // namespace

VALUE get_definition(VALUE, VALUE group) {
  return definition_of(group);
}

VALUE get_entities(VALUE, VALUE group) {
  return instance_entities(group);
}

VALUE get_bounding_box_from_edges(int argc, const VALUE* argv, VALUE) {
  return gather(Collector::edge_bounds, new_host_object(host_api.bounding_box), argc, argv);
}

VALUE get_bounding_box_from_faces(int argc, const VALUE* argv, VALUE) {
  return gather(Collector::face_bounds, new_host_object(host_api.bounding_box), argc, argv);
}

VALUE get_edges(int argc, const VALUE* argv, VALUE) {
  return gather_into_array(Collector::edge_segments, argc, argv);
}

VALUE get_vertices_from_edges(int argc, const VALUE* argv, VALUE) {
  return gather_into_array(Collector::edge_points, argc, argv);
}

VALUE get_faces(int argc, const VALUE* argv, VALUE) {
  return gather_into_array(Collector::face_loops, argc, argv);
}

VALUE get_vertices_from_faces(int argc, const VALUE* argv, VALUE) {
  return gather_into_array(Collector::face_points, argc, argv);
}

VALUE get_vertices_from_faces2(int argc, const VALUE* argv, VALUE) {
  return gather_into_array(Collector::face_points_per_container, argc, argv);
}

VALUE get_construction(int argc, const VALUE* argv, VALUE) {
  return gather_into_array(Collector::construction_points, argc, argv);
}

VALUE get_polygons_from_faces(int argc, const VALUE* argv, VALUE) {
  return gather_into_array(Collector::face_triangles, argc, argv);
}

VALUE get_triangular_mesh(int argc, const VALUE* argv, VALUE) {
  return gather(Collector::face_mesh, new_host_object(host_api.polygon_mesh), argc, argv);
}

VALUE get_triangular_meshes(int argc, const VALUE* argv, VALUE) {
  return gather_into_array(Collector::connected_meshes, argc, argv);
}

// The area-weighted mean of the triangle centroids of every face: the centre of the surface.
VALUE calc_centre_of_mass(int argc, const VALUE* argv, VALUE) {
  Walk moments(Collector::area_moments, Qnil);
  walk(moments, Collector::area_moments, argc, argv);
  const AreaMoments& sums = moments.moments();
  geometry::Vec3 centre = sums.moment;
  if (sums.weight > geometry::kEpsilon) centre = centre * (0.3333333333333333 / sums.weight);
  return geometry::new_point(centre);
}

}  // namespace orven::group::methods
