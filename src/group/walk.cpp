#include "group/walk.hpp"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "geometry/host_geometry.hpp"
#include "geometry/mat4.hpp"

namespace orven::group {

namespace {

// Everything from here to LevelFaces runs inside the `protect` that covers a run of entities: plain
// values and interpreter calls only, raising directly.

VALUE call(VALUE receiver, ID method) {
  return rb_funcallv(receiver, method, 0, nullptr);
}

VALUE call(VALUE receiver, ID method, VALUE argument) {
  return rb_funcallv(receiver, method, 1, &argument);
}

// A fresh point or mesh from the host, transformed in place when there is a transformation.
VALUE transformed(VALUE value, VALUE transformation) {
  return NIL_P(transformation) ? value : call(value, host_api.ids.transform_bang, transformation);
}

// An Array of the interpreter's own class, which no script method can answer for: its length and elements
// are read directly.
bool plain_array(VALUE value) {
  return RB_TYPE_P(value, T_ARRAY) && RBASIC_CLASS(value) == rb_cArray;
}

// The members of a host collection in index order: an Array's read directly, any other collection's
// through its `length`, read once and bounded, and `at`.
class Members {
 public:
  Members() = default;
  explicit Members(VALUE collection)
      : collection_(collection),
        direct_(plain_array(collection)),
        count_(direct_ ? static_cast<std::uint64_t>(RARRAY_LEN(collection))
                       : raw::count_of(collection, host_api.ids.length)) {}

  std::uint64_t size() const { return count_; }
  // nil past the end of an Array that a host call shortened meanwhile.
  VALUE operator[](std::uint64_t i) const {
    if (direct_) return rb_ary_entry(collection_, static_cast<long>(i));
    return call(collection_, host_api.ids.at, ULL2NUM(i));
  }

 private:
  VALUE collection_ = Qnil;  // held by the caller's frame
  bool direct_ = false;
  std::uint64_t count_ = 0;
};

// What a level's members are read from: the host's own entities hand them all over in one call (to_a,
// through the collection's own `each`, which the host makes far cheaper than reading by index); any other
// collection is read by index.
VALUE members_of(VALUE entities) {
  if (!RTEST(rb_obj_is_kind_of(entities, host_api.entities))) return entities;
  return rb_convert_type(call(entities, host_api.ids.to_a), T_ARRAY, "Array", "to_ary");
}

// Calls `fn` with each of the face's vertex positions, transformed, in `vertices` order, and their count.
template <typename F>
void each_face_position(VALUE face, VALUE transformation, F&& fn) {
  const HostMethodIds& ids = host_api.ids;
  VALUE vertices = call(face, ids.vertices);
  Members members(vertices);
  for (std::uint64_t k = 0; k < members.size(); ++k)
    fn(transformed(call(members[k], ids.position), transformation), members.size());
  RB_GC_GUARD(vertices);
}

// Calls `fn` with the point list of each polygon of the mesh (1-based), reversed in place when mirrored.
template <typename F>
void each_polygon(VALUE mesh, bool mirrored, F&& fn) {
  const HostMethodIds& ids = host_api.ids;
  std::uint32_t count = raw::count_of(mesh, ids.count_polygons);
  for (std::uint32_t j = 1; j <= count; ++j) {
    VALUE points = call(mesh, ids.polygon_points_at, UINT2NUM(j));
    if (mirrored) points = rb_ary_reverse(rb_convert_type(points, T_ARRAY, "Array", "to_ary"));
    fn(points);
  }
  RB_GC_GUARD(mesh);
}

VALUE face_mesh(VALUE face, VALUE transformation) {
  return transformed(call(face, host_api.ids.mesh), transformation);
}

geometry::Vec3 corner(VALUE points, int index) {
  VALUE point =
      plain_array(points) ? rb_ary_entry(points, index) : call(points, host_api.ids.aref, INT2FIX(index));
  return geometry::read_vec3(point);
}

// The faces of one level for the connected-meshes collector, in the order met, each pending until its
// connected set has been emitted. The set is native and keyed by identity, so that neither filling nor
// searching it runs Ruby code (no Face#hash, no Hash method a script may have redefined, no Hash a
// script may have frozen). While the level runs, a hidden Ruby object marks the faces: that keeps them
// alive and pins them, so compaction cannot move a key of the set. Leaving the level, on any way out,
// only detaches that object, with no interpreter call; the collector frees it later. Searching and
// finishing allocate nothing and throw nothing, so they may run inside a `protect` body.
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
  std::unordered_map<VALUE, bool> pending_;  // face -> still pending; the same faces as order_
  std::size_t next_ = 0;
  VALUE holder_ = Qnil;
};

}  // namespace

