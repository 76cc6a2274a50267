#include "group/walk.hpp"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "geometry/host_geometry.hpp"
#include "geometry/mat4.hpp"
#include "group/instances.hpp"

namespace orven::group {

namespace {

bool kind_of(VALUE value, VALUE klass) {
  return RTEST(rb_obj_is_kind_of(value, klass));
}

void push(VALUE array, VALUE value) {
  protect([&]() { return rb_ary_push(array, value); });
}

VALUE new_array() {
  return protect([]() { return rb_ary_new(); });
}

// The helpers below run inside one `protect` per entity: interpreter calls only, raising directly.

// A fresh point or mesh from the host, transformed in place when there is a transformation.
VALUE transformed(VALUE value, VALUE transformation) {
  if (!NIL_P(transformation)) rb_funcallv(value, host_api.ids.transform_bang, 1, &transformation);
  return value;
}

VALUE call(VALUE receiver, ID method) {
  return rb_funcallv(receiver, method, 0, nullptr);
}

VALUE end_position(VALUE edge, ID which, VALUE transformation) {
  return transformed(call(call(edge, which), host_api.ids.position), transformation);
}

// Calls `fn` with each of the face's vertex positions, transformed, in `vertices` order, and their count,
// which is read once and checked before any position is.
template <typename F>
void each_face_position(VALUE face, VALUE transformation, F&& fn) {
  const HostMethodIds& ids = host_api.ids;
  VALUE vertices = funcall(face, ids.vertices);
  std::uint32_t n = count_of(vertices, ids.length);
  protect([&]() {
    for (std::uint32_t k = 0; k < n; ++k) {
      VALUE index = UINT2NUM(k);
      fn(transformed(call(rb_funcallv(vertices, ids.at, 1, &index), ids.position), transformation), n);
    }
  });
  RB_GC_GUARD(vertices);
}

// Calls `fn` with the point list of each polygon of the mesh (1-based), reversed in place when mirrored.
template <typename F>
void each_polygon(VALUE mesh, bool mirrored, F&& fn) {
  const HostMethodIds& ids = host_api.ids;
  std::uint32_t count = count_of(mesh, ids.count_polygons);
  protect([&]() {
    for (std::uint32_t j = 1; j <= count; ++j) {
      VALUE index = UINT2NUM(j);
      VALUE points = rb_funcallv(mesh, ids.polygon_points_at, 1, &index);
      if (mirrored) points = rb_ary_reverse(rb_convert_type(points, T_ARRAY, "Array", "to_ary"));
      fn(points);
    }
  });
  RB_GC_GUARD(mesh);
}

geometry::Vec3 corner(VALUE points, int index) {
  VALUE at = INT2FIX(index);
  return geometry::read_vec3(rb_funcallv(points, host_api.ids.aref, 1, &at));
}

// The faces of one level for the connected-meshes collector, in the order met, each pending until its
// connected set has been emitted. The set is native and keyed by identity, so that neither filling nor
// searching it runs Ruby code (no Face#hash, no Hash method a script may have redefined, no Hash a
// script may have frozen). While the level runs, a hidden Ruby object marks the faces: that keeps them
// alive and pins them, so compaction cannot move a key of the set. Leaving the level, on any way out,
// only detaches that object, with no interpreter call; the collector frees it later.
class LevelFaces {
 public:
  explicit LevelFaces(bool used) {
    if (used) holder_ = protect([this]() { return rb_data_typed_object_wrap(0, this, &holder_type()); });
  }
  ~LevelFaces() {
    if (!NIL_P(holder_)) DATA_PTR(holder_) = nullptr;
  }
  LevelFaces(const LevelFaces&) = delete;
  LevelFaces& operator=(const LevelFaces&) = delete;

  void add(VALUE face) {
    if (pending_.emplace(face, true).second) order_.push_back(face);
  }
  bool pending(VALUE face) const {
    auto found = pending_.find(face);
    return found != pending_.end() && found->second;
  }
  void finish(VALUE face) {
    auto found = pending_.find(face);
    if (found != pending_.end()) found->second = false;
  }
  // The first pending face, or nil.
  VALUE next_pending() {
    for (; next_ < order_.size(); ++next_) {
      if (pending(order_[next_])) return order_[next_];
    }
    return Qnil;
  }

