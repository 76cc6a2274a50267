// Ray tests that pass through geometry: the host's model raytest, cast again from each hit's point in the
// same direction, with the hits filtered by the containers and entities on their paths or by the
// transparency of the faces they meet.
#include <cmath>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "geometry/geometry_module.hpp"
#include "geometry/host_geometry.hpp"

namespace orven::geometry::methods {

namespace {

// Materials at least this opaque stop a ray.
constexpr double kOpaqueAlpha = 0.9995;

// The host is asked to see hidden geometry unless the optional last argument is exactly true.
VALUE ray_flag(int argc, const VALUE* argv, int flag_index) {
  return argc > flag_index && argv[flag_index] == Qtrue ? Qfalse : Qtrue;
}

// Entries 0 and 1 of a hit: its point and its path, outermost container first, the entity hit last.
VALUE hit_point(VALUE hit) {
  return funcall(hit, host_api.ids.aref, INT2FIX(0));
}

VALUE hit_path(VALUE hit) {
  VALUE path = funcall(hit, host_api.ids.aref, INT2FIX(1));
  return protect([&]() { return rb_convert_type(path, T_ARRAY, "Array", "to_ary"); });
}

// The entities of an `entities` argument, compared by identity. A Ruby Hash keeps them, so the collector
// sees them (and updates them if it moves them).
// Lives on its method's stack, whose scan by the collector pins members_.
class EntitySet {
 public:
  explicit EntitySet(VALUE entities) {
    if (!RB_TYPE_P(entities, T_ARRAY)) raise_type_error("Expected an array for the 'entities' parameter!");
    static const ID compare_by_identity = rb_intern("compare_by_identity");
    members_ = protect([&]() {
      VALUE members = rb_hash_new();
      rb_funcallv(members, compare_by_identity, 0, nullptr);
      for (long i = 0; i < RARRAY_LEN(entities); ++i)
        rb_hash_aset(members, rb_ary_entry(entities, i), Qtrue);
      return members;
    });
  }

  // True when an entry of the hit's path is a member.
  bool on_path(VALUE hit) const {
    VALUE path = hit_path(hit);
    for (long i = 0; i < RARRAY_LEN(path); ++i) {
      VALUE entry = rb_ary_entry(path, i);
      if (RTEST(protect([&]() { return rb_hash_lookup2(members_, entry, Qfalse); }))) return true;
    }
    return false;
  }

 private:
  VALUE members_ = Qnil;
};

VALUE new_array() {
  return protect([]() { return rb_ary_new(); });
}

void append(VALUE array, VALUE hit) {
  protect([&]() { return rb_ary_push(array, hit); });
}

// The casting loop: the first cast from the given point, each further one from the point of the hit
// before it. Several hits may share a point (coincident faces, a face and its edge), but a host that
// answers a cast from a hit's point with a hit already seen there, the same point with the same path,
// would keep the loop from ever advancing: such a hit ends the ray. A Ray lives on its method's stack,
// whose scan by the collector pins the Ruby objects it holds.
class Ray {
 public:
  Ray(VALUE point, VALUE direction, VALUE flag)
      : model_(funcall(host_api.sketchup, host_api.ids.active_model)),
        start_(point),
        direction_(direction),
        flag_(flag) {}

  // The next hit along the ray, or nil when there is none.
  VALUE next() {
    VALUE hit = funcall(model_, host_api.ids.raytest, start_, direction_, flag_);
    if (NIL_P(hit)) return Qnil;
    VALUE point = hit_point(hit);
    VALUE path = funcall(hit, host_api.ids.aref, INT2FIX(1));
    Vec3 position = to_vec3(point);
    if (from_hit_ && same_position(position, previous_)) {
      if (seen_here(path)) return Qnil;
    } else {
      paths_here_ = new_array();
    }
    append(paths_here_, path);
    from_hit_ = true;
    previous_ = position;
    start_ = point;
    return hit;
  }

 private:
  static bool same_position(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return std::fabs(d.x) < kEpsilon && std::fabs(d.y) < kEpsilon && std::fabs(d.z) < kEpsilon;
  }

  // True when a hit at the current point already had this path.
  bool seen_here(VALUE path) const {
    for (long i = 0; i < RARRAY_LEN(paths_here_); ++i) {
      VALUE seen = rb_ary_entry(paths_here_, i);
      if (RTEST(protect([&]() { return rb_equal(seen, path); }))) return true;
    }
    return false;
  }