bool emits_polygons(Collector collector) {
  return collector == Collector::face_triangles || collector == Collector::face_mesh ||
         collector == Collector::connected_meshes;
}

VALUE transformation_or_nil(VALUE value) {
  if (NIL_P(value) || RTEST(rb_obj_is_kind_of(value, host_api.transformation))) return value;
  return geometry::new_transformation(geometry::to_mat4(value));
}

bool is_mirroring(VALUE transformation) {
  return !NIL_P(transformation) && geometry::reverses_orientation(geometry::to_mat4(transformation));
}

namespace {

// The role of whatever `is_a(klass)` tells about: an entity or a class.
template <typename IsA>
Walk::Role role(Collector collector, IsA is_a) {
  bool target = false;
  switch (collector) {
    case Collector::edge_bounds:
    case Collector::edge_segments:
    case Collector::edge_points:
      target = is_a(host_api.edge);
      break;
    case Collector::construction_points:
      target = is_a(host_api.construction_point) || is_a(host_api.construction_line);
      break;
    default:
      target = is_a(host_api.face);
      break;
  }
  if (target) return Walk::Role::target;
  return is_a(host_api.group) || is_a(host_api.component_instance) ? Walk::Role::container
                                                                   : Walk::Role::other;
}

}  // namespace

Walk::Walk(Collector collector, VALUE output)
    : collector_(collector), output_(output), with_block_(rb_block_given_p() != 0) {
  const VALUE classes[] = {host_api.face,
                           host_api.edge,
                           host_api.group,
                           host_api.component_instance,
                           host_api.construction_point,
                           host_api.construction_line};
  for (std::size_t i = 0; i < known_.size(); ++i) {
    VALUE klass = classes[i];
    known_[i] = {
        klass, role(collector, [klass](VALUE other) { return rb_class_inherited_p(klass, other) == Qtrue; })};
  }
}

Walk::Role Walk::role_of(VALUE entity) const {
  // The class an object was made of, unless it has a singleton class: the host's entities are met by the
  // thousand, so they are recognised by that class before any test of kinds.
  if (!RB_SPECIAL_CONST_P(entity)) {
    VALUE klass = RBASIC_CLASS(entity);
    for (const KnownClass& known : known_)
      if (known.klass == klass) return known.role;
  }
  return role(collector_, [entity](VALUE klass) { return RTEST(rb_obj_is_kind_of(entity, klass)); });
}

