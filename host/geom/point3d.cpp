// Geom::Point3d: a position in model space, in inches.
#include "geom.hpp"

namespace host_geom {

namespace {

VALUE alloc(VALUE klass) {
  return rb_data_typed_object_zalloc(klass, sizeof(Xyz), &point_type);
}

// point + vector is the point moved by the vector.
VALUE plus(VALUE self, VALUE other) {
  return new_point(add(xyz(self), read_point(other)));
}

// point - point is the vector between them; point - vector is the point moved back.
VALUE minus(VALUE self, VALUE other) {
  Xyz difference = sub(xyz(self), read_point(other));
  return is_vector(other) ? new_point(difference) : new_vector(difference);
}

VALUE distance_to(VALUE self, VALUE point) {
  return orven::from_double(distance(xyz(self), read_point(point)));
}

VALUE vector_to(VALUE self, VALUE point) {
  return new_vector(sub(read_point(point), xyz(self)));
}

// The point moved along the vector, by its length or by the given distance.
VALUE offset_bang(int argc, const VALUE* argv, VALUE self) {
  check_arity(argc, 1, 2);
  Xyz step = read_point(argv[0]);
  if (argc > 1 && RTEST(argv[1])) {
    Xyz direction;
    if (!unit(step, direction)) orven::raise_argument_error("cannot offset along a zero length vector");
    step = scale(direction, real(argv[1], "distance"));
  }
  Xyz moved = add(xyz(self), step);
  check_frozen(self);
  xyz(self) = moved;
  return self;
}

VALUE offset(int argc, const VALUE* argv, VALUE self) {
  check_arity(argc, 1, 2);
  VALUE copy = orven::protect([&]() { return rb_obj_dup(self); });
  return offset_bang(argc, argv, copy);
}

VALUE inspect(VALUE self) {
  return text_value("Point3d(" + formatted_coordinates(xyz(self), "") + ")");
}

// Coordinates as lengths in the host's default unit, inches.
VALUE to_s(VALUE self) {
  return text_value("(" + formatted_coordinates(xyz(self), "\"") + ")");
}

}  // namespace

void init_point3d(VALUE geom) {
  init_coordinate_value(define_value_class(geom, "Point3d", point_class, alloc));
  orven::define_method<plus>(point_class, "+");
  orven::define_method<minus>(point_class, "-");
  orven::define_method<distance_to>(point_class, "distance");
  orven::define_method<vector_to>(point_class, "vector_to");
  orven::define_method<offset>(point_class, "offset");
  orven::define_method<offset_bang>(point_class, "offset!");
  orven::define_method<inspect>(point_class, "inspect");
  orven::define_method<to_s>(point_class, "to_s");
}

}  // namespace host_geom
