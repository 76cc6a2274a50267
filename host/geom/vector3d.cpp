// Geom::Vector3d: a direction with a length, in inches.
#include <cmath>

#include "geom.hpp"

namespace host_geom {

namespace {

// Unit vectors whose cross product is shorter than this are parallel.
constexpr double parallel_sine = 1e-6;

// Storage is zero-filled, so a newly allocated vector holds (0, 0, 0) until something writes its
// coordinates.
VALUE alloc(VALUE klass) {
  return rb_data_typed_object_zalloc(klass, sizeof(Xyz), &vector_type);
}

// The other operand is read as a point, and the result is always a new vector, so self is left
// unchanged.
VALUE plus(VALUE self, VALUE other) {
  return new_vector(add(xyz(self), read_point(other)));
}
VALUE minus(VALUE self, VALUE other) {
  return new_vector(sub(xyz(self), read_point(other)));
}

// vector * vector is the cross product, as in the host.
VALUE cross_product(VALUE self, VALUE other) {
  return new_vector(cross(xyz(self), read_point(other)));
}

// vector % vector is the dot product, as in the host.
VALUE dot_product(VALUE self, VALUE other) {
  return orven::from_double(dot(xyz(self), read_point(other)));
}

VALUE length_of(VALUE self) {
  return orven::from_double(length(xyz(self)));
}

// Keeps the direction and rescales it: (3, 4, 0) with new length 10 has direction (0.6, 0.8, 0)
// and becomes (6, 8, 0). A zero length vector raises before the new length is converted or the
// frozen check runs.
VALUE set_length(VALUE self, VALUE new_length) {
  Xyz direction;
  if (!unit(xyz(self), direction))
    orven::raise_argument_error("cannot set the length of a zero length vector");
  Xyz scaled = scale(direction, real(new_length, "length"));
  check_frozen(self);
  xyz(self) = scaled;
  // Returns the new coordinates as an array of floats, not self.
  return float_array(scaled.data(), 3);
}

// The unit vector of the same direction; a zero vector stays zero.
VALUE normalize_bang(VALUE self) {
  Xyz direction;
  // The frozen check runs only when there is a direction to write, so a frozen zero vector returns
  // itself without raising.
  if (unit(xyz(self), direction)) {
    check_frozen(self);
    xyz(self) = direction;
  }
  return self;
}

VALUE normalize(VALUE self) {
  // Normalizes a duplicate made inside orven::protect, so self keeps its own length.
  return normalize_bang(orven::protect([&]() { return rb_obj_dup(self); }));
}

VALUE reverse(VALUE self) {
  const Xyz& c = xyz(self);
  return new_vector(Xyz{-c[0], -c[1], -c[2]});
}

VALUE reverse_bang(VALUE self) {
  check_frozen(self);
  Xyz& c = xyz(self);
  c = Xyz{-c[0], -c[1], -c[2]};
  return self;
}

// The angle to the other vector in radians, 0..pi.
VALUE angle_between(VALUE self, VALUE other) {
  Xyz a, b;
  bool has_a = unit(xyz(self), a);
  bool has_b = unit(read_point(other), b);
  if (!has_a || !has_b) return orven::from_double(0.0);
  // atan2 of the sine and the cosine of the two unit vectors gives an angle in 0..pi: (1, 0, 0)
  // and (0, 1, 0) give atan2(1, 0) = pi/2. A vector without a direction on either side gives 0.
  return orven::from_double(std::atan2(length(cross(a, b)), dot(a, b)));
}

VALUE valid_p(VALUE self) {
  return orven::from_bool(length(xyz(self)) >= tolerance);
}

VALUE unitvector_p(VALUE self) {
  return orven::from_bool(std::fabs(length(xyz(self)) - 1.0) < 1e-10);
}

// The unit vectors of self and other; false when either is too short to have a direction. Zero length
// vectors are neither parallel nor perpendicular to anything.
bool unit_pair(VALUE self, VALUE other, Xyz& a, Xyz& b) {
  bool has_a = unit(xyz(self), a);
  bool has_b = unit(read_point(other), b);
  return has_a && has_b;
}

bool parallel(VALUE self, VALUE other) {
  Xyz a, b;
  // The cross product of two unit vectors has the sine of their angle as its length, so opposite
  // directions count as parallel too. samedirection? narrows this by also requiring a positive dot
  // product.
  return unit_pair(self, other, a, b) && length(cross(a, b)) < parallel_sine;
}

VALUE parallel_p(VALUE self, VALUE other) {
  return orven::from_bool(parallel(self, other));
}

VALUE samedirection_p(VALUE self, VALUE other) {
  return orven::from_bool(parallel(self, other) && dot(xyz(self), read_point(other)) > 0);
}

VALUE perpendicular_p(VALUE self, VALUE other) {
  Xyz a, b;
  // The dot product of two unit vectors is the cosine of their angle, so this tests that the
  // cosine's magnitude is under 1e-6.
  return orven::from_bool(unit_pair(self, other, a, b) && std::fabs(dot(a, b)) < parallel_sine);
}

VALUE axes(VALUE self) {
  std::array<Xyz, 3> frame = arbitrary_axes(xyz(self));
  VALUE list = orven::protect([]() { return rb_ary_new_capa(3); });
  // The array gets the axes in the order arbitrary_axes returns them: x, y, then z.
  for (const Xyz& axis : frame) {
    VALUE vector = new_vector(axis);
    orven::protect([&]() { return rb_ary_push(list, vector); });
  }
  return list;
}

VALUE inspect(VALUE self) {
  return text_value("Vector3d(" + formatted_coordinates(xyz(self), "") + ")");
}
VALUE to_s(VALUE self) {
  return text_value("(" + formatted_coordinates(xyz(self), "") + ")");
}

}  // namespace

std::array<Xyz, 3> arbitrary_axes(const Xyz& vector) {
  Xyz z;
  if (!unit(vector, z)) orven::raise_argument_error("a zero length vector has no axes");
  // When the unit vector lies within 1/64 of the z axis in both x and y, it is crossed with the y
  // axis instead of the z axis, which keeps the cross product from getting too short. For example,
  // (0, 0, 5) gives z = (0, 0, 1), x = (0, 1, 0) × z = (1, 0, 0), and y = z × x = (0, 1, 0).
  bool near_z_axis = std::fabs(z[0]) < 1.0 / 64 && std::fabs(z[1]) < 1.0 / 64;
  Xyz x;
  // A length that overflows leaves no direction either.
  if (!unit(cross(near_z_axis ? Xyz{0.0, 1.0, 0.0} : Xyz{0.0, 0.0, 1.0}, z), x))
    orven::raise_argument_error("a vector of infinite length has no axes");
  // The frame is right-handed because y is z × x.
  return {x, cross(z, x), z};
}

void init_vector3d(VALUE geom) {
  init_coordinate_value(define_value_class(geom, "Vector3d", vector_class, alloc));
  orven::define_method<plus>(vector_class, "+");
  orven::define_method<minus>(vector_class, "-");
  orven::define_method<cross_product>(vector_class, "cross");
  // * and % are aliases, so they call the same methods as cross and dot.
  rb_define_alias(vector_class, "*", "cross");
  orven::define_method<dot_product>(vector_class, "dot");
  rb_define_alias(vector_class, "%", "dot");
  orven::define_method<length_of>(vector_class, "length");
  orven::define_method<set_length>(vector_class, "length=");
  orven::define_method<normalize>(vector_class, "normalize");
  orven::define_method<normalize_bang>(vector_class, "normalize!");
  orven::define_method<reverse>(vector_class, "reverse");
  orven::define_method<reverse_bang>(vector_class, "reverse!");
  orven::define_method<angle_between>(vector_class, "angle_between");
  orven::define_method<valid_p>(vector_class, "valid?");
  orven::define_method<unitvector_p>(vector_class, "unitvector?");
  orven::define_method<parallel_p>(vector_class, "parallel?");
  orven::define_method<samedirection_p>(vector_class, "samedirection?");
  orven::define_method<perpendicular_p>(vector_class, "perpendicular?");
  orven::define_method<axes>(vector_class, "axes");
  orven::define_method<inspect>(vector_class, "inspect");
  orven::define_method<to_s>(vector_class, "to_s");
}

}  // namespace host_geom