  VALUE model_;
  VALUE start_;
  VALUE direction_;
  VALUE flag_;
  bool from_hit_ = false;
  Vec3 previous_;
  // The paths of the hits at previous_.
  VALUE paths_here_ = Qnil;
};

// The first hit whose path has a member of the set (wanted) or has none (not wanted).
VALUE first_hit(int argc, const VALUE* argv, bool wanted) {
  check_argc(argc, 3, 4);
  VALUE flag = ray_flag(argc, argv, 3);
  EntitySet set(argv[0]);
  Ray ray(argv[1], argv[2], flag);
  for (VALUE hit = ray.next(); !NIL_P(hit); hit = ray.next()) {
    if (set.on_path(hit) == wanted) return hit;
  }
  return Qnil;
}

// Every hit whose path has a member of the set (wanted) or has none (not wanted).
VALUE every_hit(int argc, const VALUE* argv, bool wanted) {
  check_argc(argc, 3, 4);
  VALUE flag = ray_flag(argc, argv, 3);
  EntitySet set(argv[0]);
  Ray ray(argv[1], argv[2], flag);
  VALUE hits = new_array();
  for (VALUE hit = ray.next(); !NIL_P(hit); hit = ray.next()) {
    if (set.on_path(hit) == wanted) append(hits, hit);
  }
  return hits;
}

// The face's normal carried out of its containers into model space, and the material of its innermost
// painted container (nil when none is painted).
struct FaceSurroundings {
  Vec3 normal;
  VALUE container_material = Qnil;
};

FaceSurroundings surroundings(VALUE face, VALUE path) {
  const HostMethodIds& ids = host_api.ids;
  FaceSurroundings s;
  s.normal = to_vec3(funcall(face, ids.normal));
  for (long k = RARRAY_LEN(path) - 2; k >= 0; --k) {
    VALUE container = rb_ary_entry(path, k);
    s.normal = carried_normal(to_mat4(funcall(container, ids.transformation)), s.normal);
    if (NIL_P(s.container_material)) s.container_material = funcall(container, ids.material);
  }
  return s;
}

// True when the ray passes through the face of this hit: the material on the side it meets (or, for an
// unpainted side, the innermost painted container's) is less than opaque.
bool transparent(VALUE hit, Vec3 direction) {
  const HostMethodIds& ids = host_api.ids;
  VALUE path = hit_path(hit);
  long length = RARRAY_LEN(path);
  VALUE face = length > 0 ? rb_ary_entry(path, length - 1) : Qnil;
  if (!RTEST(rb_obj_is_kind_of(face, host_api.face))) return false;

  FaceSurroundings s = surroundings(face, path);
  bool front = dot(s.normal, direction) < 0.0;
  VALUE material = funcall(face, front ? ids.material : ids.back_material);
  if (NIL_P(material)) material = s.container_material;
  if (NIL_P(material)) return false;
  return !(to_f(funcall(material, ids.alpha)) > kOpaqueAlpha);
}

}  // namespace

VALUE raytest1(int argc, const VALUE* argv, VALUE) {
  return first_hit(argc, argv, true);
}

VALUE raytest2(int argc, const VALUE* argv, VALUE) {
  return first_hit(argc, argv, false);
}

VALUE deepray2(int argc, const VALUE* argv, VALUE) {
  return every_hit(argc, argv, true);
}

VALUE deepray3(int argc, const VALUE* argv, VALUE) {
  return every_hit(argc, argv, false);
}

VALUE deepray1(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 2, 3);
  VALUE flag = ray_flag(argc, argv, 2);
  Ray ray(argv[0], argv[1], flag);
  VALUE hits = new_array();
  for (VALUE hit = ray.next(); !NIL_P(hit); hit = ray.next())
    append(hits, hit);
  return hits;
}

VALUE raytest3(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 2, 3);
  VALUE flag = ray_flag(argc, argv, 2);
  Ray ray(argv[0], argv[1], flag);
  Vec3 direction = to_vec3(argv[1]);
  for (VALUE hit = ray.next(); !NIL_P(hit); hit = ray.next()) {
    if (!transparent(hit, direction)) return hit;
  }
  return Qnil;
}

}  // namespace orven::geometry::methods