void Walk::run(VALUE container, bool recursive, VALUE transformation, bool mirrored) {
  const HostMethodIds& ids = host_api.ids;
  if (RTEST(rb_obj_is_kind_of(container, host_api.component_instance)))
    container = funcall(container, ids.definition);
  // A container met again on the way down would be walked forever.
  if (std::find(path_.begin(), path_.end(), container) != path_.end())
    raise_argument_error("A group or component holds itself among its nested entities!");
  path_.push_back(container);
  VALUE entities = funcall(container, ids.entities);
  VALUE listed = Qnil;
  Members members = protect([&]() { return Members(listed = members_of(entities)); });
  VALUE level_points = Qnil;
  if (collector_ == Collector::face_points_per_container)
    level_points = protect([]() { return rb_ary_new(); });
  LevelFaces level_faces(collector_ == Collector::connected_meshes);

  // One protection covers the run of entities up to the next one that needs native work: a nested
  // container to enter, or a face for the level's set.
  std::uint64_t next = 0;
  while (next < members.size()) {
    VALUE stop = Qnil;
    VALUE nested_transformation = Qnil;
    bool enter = false;
    protect([&]() {
      while (next < members.size()) {
        VALUE entity = members[next++];
        Role found = role_of(entity);
        if (found == Role::target) {
          if (collector_ == Collector::connected_meshes) {
            stop = entity;
            return;
          }
          visit(entity, transformation, mirrored, level_points);
        } else if (found == Role::container && recursive && (!with_block_ || RTEST(rb_yield(entity)))) {
          stop = entity;
          enter = true;
          VALUE placed = call(entity, ids.transformation);
          nested_transformation = NIL_P(transformation) ? placed : call(transformation, ids.mul, placed);
          return;
        }
      }
    });
    if (enter) {
      // Computed afresh from the accumulated transformation: two mirrorings cancel out.
      run(stop, true, nested_transformation,
          emits_polygons(collector_) && is_mirroring(nested_transformation));
    } else if (!NIL_P(stop)) {
      level_faces.add(stop);
    }
    RB_GC_GUARD(stop);
    RB_GC_GUARD(nested_transformation);
  }

  if (collector_ == Collector::face_points_per_container)
    protect([&]() { return rb_ary_push(output_, level_points); });
  if (collector_ == Collector::connected_meshes) {
    VALUE output = output_;
    for (VALUE face = level_faces.next_pending(); !NIL_P(face); face = level_faces.next_pending()) {
      protect([&]() {
        VALUE mesh = rb_class_new_instance(0, nullptr, host_api.polygon_mesh);
        VALUE connected = call(face, ids.all_connected);
        Members members_connected(connected);
        for (std::uint64_t k = 0; k < members_connected.size(); ++k) {
          VALUE member = members_connected[k];
          if (!level_faces.pending(member)) continue;
          each_polygon(call(member, ids.mesh), mirrored,
                       [&](VALUE points) { call(mesh, ids.add_polygon, points); });
          level_faces.finish(member);
        }
        // A host whose all_connected left out the face itself must not keep the loop going.
        level_faces.finish(face);
        rb_ary_push(output, transformed(mesh, transformation));
        RB_GC_GUARD(connected);
      });
    }
  }
  path_.pop_back();
  RB_GC_GUARD(container);
  RB_GC_GUARD(entities);
  RB_GC_GUARD(listed);
  RB_GC_GUARD(level_points);
}

void Walk::visit(VALUE entity, VALUE transformation, bool mirrored, VALUE level_points) {
  const HostMethodIds& ids = host_api.ids;
  VALUE output = output_;
  auto push_to = [](VALUE array) { return [array](VALUE p, std::uint64_t) { rb_ary_push(array, p); }; };
  switch (collector_) {
    case Collector::edge_bounds:
    case Collector::edge_segments:
    case Collector::edge_points: {
      VALUE a = transformed(call(call(entity, ids.start), ids.position), transformation);
      VALUE b = transformed(call(call(entity, ids.end), ids.position), transformation);
      if (collector_ == Collector::edge_bounds) {
        call(output, ids.add, a);
        call(output, ids.add, b);
      } else if (collector_ == Collector::edge_segments) {
        rb_ary_push(output, rb_assoc_new(a, b));
      } else {
        rb_ary_push(output, a);
        rb_ary_push(output, b);
      }
      break;
    }
    case Collector::face_bounds:
      each_face_position(entity, transformation, [&](VALUE p, std::uint64_t) { call(output, ids.add, p); });
      break;
    case Collector::face_points:
      each_face_position(entity, transformation, push_to(output));
      break;
    case Collector::face_points_per_container:
      each_face_position(entity, transformation, push_to(level_points));
      break;
    case Collector::face_loops: {
      VALUE loop = Qnil;
      each_face_position(entity, transformation, [&](VALUE p, std::uint64_t n) {
        if (NIL_P(loop)) loop = rb_ary_new_capa(static_cast<long>(n));
        rb_ary_push(loop, p);
      });
      rb_ary_push(output, NIL_P(loop) ? rb_ary_new() : loop);
      break;
    }
    case Collector::construction_points:
      if (RTEST(rb_obj_is_kind_of(entity, host_api.construction_point))) {
        rb_ary_push(output, transformed(call(entity, ids.position), transformation));
      } else {
        // A construction line's ends are points already; a line without ends has nil there.
        for (ID which : {ids.start, ids.end}) {
          VALUE point = call(entity, which);
          if (!NIL_P(point)) rb_ary_push(output, transformed(point, transformation));
        }
      }
      break;
    case Collector::face_triangles:
      each_polygon(face_mesh(entity, transformation), mirrored,
                   [&](VALUE points) { rb_ary_push(output, points); });
      break;
    case Collector::face_mesh:
      each_polygon(face_mesh(entity, transformation), mirrored,
                   [&](VALUE points) { call(output, ids.add_polygon, points); });
      break;
    case Collector::area_moments: {
      AreaMoments& moments = moments_;
      each_polygon(face_mesh(entity, transformation), false, [&](VALUE points) {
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
