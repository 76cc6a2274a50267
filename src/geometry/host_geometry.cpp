#include "geometry/host_geometry.hpp"

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"

namespace orven::geometry {

namespace {

// The value itself when it is a kind of `klass`, else klass.new(value).
VALUE coerce(VALUE value, VALUE klass) {
  if (RTEST(rb_obj_is_kind_of(value, klass))) return value;
  return protect([&]() { return rb_class_new_instance(1, &value, klass); });
}

}  // namespace

Vec3 to_vec3(VALUE value) {
  const HostMethodIds& ids = host_api.ids;
  Vec3 v;
  v.x = to_double(funcall(value, ids.x));
  v.y = to_double(funcall(value, ids.y));
  v.z = to_double(funcall(value, ids.z));
  return v;
}

Mat4 to_mat4(VALUE value) {
  VALUE transformation = coerce(value, host_api.transformation);
  VALUE elements = funcall(transformation, host_api.ids.to_a);
  elements = protect([&]() { return rb_convert_type(elements, T_ARRAY, "Array", "to_ary"); });
  Mat4 matrix;
  for (long i = 0; i < 16; ++i)
    matrix.m[static_cast<std::size_t>(i)] = to_double(rb_ary_entry(elements, i));
  RB_GC_GUARD(elements);
  return matrix;
}

Rgba to_rgba(VALUE value) {
  VALUE color = coerce(value, host_api.color);
  const HostMethodIds& ids = host_api.ids;
  auto channel = [color](ID accessor) {
    return static_cast<std::uint8_t>(to_i64(funcall(color, accessor)) & 0xFF);
  };
  Rgba c;
  c.red = channel(ids.red);
  c.green = channel(ids.green);
  c.blue = channel(ids.blue);
  c.alpha = channel(ids.alpha);
  return c;
}

namespace {

VALUE new_coordinates(VALUE klass, Vec3 v) {
  return protect([&]() {
    VALUE args[3] = {DBL2NUM(v.x), DBL2NUM(v.y), DBL2NUM(v.z)};
    return rb_class_new_instance(3, args, klass);
  });
}

}  // namespace

VALUE new_point(Vec3 v) {
  return new_coordinates(host_api.point3d, v);
}

VALUE new_vector(Vec3 v) {
  return new_coordinates(host_api.vector3d, v);
}

VALUE new_transformation(const Mat4& m) {
  return protect([&]() {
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
