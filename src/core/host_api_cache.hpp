// The host's Ruby classes, its major version, the point-classification values and the method
// identifiers the library calls: looked up once at load time, read-only afterwards.
#pragma once

#include <cstdint>

#include "core/ruby.hpp"

namespace orven {

// Method identifiers, in the order they are interned: (member, Ruby name).
#define ORVEN_HOST_METHOD_IDS(X)                                                                              \
  X(to_a, "to_a") X(to_i, "to_i") X(to_f, "to_f") X(to_s, "to_s") X(puts, "puts") X(inspect, "inspect")      \
  X(backtrace, "backtrace") X(key, "key") X(keys, "keys") X(index, "index") X(message, "message")            \
  X(x, "x") X(y, "y") X(z, "z") X(xaxis, "xaxis") X(yaxis, "yaxis") X(zaxis, "zaxis") X(red, "red")          \
  X(green, "green") X(blue, "blue") X(alpha, "alpha") X(camera, "camera") X(aspect_ratio, "aspect_ratio")    \
  X(set_aspect_ratio, "aspect_ratio=") X(focal_length, "focal_length") X(set_focal_length, "focal_length=")   \
  X(fov, "fov") X(set_fov, "fov=") X(image_width, "image_width") X(set_image_width, "image_width=")          \
  X(eye, "eye") X(direction, "direction") X(up, "up") X(height, "height") X(set_height, "height=")           \
  X(set_perspective, "perspective=") X(perspective_p, "perspective?") X(bounds, "bounds") X(add, "add")      \
  X(center, "center") X(vpwidth, "vpwidth") X(pickray, "pickray") X(length, "length") X(size, "size")        \
  X(at, "at") X(entityID, "entityID") X(start, "start") X(end, "end") X(position, "position")                \
  X(mesh, "mesh") X(polygon_points_at, "polygon_points_at") X(count_polygons, "count_polygons")              \
  X(count_points, "count_points") X(add_point, "add_point") X(points, "points") X(point_at, "point_at")      \
  X(raytest, "raytest") X(normal, "normal") X(name, "name") X(set_name, "name=") X(layer, "layer")           \
  X(set_layer, "layer=") X(material, "material") X(set_material, "material=")                              \
  X(back_material, "back_material") X(transformation, "transformation") X(move_bang, "move!")               \
  X(casts_shadows_p, "casts_shadows?") X(set_casts_shadows, "casts_shadows=")                               \
  X(receives_shadows_p, "receives_shadows?") X(set_receives_shadows, "receives_shadows=")                   \
  X(visible_p, "visible?") X(set_visible, "visible=") X(erase_bang, "erase!") X(active_model, "active_model") \
  X(active_view, "active_view") X(is_64bit_p, "is_64bit?") X(version, "version") X(entities, "entities")    \
  X(active_entities, "active_entities") X(instances, "instances") X(definitions, "definitions")             \
  X(materials, "materials") X(layers, "layers") X(styles, "styles") X(pages, "pages")                       \
  X(definition, "definition") X(parent, "parent") X(model, "model") X(group_p, "group?")                   \
  X(valid_p, "valid?") X(vertices, "vertices") X(transform_bang, "transform!") X(add_polygon, "add_polygon") \
  X(all_connected, "all_connected") X(add_instance, "add_instance") X(add_group, "add_group")               \
  X(add_face, "add_face") X(close_active, "close_active") X(has_leader_p, "has_leader?")                    \
  X(explode, "explode") X(add_note, "add_note") X(set_text, "set_text") X(classify_point, "classify_point") \
  X(min, "min") X(max, "max") X(make_unique, "make_unique") X(count, "count") X(edges, "edges")             \
  X(intersect_with, "intersect_with") X(aref, "[]") X(mul, "*") X(plus, "+")

struct HostMethodIds {
#define ORVEN_DECLARE_ID(member, name) ID member;
  ORVEN_HOST_METHOD_IDS(ORVEN_DECLARE_ID)
#undef ORVEN_DECLARE_ID
};

// Every Ruby object here is pinned: registered with rb_gc_register_mark_object when the cache is filled.
struct HostApiCache {
  // Host classes and modules (held ones only).
  VALUE sketchup;
  VALUE color;
  VALUE group;
  VALUE entities;
  VALUE component_instance;
  VALUE camera;
  VALUE text;
  VALUE face;
  VALUE edge;
  VALUE construction_point;
  VALUE construction_line;
  VALUE language_handler;
  VALUE geom;
  VALUE point3d;
  VALUE vector3d;
  VALUE transformation;
  VALUE bounding_box;
  VALUE polygon_mesh;

  int major_version;

  // What a face's classify_point answers.
  VALUE point_inside;
  VALUE point_on_vertex;
  VALUE point_on_edge;
  VALUE point_on_face;

  HostMethodIds ids;
};

// The one instance; filled by fill_host_api_cache, read-only afterwards.
extern HostApiCache host_api;

// Fills host_api from the host's Ruby interface. A missing class or constant raises NameError (as a
// RubyJump).
void fill_host_api_cache();

// The count that `collection.method` answers (an Entities' length, a mesh's count_polygons, ...). An
// answer that is not an Integer raises TypeError, one outside 0..4294967295 RangeError: a collection
// that reports -1 must not be read as four billion members.
std::uint32_t count_of(VALUE collection, ID method);

namespace raw {
// count_of for a `protect` body that reads many counts (see bridge.hpp): it raises directly.
std::uint32_t count_of(VALUE collection, ID method);
}  // namespace raw

}  // namespace orven
