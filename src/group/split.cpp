// ORVEN::Group.split: two placements of a group's definition, each cut by a plane: the first keeps what
// lies on the side opposite to the normal, the second what lies on the normal's side. Geometry within
// kCutTolerance of the plane stays in both.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "geometry/host_geometry.hpp"
#include "geometry/mat4.hpp"
#include "group/group_module.hpp"
#include "group/instances.hpp"

namespace orven::group::methods {

namespace {

using geometry::Mat4;
using geometry::Vec3;

// How far (in the instance's local units) an edge's end may lie on the removed side and still be kept.
constexpr double kCutTolerance = 1e-4;

VALUE new_array() {
  return protect([]() { return rb_ary_new(); });
}

void push(VALUE array, VALUE value) {
  protect([&]() { return rb_ary_push(array, value); });
}

void erase_if_valid(VALUE entity) {
  const HostMethodIds& ids = host_api.ids;
  if (RTEST(funcall(entity, ids.valid_p))) funcall(entity, ids.erase_bang);
}

// The entities of `entities` that are of `klass`, in order.
VALUE members_of(VALUE entities, VALUE klass) {
  const HostMethodIds& ids = host_api.ids;
  VALUE found = new_array();
  std::uint32_t count = count_of(entities, ids.length);
  for (std::uint32_t i = 0; i < count; ++i) {
    VALUE entity = funcall(entities, ids.at, from_u32(i));
    if (RTEST(rb_obj_is_kind_of(entity, klass))) push(found, entity);
  }
  return found;
}

// The plane's frame: z along the normal, origin at `origin`.
Mat4 plane_frame(Vec3 origin, Vec3 normal) {
  Vec3 z = geometry::normalized(normal);
  geometry::PlaneAxes axes = geometry::plane_axes(z);
  Mat4 frame;
  frame.set_row(0, axes.u);
  frame.set_row(1, axes.v);
  frame.set_row(2, z);
  frame.set_row(3, origin);
  return frame;
}

// A point of the plane, given in plane coordinates (u, v), in the coordinates that `local` maps into.
VALUE plane_point(const Mat4& local, double u, double v) {
  double w = local.w();
  double k = std::fabs(w) > geometry::kEpsilon ? 1.0 / w : 0.0;
  return geometry::new_point((local.row(0) * u + local.row(1) * v + local.row(3)) * k);
}

VALUE add_square(VALUE entities, VALUE a, VALUE b, VALUE c, VALUE d) {
  return funcall(entities, host_api.ids.add_face, a, b, c, d);
}

// Cuts the instance placed in `container` by the plane through `point` with normal `normal` (both in
// the container's coordinates): everything more than kCutTolerance on the normal's side goes. The
// instance, or nil when nothing is left (then it is erased).
VALUE cut(VALUE instance, Vec3 point, Vec3 normal, VALUE container, bool recursive) {
  const HostMethodIds& ids = host_api.ids;
  funcall(instance, ids.make_unique);
  VALUE entities = instance_entities(instance);
  VALUE placement = funcall(instance, ids.transformation);
  Mat4 to_container = geometry::to_mat4(placement);
  VALUE box = funcall(instance, ids.bounds);
  if (!RTEST(rb_obj_is_kind_of(box, host_api.bounding_box)))
    raise_type_error(std::string("Expected ") + rb_class2name(host_api.bounding_box));
  Vec3 lo = geometry::to_vec3(funcall(box, ids.min));
  Vec3 hi = geometry::to_vec3(funcall(box, ids.max));

  // The plane's frame, centred on the point of the plane nearest to the box's centre, and the same frame
  // in the instance's own coordinates.
  Vec3 centre = (lo + hi) * 0.5;
  Mat4 frame = plane_frame(centre + normal * geometry::dot(point - centre, normal), normal);
  Mat4 local = geometry::inverse(to_container) * frame;
  Vec3 local_point = local.row(3);
  if (std::fabs(local.w()) > geometry::kEpsilon) local_point = local_point / local.w();
  // Not the frame's z axis carried back like a direction: under a non-uniform scale or a shear that is
  // no longer perpendicular to the plane.
  Vec3 local_normal = geometry::normalized(geometry::local_plane_normal(to_container, local_point, normal));

  // The cutting tool: a square twice the size of the one laid into the instance on the plane. The inner
  // square closes the cut with a face; its own edges are erased again after the intersection.
  VALUE tool = funcall(container, ids.add_group);
  VALUE tool_entities = funcall(tool, ids.entities);
  funcall(tool, ids.move_bang, geometry::new_transformation(frame));
  double h = std::max(geometry::length(hi - lo), 1.0);
  VALUE inner = add_square(entities, plane_point(local, -h, -h), plane_point(local, h, -h),
                           plane_point(local, h, h), plane_point(local, -h, h));
  add_square(tool_entities, geometry::new_point({-2 * h, -2 * h, 0}), geometry::new_point({2 * h, -2 * h, 0}),
             geometry::new_point({2 * h, 2 * h, 0}), geometry::new_point({-2 * h, 2 * h, 0}));
  VALUE inner_edges = NIL_P(inner) ? new_array() : funcall(inner, ids.edges);
  funcall(entities, ids.intersect_with, Qfalse, placement, entities, placement, Qtrue, tool);
  std::uint32_t inner_count = count_of(inner_edges, ids.length);
  for (std::uint32_t i = 0; i < inner_count; ++i)
    erase_if_valid(funcall(inner_edges, ids.at, from_u32(i)));
  erase_if_valid(tool);

  // Erasing an edge takes the faces it bounds with it.
  VALUE edges = members_of(entities, host_api.edge);
  for (long i = 0; i < RARRAY_LEN(edges); ++i) {
    VALUE edge = rb_ary_entry(edges, i);
    if (!RTEST(funcall(edge, ids.valid_p))) continue;
    Vec3 a = geometry::to_vec3(funcall(funcall(edge, ids.start), ids.position));
    Vec3 b = geometry::to_vec3(funcall(funcall(edge, ids.end), ids.position));
    if (geometry::dot(a - local_point, local_normal) > kCutTolerance ||
        geometry::dot(b - local_point, local_normal) > kCutTolerance)
      funcall(edge, ids.erase_bang);
  }

  if (recursive) {
    VALUE nested = new_array();
    std::uint32_t count = count_of(entities, ids.length);
    for (std::uint32_t i = 0; i < count; ++i) {
      VALUE entity = funcall(entities, ids.at, from_u32(i));
      if (is_instance(entity) && (!rb_block_given_p() || block_accepts(entity))) push(nested, entity);
    }
    for (long i = 0; i < RARRAY_LEN(nested); ++i) {
      VALUE entity = rb_ary_entry(nested, i);
      if (RTEST(funcall(entity, ids.valid_p))) cut(entity, local_point, local_normal, entities, true);
    }
    RB_GC_GUARD(nested);
  }

  if (to_i64(funcall(entities, ids.count)) != 0) return instance;
  funcall(instance, ids.erase_bang);
  RB_GC_GUARD(edges);
  RB_GC_GUARD(inner_edges);
  RB_GC_GUARD(tool_entities);
  RB_GC_GUARD(placement);
  return Qnil;
}

}  // namespace

// split(group, point, normal, entities, transformation = group's own, recursive = true) { |nested| cut? }
VALUE split(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 4, 6);
  const HostMethodIds& ids = host_api.ids;
  VALUE group = argv[0];
  VALUE container = argv[3];
  VALUE transformation = argc > 4 && !NIL_P(argv[4]) ? argv[4] : funcall(group, ids.transformation);
  bool recursive = argc < 6 || RTEST(argv[5]);
  Vec3 point = geometry::to_vec3(argv[1]);
  Vec3 normal = geometry::to_vec3(argv[2]);

  VALUE definition = definition_of(group);
  VALUE below = funcall(container, ids.add_instance, definition, transformation);
  VALUE above = funcall(container, ids.add_instance, definition, transformation);
  carry_display_properties(group, below);
  carry_display_properties(group, above);
  VALUE kept_below = cut(below, point, normal, container, recursive);
  VALUE kept_above = cut(above, point, -normal, container, recursive);
  return protect([&]() { return rb_assoc_new(kept_below, kept_above); });
}

}  // namespace orven::group::methods
