// What Geom::Point3d and Geom::Vector3d have in common: three Float coordinates, built the same ways,
// compared within the host's tolerance.
#include "geom.hpp"

namespace host_geom {

const rb_data_type_t point_type =
    data_type("Geom::Point3d", nullptr, RUBY_TYPED_DEFAULT_FREE, nullptr, RUBY_TYPED_FREE_IMMEDIATELY);
const rb_data_type_t vector_type =
    data_type("Geom::Vector3d", nullptr, RUBY_TYPED_DEFAULT_FREE, nullptr, RUBY_TYPED_FREE_IMMEDIATELY);

namespace {

using orven::protect;

VALUE new_triple(VALUE klass, const rb_data_type_t* type, const Xyz& c) {
  VALUE object = protect([&]() { return rb_data_typed_object_zalloc(klass, sizeof(Xyz), type); });
  xyz(object) = c;
  return object;
}

// new, new(x, y), new(x, y, z), new([x, y]), new([x, y, z]), new(point or vector)
Xyz coordinates_of(int argc, const VALUE* argv) {
  switch (argc) {
    case 0:
      return Xyz{0.0, 0.0, 0.0};
    case 1:
      return read_point(argv[0]);
    case 2:
    case 3:
      return read_values(argc, argv);
    default:
      check_arity(argc, 0, 3);
  }
  return Xyz{};
}

VALUE initialize(int argc, const VALUE* argv, VALUE self) {
  // The coordinates are read before the frozen check, so a bad argument raises its own error even
  // on a frozen object, and a failed read leaves the coordinates unchanged.
  Xyz c = coordinates_of(argc, argv);
  check_frozen(self);
  xyz(self) = c;
  return self;
}

VALUE x(VALUE self) {
  return orven::from_double(xyz(self)[0]);
}
VALUE y(VALUE self) {
  return orven::from_double(xyz(self)[1]);
}
VALUE z(VALUE self) {
  return orven::from_double(xyz(self)[2]);
}

VALUE set_coordinate(VALUE self, int index, VALUE value, const char* name) {
  double c = real(value, name);
  check_frozen(self);
  xyz(self)[static_cast<std::size_t>(index)] = c;
  return orven::from_double(c);
}

VALUE set_x(VALUE self, VALUE value) {
  return set_coordinate(self, 0, value, "x");
}
VALUE set_y(VALUE self, VALUE value) {
  return set_coordinate(self, 1, value, "y");
}
VALUE set_z(VALUE self, VALUE value) {
  return set_coordinate(self, 2, value, "z");
}

// set!(x, y, z), set!([x, y, z]) or set!(other point or vector); returns self.
VALUE set_bang(int argc, const VALUE* argv, VALUE self) {
  return initialize(argc, argv, self);
}

VALUE to_a(VALUE self) {
  return float_array(xyz(self).data(), 3);
}

// Indices -3..2, as an Array's.
std::size_t component_index(VALUE index) {
  if (!RB_INTEGER_TYPE_P(index))
    orven::raise_type_error("index must be an Integer, not " + class_name(index));
  // A Bignum is treated as 3 so that it fails the range check below; a negative index counts from
  // the end, for example -1 becomes (-1 + 3) % 3 = 2, the z coordinate.
  long i = FIXNUM_P(index) ? FIX2LONG(index) : 3;
  if (i < -3 || i > 2) {
    // The message shows the index through to_s, for example "index 5 out of range 0..2".
    VALUE text = protect([&]() { return rb_obj_as_string(index); });
    orven::raise_error(rb_eIndexError,
                       "index " + std::string(RSTRING_PTR(text), RSTRING_LEN(text)) + " out of range 0..2");
  }
  // This maps -3..2 onto 0..2: -3 and 0 give 0, and 2 and -1 give 2.
  return static_cast<std::size_t>((i + 3) % 3);
}

VALUE aref(VALUE self, VALUE index) {
  return orven::from_double(xyz(self)[component_index(index)]);
}

VALUE aset(VALUE self, VALUE index, VALUE value) {
  std::size_t i = component_index(index);
  // The index is checked before the value, so a bad index raises IndexError or TypeError whatever
  // the value is.
  double c = real(value, "coordinate");
  check_frozen(self);
  xyz(self)[i] = c;
  // Returns the whole triple as an Array of Floats, not the assigned value.
  return to_a(self);
}

VALUE equal(VALUE self, VALUE other) {
  // An Array counts only when it is point-like, so any other value compares unequal instead of
  // raising. Equality holds when the points lie closer than the tolerance, for example [0, 0,
  // 0.0005] equals the origin at the default tolerance of 0.001.
  bool comparable = is_point(other) || is_vector(other) || (RB_TYPE_P(other, T_ARRAY) && point_like(other));
  return orven::from_bool(comparable && same(xyz(self), read_point(other)));
}

// The point or vector weight1 * value1 + weight2 * value2 (weights normally summing to 1).
VALUE linear_combination(VALUE klass, VALUE weight1, VALUE value1, VALUE weight2, VALUE value2) {
  double w1 = real(weight1, "weight1");
  double w2 = real(weight2, "weight2");
  Xyz a = read_point(value1);
  Xyz b = read_point(value2);
  // The result is built for klass, so a subclass gets an instance of itself through
  // new_coordinates.
  return new_coordinates(klass, add(scale(a, w1), scale(b, w2)));
}

VALUE transform_bang(VALUE self, VALUE transformation) {
  VALUE t = transformation_of(transformation);
  // A vector ignores the translation part of the matrix, and a point uses all of it.
  Xyz mapped = is_vector(self) ? map_vector(matrix(t), xyz(self)) : map_point(matrix(t), xyz(self));
  // t stays alive while its matrix is in use, because it may have just been built by
  // transformation_of.
  RB_GC_GUARD(t);
  check_frozen(self);
  xyz(self) = mapped;
  return self;
}

VALUE transform(VALUE self, VALUE transformation) {
  // dup copies the coordinates through initialize_copy and does not copy the frozen state, so
  // transform works on a frozen receiver and leaves it unchanged.
  VALUE copy = protect([&]() { return rb_obj_dup(self); });
  return transform_bang(copy, transformation);
}

}  // namespace

VALUE new_point(const Xyz& c) {
  return new_triple(point_class, &point_type, c);
}
VALUE new_vector(const Xyz& c) {
  return new_triple(vector_class, &vector_type, c);
}

VALUE new_coordinates(VALUE klass, const Xyz& c) {
  // The exact classes get native objects directly. A subclass goes through new with an Array of
  // the coordinates, so its own initialize runs.
  if (klass == point_class) return new_point(c);
  if (klass == vector_class) return new_vector(c);
  static const ID new_id = rb_intern("new");
  return orven::funcall(klass, new_id, float_array(c.data(), 3));
}

// For example, (1, 2.5, 0) with unit "" gives "1, 2.5, 0".
std::string formatted_coordinates(const Xyz& coordinates, const char* unit) {
  std::string text;
  for (double c : coordinates) {
    if (!text.empty()) text += ", ";
    text += format_number(c) + unit;
  }
  return text;
}

// Both Point3d and Vector3d get these methods, each class called once with its own class object.
void init_coordinate_value(VALUE klass) {
  define_class_method<linear_combination>(klass, "linear_combination");
  orven::define_method<initialize>(klass, "initialize");
  orven::define_method<copy_value<Xyz>>(klass, "initialize_copy");
  orven::define_method<x>(klass, "x");
  orven::define_method<y>(klass, "y");
  orven::define_method<z>(klass, "z");
  orven::define_method<set_x>(klass, "x=");
  orven::define_method<set_y>(klass, "y=");
  orven::define_method<set_z>(klass, "z=");
  orven::define_method<set_bang>(klass, "set!");
  orven::define_method<to_a>(klass, "to_a");
  orven::define_method<aref>(klass, "[]");
  orven::define_method<aset>(klass, "[]=");
  orven::define_method<equal>(klass, "==");
  orven::define_method<transform>(klass, "transform");
  orven::define_method<transform_bang>(klass, "transform!");
}

}  // namespace host_geom