 private:
  static void mark(void* data) {
    if (data == nullptr) return;
    for (VALUE face : static_cast<const LevelFaces*>(data)->order_)
      rb_gc_mark(face);
  }
  static const rb_data_type_t& holder_type() {
    static const rb_data_type_t type = [] {
      rb_data_type_t t{};
      t.wrap_struct_name = "ORVEN level faces";
      t.function.dmark = &LevelFaces::mark;
      return t;
    }();
    return type;
  }

  // Pinned by mark (rb_gc_mark), the mark function of holder_, which the frame that owns this object
  // holds on the stack: a face never moves while it is a key here.
  std::vector<VALUE> order_;
  std::unordered_map<VALUE, bool> pending_;  // face -> still pending
  std::size_t next_ = 0;
  VALUE holder_ = Qnil;
};

}  // namespace

bool emits_polygons(Collector collector) {
  return collector == Collector::face_triangles || collector == Collector::face_mesh ||
         collector == Collector::connected_meshes;
}

VALUE transformation_or_nil(VALUE value) {
  if (NIL_P(value) || kind_of(value, host_api.transformation)) return value;
  return geometry::new_transformation(geometry::to_mat4(value));
}

bool is_mirroring(VALUE transformation) {
  return !NIL_P(transformation) && geometry::reverses_orientation(geometry::to_mat4(transformation));
}

Walk::Walk(Collector collector, VALUE output)
    : collector_(collector), output_(output), with_block_(rb_block_given_p() != 0) {}

bool Walk::enters(VALUE entity) const {
  if (!with_block_) return true;
  return block_accepts(entity);
}

void Walk::run(VALUE container, bool recursive, VALUE transformation, bool mirrored) {
  const HostMethodIds& ids = host_api.ids;
  if (kind_of(container, host_api.component_instance)) container = funcall(container, ids.definition);
  // A container met again on the way down would be walked forever.
  if (std::find(path_.begin(), path_.end(), container) != path_.end())
    raise_argument_error("A group or component holds itself among its nested entities!");
  path_.push_back(container);
  VALUE entities = funcall(container, ids.entities);
  std::uint32_t count = count_of(entities, ids.length);
  VALUE level_points = collector_ == Collector::face_points_per_container ? new_array() : Qnil;
  LevelFaces level_faces(collector_ == Collector::connected_meshes);

  for (std::uint32_t i = 0; i < count; ++i) {
    VALUE entity = funcall(entities, ids.at, from_u32(i));
    bool target = false;
    switch (collector_) {
      case Collector::edge_bounds:
      case Collector::edge_segments:
      case Collector::edge_points:
        target = kind_of(entity, host_api.edge);
        break;
      case Collector::construction_points:
        target = kind_of(entity, host_api.construction_point) || kind_of(entity, host_api.construction_line);
        break;
      default:
        target = kind_of(entity, host_api.face);
        break;
    }
    if (target) {
      if (collector_ == Collector::connected_meshes) {
        level_faces.add(entity);
      } else {
        visit(entity, transformation, mirrored, level_points);
      }
      continue;
    }
    if (!recursive || !is_instance(entity) || !enters(entity)) continue;
    VALUE nested = funcall(entity, ids.transformation);
    if (!NIL_P(transformation)) nested = funcall(transformation, ids.mul, nested);
    // Computed afresh from the accumulated transformation: two mirrorings cancel out.
    run(entity, true, nested, emits_polygons(collector_) && is_mirroring(nested));
  }

  if (collector_ == Collector::face_points_per_container) push(output_, level_points);
  if (collector_ == Collector::connected_meshes) {
    for (VALUE face = level_faces.next_pending(); !NIL_P(face); face = level_faces.next_pending()) {
      VALUE mesh = protect([]() { return rb_class_new_instance(0, nullptr, host_api.polygon_mesh); });
      VALUE connected = funcall(face, ids.all_connected);
      std::uint32_t n = count_of(connected, ids.length);
      for (std::uint32_t k = 0; k < n; ++k) {
        VALUE member = funcall(connected, ids.at, from_u32(k));
        if (!level_faces.pending(member)) continue;
        each_polygon(funcall(member, ids.mesh), mirrored,
                     [&](VALUE points) { rb_funcallv(mesh, ids.add_polygon, 1, &points); });
        level_faces.finish(member);
      }
      // A host whose all_connected left out the face itself must not keep the loop going.
      level_faces.finish(face);
      protect([&]() { return rb_ary_push(output_, transformed(mesh, transformation)); });
      RB_GC_GUARD(connected);
    }
  }
  path_.pop_back();
  RB_GC_GUARD(container);
  RB_GC_GUARD(entities);
  RB_GC_GUARD(level_points);
}

void Walk::visit(VALUE entity, VALUE transformation, bool mirrored, VALUE level_points) {
  const HostMethodIds& ids = host_api.ids;
  VALUE output = output_;
  auto push_to = [](VALUE array) { return [array](VALUE p, std::uint32_t) { rb_ary_push(array, p); }; };
  switch (collector_) {
    case Collector::edge_bounds:
    case Collector::edge_segments:
    case Collector::edge_points:
      protect([&]() {
        VALUE a = end_position(entity, ids.start, transformation);
        VALUE b = end_position(entity, ids.end, transformation);
        if (collector_ == Collector::edge_bounds) {
          rb_funcallv(output, ids.add, 1, &a);
          rb_funcallv(output, ids.add, 1, &b);
        } else if (collector_ == Collector::edge_segments) {
          rb_ary_push(output, rb_assoc_new(a, b));
        } else {
          rb_ary_push(output, a);
          rb_ary_push(output, b);
        }
      });
      break;
    case Collector::face_bounds:
      each_face_position(entity, transformation,
                         [&](VALUE p, std::uint32_t) { rb_funcallv(output, ids.add, 1, &p); });
      break;
    case Collector::face_points:
      each_face_position(entity, transformation, push_to(output));
      break;
    case Collector::face_points_per_container:
      each_face_position(entity, transformation, push_to(level_points));
      break;
    case Collector::face_loops: {
      VALUE loop = Qnil;
      each_face_position(entity, transformation, [&](VALUE p, std::uint32_t n) {
        if (NIL_P(loop)) loop = rb_ary_new_capa(static_cast<long>(n));
        rb_ary_push(loop, p);
      });
      push(output, NIL_P(loop) ? new_array() : loop);
      break;
    }
    case Collector::construction_points:
      protect([&]() {
        if (kind_of(entity, host_api.construction_point)) {
          rb_ary_push(output, transformed(call(entity, ids.position), transformation));
        } else {
          // A construction line's ends are points already; a line without ends has nil there.
          for (ID which : {ids.start, ids.end}) {
            VALUE point = call(entity, which);
            if (!NIL_P(point)) rb_ary_push(output, transformed(point, transformation));
          }
        }
      });
      break;
    case Collector::face_triangles:
      each_polygon(protect([&]() { return transformed(call(entity, ids.mesh), transformation); }), mirrored,
                   [&](VALUE points) { rb_ary_push(output, points); });
      break;
    case Collector::face_mesh:
      each_polygon(protect([&]() { return transformed(call(entity, ids.mesh), transformation); }), mirrored,
                   [&](VALUE points) { rb_funcallv(output, ids.add_polygon, 1, &points); });
      break;
    case Collector::area_moments: {
      AreaMoments& moments = moments_;
      each_polygon(protect([&]() { return transformed(call(entity, ids.mesh), transformation); }), false,
                   [&](VALUE points) {
                     geometry::Vec3 p0 = corner(points, 0);
                     geometry::Vec3 p1 = corner(points, 1);
                     geometry::Vec3 p2 = corner(points, 2);
                     double weight = geometry::length(geometry::cross(p1 - p0, p2 - p0));
                     moments.weight += weight;
                     moments.moment = moments.moment + (p0 + p1 + p2) * weight;
                   });
      break;
    }
    case Collector::connected_meshes:
      break;  // gathered per level by run
  }
}

}  // namespace orven::group
