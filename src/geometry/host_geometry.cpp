/*
 * Converts host geometry values into Vec3, Mat4 and Rgba by calling their accessors, and builds
 * new host points, vectors, transformations and colours from kernel values. read_vec3 and
 * make_point raise Ruby exceptions directly and need an enclosing protect body. Each to_* and
 * new_* wrapper runs its own conversion inside protect. coerce lets transformations and colours
 * accept anything their host class's constructor takes.
 */
#include "geometry/host_geometry.hpp"

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"

namespace orven::geometry {

namespace {

// The value itself when it is a kind of `klass`, else klass.new(value). Inside a protect body.
VALUE coerce(VALUE value, VALUE klass) {
  if (RTEST(rb_obj_is_kind_of(value, klass))) return value;
  return rb_class_new_instance(1, &value, klass);
}

}  // namespace

Vec3 read_vec3(VALUE value) {
  const HostMethodIds& ids = host_api.ids;
  Vec3 v;
  // The accessors are called in x, y, z order. An exception from any of them leaves read_vec3
  // without a result.
  v.x = raw::to_double(rb_funcallv(value, ids.x, 0, nullptr));
  v.y = raw::to_double(rb_funcallv(value, ids.y, 0, nullptr));
  v.z = raw::to_double(rb_funcallv(value, ids.z, 0, nullptr));
  return v;
}

Vec3 to_vec3(VALUE value) {
  return protect([&]() { return read_vec3(value); });
}

Mat4 to_mat4(VALUE value) {
  Mat4 matrix;
  protect([&]() {
    // to_a is called on the coerced transformation and then forced to an Array with to_ary, so a
    // result that cannot be converted raises TypeError.
    VALUE elements = rb_funcallv(coerce(value, host_api.transformation), host_api.ids.to_a, 0, nullptr);
    elements = rb_convert_type(elements, T_ARRAY, "Array", "to_ary");
    // Exactly sixteen entries are read. rb_ary_entry returns nil for indices past the end of a
    // shorter array, and any extra elements are ignored.
    for (long i = 0; i < 16; ++i)
      matrix.m[static_cast<std::size_t>(i)] = raw::to_double(rb_ary_entry(elements, i));
    // Keeps the array alive until the last entry has been read.
    RB_GC_GUARD(elements);
  });
  return matrix;
}

Rgba to_rgba(VALUE value) {
  const HostMethodIds& ids = host_api.ids;
  Rgba c;
  protect([&]() {
    VALUE color = coerce(value, host_api.color);
    auto channel = [color](ID accessor) {
      // NUM2LL followed by & 0xFF keeps the low 8 bits: 300 gives 44, and -1 gives 255.
      return static_cast<std::uint8_t>(NUM2LL(rb_funcallv(color, accessor, 0, nullptr)) & 0xFF);
    };
    c.red = channel(ids.red);
    c.green = channel(ids.green);
    c.blue = channel(ids.blue);
    c.alpha = channel(ids.alpha);
    RB_GC_GUARD(color);
  });
  return c;
}

namespace {

VALUE make_coordinates(VALUE klass, Vec3 v) {
  VALUE args[3] = {DBL2NUM(v.x), DBL2NUM(v.y), DBL2NUM(v.z)};
  return rb_class_new_instance(3, args, klass);
}

}  // namespace

VALUE make_point(Vec3 v) {
  return make_coordinates(host_api.point3d, v);
}

VALUE new_point(Vec3 v) {
  return protect([&]() { return make_point(v); });
}

VALUE new_vector(Vec3 v) {
  return protect([&]() { return make_coordinates(host_api.vector3d, v); });
}

VALUE new_transformation(const Mat4& m) {
  return protect([&]() {
    // Elements are pushed in Mat4 order, the same to_a order that to_mat4 reads, so a round trip
    // keeps every element in place.
    VALUE elements = rb_ary_new_capa(16);
    for (double element : m.m)
      rb_ary_push(elements, DBL2NUM(element));
    return rb_class_new_instance(1, &elements, host_api.transformation);
  });
}

VALUE new_color(Rgba c) {
  return protect([&]() {
    VALUE args[4] = {INT2FIX(c.red), INT2FIX(c.green), INT2FIX(c.blue), INT2FIX(c.alpha)};
    return rb_class_new_instance(4, args, host_api.color);
  });
}

}  // namespace orven::geometry
