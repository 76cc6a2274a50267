// The reading of point-like values and the texts of the errors about them, shared by the value classes and
// offered to the stand-in's Ruby code as HostStandIn::Coords.read, point_like?, real and transformation.
#include <ruby/version.h>

#include "geom.hpp"

namespace host_geom {

// This default holds until init_coordinates replaces it with HostStandIn::TOLERANCE.
double tolerance = 0.001;

namespace {

using orven::protect;

// Sketchup::Vertex, looked up when first needed: the class is defined after the value classes. Pinned:
// init_coordinates registers the field's address with the collector.
VALUE vertex = Qnil;

VALUE vertex_class() {
  // Qnil is cached only as "not found yet", so the lookup runs again on later calls until
  // Sketchup::Vertex exists.
  if (NIL_P(vertex)) {
    vertex = protect([]() -> VALUE {
      ID sketchup = rb_intern("Sketchup");
      if (!rb_const_defined_at(rb_cObject, sketchup)) return Qnil;
      VALUE scope = rb_const_get_at(rb_cObject, sketchup);
      ID name = rb_intern("Vertex");
      return rb_const_defined_at(scope, name) ? rb_const_get_at(scope, name) : Qnil;
    });
  }
  return vertex;
}

bool is_vertex(VALUE value) {
  // Immediate values cannot be Vertex instances, so the constant lookup is skipped for them.
  if (RB_SPECIAL_CONST_P(value)) return false;
  VALUE klass = vertex_class();
  return !NIL_P(klass) && RTEST(rb_obj_is_kind_of(value, klass));
}

// value.is_a?(Numeric) && value.real?
bool real_number(VALUE value) {
  // Floats and Integers take the fast path. Other values must be Numeric and answer real?
  // truthily, and that call may run Ruby code.
  if (RB_FLOAT_TYPE_P(value) || RB_INTEGER_TYPE_P(value)) return true;
  if (!RTEST(rb_obj_is_kind_of(value, rb_cNumeric))) return false;
  static const ID real_p = rb_intern("real?");
  return RTEST(orven::funcall(value, real_p));
}

// Float(value) for a value that real_number accepted.
double to_float(VALUE value) {
  if (RB_FLOAT_TYPE_P(value)) return rb_float_value(value);
  // A Fixnum converts directly. A Bignum or another Numeric goes through Kernel#Float.
  if (FIXNUM_P(value)) return static_cast<double>(FIX2LONG(value));
  VALUE converted = protect([&]() { return rb_Float(value); });
  return rb_float_value(converted);
}

bool real_array(VALUE array) {
  long count = RARRAY_LEN(array);
  // Only 2 or 3 entries qualify. The loop reads the length again at each step because real? may
  // change the Array.
  if (count < 2 || count > 3) return false;
  for (long i = 0; i < RARRAY_LEN(array); ++i)
    if (!real_number(RARRAY_AREF(array, i))) return false;
  return true;
}

std::string ruby_text(VALUE string) {
  return std::string(RSTRING_PTR(string), static_cast<std::size_t>(RSTRING_LEN(string)));
}

VALUE coords_read(VALUE, VALUE value) {
  // The result always has three Floats, with z at 0.0 for a two-entry Array.
  Xyz c = read_point(value);
  return float_array(c.data(), 3);
}

VALUE coords_point_like_p(VALUE, VALUE value) {
  return orven::from_bool(point_like(value));
}

VALUE coords_real(VALUE, VALUE value, VALUE name) {
  // Any value works as the name, because it is turned into its to_s for the error label.
  VALUE text = protect([&]() { return rb_obj_as_string(name); });
  std::string label = ruby_text(text);
  return orven::from_double(real(value, label.c_str()));
}

VALUE coords_transformation(VALUE, VALUE value) {
  return transformation_of(value);
}

}  // namespace

Xyz read_point(VALUE value) {
  if (is_point(value) || is_vector(value)) return xyz(value);
  if (RB_TYPE_P(value, T_ARRAY)) return read_array(value);
  if (is_vertex(value)) {
    static const ID position = rb_intern("position");
    // The position is read again through read_point, so whatever the vertex returns must itself be
    // point-like.
    return read_point(orven::funcall(value, position));
  }
  raise_wrong_type(value, "Geom::Point3d, Geom::Vector3d or Array");
}

Xyz read_array(VALUE array) {
  if (!real_array(array))
    orven::raise_argument_error("expected an Array of 2 or 3 real numbers, got " + bounded_inspect(array));
  // rb_ary_entry: a Numeric's real? may have shortened the Array meanwhile.
  Xyz c{to_float(rb_ary_entry(array, 0)), to_float(rb_ary_entry(array, 1)), 0.0};
  if (RARRAY_LEN(array) > 2) c[2] = to_float(rb_ary_entry(array, 2));
  return c;
}

Xyz read_values(int argc, const VALUE* argv) {
  bool numbers = true;
  for (int i = 0; i < argc && numbers; ++i)
    numbers = real_number(argv[i]);
  // If any argument is not a real number, the arguments are read as an Array. new(1, "a")
  // therefore raises the same ArgumentError as new([1, "a"]).
  if (!numbers) return read_array(orven::protect([&]() { return rb_ary_new_from_values(argc, argv); }));
  // Callers pass two or three arguments, so argv[1] always exists.
  return Xyz{to_float(argv[0]), to_float(argv[1]), argc > 2 ? to_float(argv[2]) : 0.0};
}

bool point_like(VALUE value) {
  if (is_point(value) || is_vector(value)) return true;
  if (RB_TYPE_P(value, T_ARRAY)) return real_array(value);
  return is_vertex(value);
}

double real(VALUE value, const char* name) {
  if (!real_number(value))
    orven::raise_type_error(std::string(name) + " must be a real number, not " + class_name(value));
  return to_float(value);
}

VALUE transformation_of(VALUE value) {
  if (is_transformation(value)) return value;
  // Anything that is not already a Transformation goes to Geom::Transformation.new with it as the
  // only argument, and new raises for values it does not accept.
  return protect([&]() { return rb_class_new_instance(1, &value, transformation_class); });
}

std::string class_name(VALUE value) {
  return ruby_text(protect([&]() { return rb_class_name(rb_obj_class(value)); }));
}

void raise_wrong_type(VALUE value, const char* expected) {
  orven::raise_type_error("wrong argument type " + class_name(value) + " (expected " + expected + ")");
}

std::string bounded_inspect(VALUE value) {
  // The stand-in's one way of showing an argument in a message (check.rb), loaded before this extension.
  static const ID shown = rb_intern("shown");
  return ruby_text(protect([&]() {
    // The class is looked up by path on each call.
    VALUE check = rb_path2class("HostStandIn::Check");
    return rb_funcall(check, shown, 1, value);
  }));
}

std::string format_number(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Float#round itself, whose rounding of halves the text must match.
  static const ID round = rb_intern("round");
  // Rounding to 10 decimals goes through Ruby's Float#round, for example 0.1 + 0.2 becomes 0.3.
  VALUE rounded_value = protect([&]() { return rb_funcall(DBL2NUM(value), round, 1, INT2FIX(10)); });
  double rounded = orven::to_double(rounded_value);
  // -0.0 compares equal to 0.0, so the assignment turns it into positive zero.
  if (rounded == 0.0) rounded = 0.0;  // no "-0"
  // Integral values below 1e15 print without a fraction, so 3.0 gives "3". Other values use %.12g,
  // so 0.3 gives "0.3".
  if (rounded == std::trunc(rounded) && std::fabs(rounded) < 1e15)
    return std::to_string(static_cast<long long>(rounded));
  char text[40];
  ruby_snprintf(text, sizeof text, "%.12g", rounded);
  return text;
}

VALUE text_value(const std::string& text) {
  return protect([&]() {
    VALUE string = rb_utf8_str_new(text.data(), static_cast<long>(text.size()));
#if RUBY_API_VERSION_MAJOR < 3
    rb_obj_freeze(string);  // interpolated literals of files with frozen_string_literal are frozen before 3.0
#endif
    return string;
  });
}

void check_frozen(VALUE self) {
  // rb_error_frozen_object raises FrozenError, so this returns only for an unfrozen object.
  if (RB_OBJ_FROZEN(self)) protect([&]() { rb_error_frozen_object(self); });
}

VALUE float_array(const double* values, long count) {
  return protect([&]() {
    VALUE array = rb_ary_new_capa(count);
    for (long i = 0; i < count; ++i)
      rb_ary_push(array, DBL2NUM(values[i]));
    return array;
  });
}

void init_coordinates(VALUE stand_in) {
  // HostStandIn::TOLERANCE must be defined before this runs, and its value is converted to a
  // double once here.
  tolerance = orven::to_double(protect([&]() { return rb_const_get_at(stand_in, rb_intern("TOLERANCE")); }));
  // Registering the address pins the lazily cached Vertex class for the collector.
  rb_gc_register_address(&vertex);
  VALUE coords = rb_define_module_under(stand_in, "Coords");
  orven::define_module_function<coords_read>(coords, "read");
  orven::define_module_function<coords_point_like_p>(coords, "point_like?");
  orven::define_module_function<coords_real>(coords, "real");
  orven::define_module_function<coords_transformation>(coords, "transformation");
}

}  // namespace host_geom
