/*
 * Fills the host cache at load time. It looks up the host's classes in table order, interns every
 * method name, reads the major version and chooses the point-classification values. It builds
 * everything in a local cache and copies it into host_api as the last step. count_of reads a
 * collection's count and rejects non-Integer and out-of-range answers, either under protect or, in
 * the raw form, by raising straight into an enclosing protect body.
 */
#include "core/host_api_cache.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "core/bridge.hpp"

namespace orven {

// Zero-filled until fill_host_api_cache completes.
HostApiCache host_api{};

namespace {

// Names the module a name is looked up in. sketchup and geom refer to modules that earlier rows of
// the table stored, so Sketchup and Geom must come before their members.
enum class Scope { object, sketchup, geom };

struct ClassLookup {
  const char* name;
  Scope scope;
  VALUE HostApiCache::*slot;  // null: only looked up, so that a host without it fails the load
};

// In lookup order. A lookup in a module sees that module's own constants, not its ancestors'.
constexpr ClassLookup kClassLookups[] = {
    {"Sketchup", Scope::object, &HostApiCache::sketchup},
    {"Color", Scope::sketchup, &HostApiCache::color},
    {"Group", Scope::sketchup, &HostApiCache::group},
    {"Entities", Scope::sketchup, &HostApiCache::entities},
    {"Entity", Scope::sketchup, nullptr},
    {"Drawingelement", Scope::sketchup, nullptr},
    {"ComponentInstance", Scope::sketchup, &HostApiCache::component_instance},
    {"ComponentDefinition", Scope::sketchup, nullptr},
    {"Model", Scope::sketchup, nullptr},
    {"Camera", Scope::sketchup, &HostApiCache::camera},
    {"Text", Scope::sketchup, &HostApiCache::text},
    {"Face", Scope::sketchup, &HostApiCache::face},
    {"Edge", Scope::sketchup, &HostApiCache::edge},
    {"ConstructionPoint", Scope::sketchup, &HostApiCache::construction_point},
    {"ConstructionLine", Scope::sketchup, &HostApiCache::construction_line},
    {"Material", Scope::sketchup, nullptr},
    {"LanguageHandler", Scope::object, &HostApiCache::language_handler},
    {"Geom", Scope::object, &HostApiCache::geom},
    {"Point3d", Scope::geom, &HostApiCache::point3d},
    {"Vector3d", Scope::geom, &HostApiCache::vector3d},
    {"Transformation", Scope::geom, &HostApiCache::transformation},
    {"BoundingBox", Scope::geom, &HostApiCache::bounding_box},
    {"PolygonMesh", Scope::geom, &HostApiCache::polygon_mesh},
};

// These are only looked up and never stored, so a host lacking any of these globals fails the load
// with NameError.
constexpr const char* kGlConstants[] = {"GL_POINTS",    "GL_LINES",          "GL_LINE_STRIP",   "GL_LINE_LOOP",
                                        "GL_TRIANGLES", "GL_TRIANGLE_STRIP", "GL_TRIANGLE_FAN", "GL_QUADS",
                                        "GL_QUAD_STRIP", "GL_POLYGON"};

// The first host version whose faces answer classify_point with the Face constants.
constexpr int kFirstVersionWithPointConstants = 9;

// rb_const_get_at searches only the scope's own constants. A missing name raises inside rb_protect
// and comes back here as a thrown RubyJump.
VALUE constant_at(VALUE scope, const char* name) {
  return protect([&]() { return rb_const_get_at(scope, rb_intern(name)); });
}

// Pins the object for the rest of the process, so the cached VALUE stays valid through garbage
// collection.
VALUE hold(VALUE value) {
  rb_gc_register_mark_object(value);
  return value;
}

}  // namespace

void fill_host_api_cache() {
  HostApiCache cache{};
  for (const ClassLookup& lookup : kClassLookups) {
    // Non-Object scopes read the local cache, whose sketchup or geom slot an earlier row has
    // already filled.
    VALUE scope = lookup.scope == Scope::object     ? rb_cObject
                  : lookup.scope == Scope::sketchup ? cache.sketchup
                                                    : cache.geom;
    VALUE found = constant_at(scope, lookup.name);
    if (lookup.slot != nullptr) cache.*lookup.slot = hold(found);
  }

// Expands to one rb_intern assignment per entry of ORVEN_HOST_METHOD_IDS.
#define ORVEN_INTERN_ID(member, name) cache.ids.member = rb_intern(name);
  ORVEN_HOST_METHOD_IDS(ORVEN_INTERN_ID)
#undef ORVEN_INTERN_ID

  cache.major_version = to_i32(funcall(funcall(cache.sketchup, cache.ids.version), cache.ids.to_i));

  // From version 9 on, the values are read from Face's constants; older hosts get the fixed
  // Integers below.
  if (cache.major_version >= kFirstVersionWithPointConstants) {
    cache.point_inside = hold(constant_at(cache.face, "PointInside"));
    cache.point_on_vertex = hold(constant_at(cache.face, "PointOnVertex"));
    cache.point_on_edge = hold(constant_at(cache.face, "PointOnEdge"));
    cache.point_on_face = hold(constant_at(cache.face, "PointOnFace"));
    // These three are checked for presence only.
    for (const char* name : {"PointUnknown", "PointOutside", "PointNotOnPlane"}) constant_at(cache.face, name);
  } else {
    cache.point_inside = INT2FIX(1);
    cache.point_on_vertex = INT2FIX(2);
    cache.point_on_edge = INT2FIX(4);
    cache.point_on_face = INT2FIX(8);
  }

  for (const char* name : kGlConstants) constant_at(rb_cObject, name);
  // This runs only after every lookup has succeeded, so a raise part way leaves host_api
  // unchanged, although objects already held stay pinned.
  host_api = cache;
}

// Meant for a protect body, so rb_funcallv and rb_enc_raise may raise directly; this frame owns
// nothing with a destructor.
std::uint32_t raw::count_of(VALUE collection, ID method) {
  VALUE answer = rb_funcallv(collection, method, 0, nullptr);
  if (!FIXNUM_P(answer) && !RB_TYPE_P(answer, T_BIGNUM))
    rb_enc_raise(rb_utf8_encoding(), rb_eTypeError, "Expected an Integer count from '%s'!",
                 rb_id2name(method));
  // rb_num2ll raises RangeError for a Bignum beyond 64 bits. An answer of -1 passes this step and
  // is rejected below.
  long long count = FIXNUM_P(answer) ? FIX2LONG(answer) : rb_num2ll(answer);
  if (count < 0 || count > UINT32_MAX) {
    // 24 bytes hold any long long in decimal: at most 20 characters plus the terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%lld", count);
    rb_enc_raise(rb_utf8_encoding(), rb_eRangeError,
                 "Expected a count from '%s' in 0..4294967295 but got %s!", rb_id2name(method), text);
  }
  return static_cast<std::uint32_t>(count);
}

std::uint32_t count_of(VALUE collection, ID method) {
  // The protected form for ordinary C++ code: a raise inside comes back as a RubyJump.
  return protect([&]() { return raw::count_of(collection, method); });
}

}  // namespace orven
