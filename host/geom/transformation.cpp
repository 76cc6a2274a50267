// Geom::Transformation: a 4x4 matrix in the host's element order, the order of `to_a` and of `new` with
// sixteen numbers: elements 0-2 the x axis, 4-6 the y axis, 8-10 the z axis, 12-14 the origin (translation),
// 3, 7, 11 the projective terms and 15 the w factor that divides the whole matrix. A point (x, y, z) maps to
// x*row0 + y*row1 + z*row2 + row3, divided by the fourth component of that sum.
#include <utility>

#include "geom.hpp"

namespace host_geom {

const rb_data_type_t transformation_type =
    data_type("Geom::Transformation", nullptr, RUBY_TYPED_DEFAULT_FREE, nullptr, RUBY_TYPED_FREE_IMMEDIATELY);

namespace {

using orven::protect;

constexpr Matrix identity = {1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0};

// Pivots smaller than this make a matrix singular.
constexpr double singular = 1e-12;

VALUE alloc(VALUE klass) {
  return rb_data_typed_object_zalloc(klass, sizeof(Matrix), &transformation_type);
}

Matrix from_rows(const Xyz& x, const Xyz& y, const Xyz& z, const Xyz& origin) {
  return {x[0], x[1], x[2], 0.0, y[0],      y[1],      y[2],      0.0,
          z[0], z[1], z[2], 0.0, origin[0], origin[1], origin[2], 1.0};
}

Matrix translation_of(const Xyz& offset) {
  Matrix m = identity;
  for (std::size_t i = 0; i < 3; ++i)
    m[12 + i] = offset[i];
  return m;
}

// Turns by angle radians about the axis through point, by the right-hand rule.
Matrix rotation_of(VALUE point, VALUE axis, VALUE angle) {
  Xyz pivot = read_point(point);
  Xyz k;
  if (!unit(read_point(axis), k)) orven::raise_argument_error("cannot rotate about a zero length axis");
  double theta = real(angle, "angle");
  double cos = std::cos(theta);
  double sin = std::sin(theta);
  // Rodrigues' formula on each unit axis gives the rows.
  std::array<Xyz, 3> rows;
  for (std::size_t i = 0; i < 3; ++i) {
    Xyz e{0.0, 0.0, 0.0};
    e[i] = 1.0;
    Xyz turned = add(scale(e, cos), scale(cross(k, e), sin));
    rows[i] = add(turned, scale(k, dot(k, e) * (1.0 - cos)));
  }
  Xyz moved_pivot = add(add(scale(rows[0], pivot[0]), scale(rows[1], pivot[1])), scale(rows[2], pivot[2]));
  return from_rows(rows[0], rows[1], rows[2], sub(pivot, moved_pivot));
}

// A uniform scaling keeps unit axes and sets the w factor to 1 / s, as the host does.
Matrix uniform_scaling(const Xyz& point, double factor) {
  if (factor == 0.0) orven::raise_argument_error("cannot scale by zero");
  Matrix m = identity;
  for (std::size_t i = 0; i < 3; ++i)
    m[12 + i] = point[i] / factor - point[i];
  m[15] = 1.0 / factor;
  return m;
}

// scaling(s), scaling(point, s), scaling(sx, sy, sz), scaling(point, sx, sy, sz).
Matrix scaling_of(int argc, const VALUE* argv) {
  Xyz point{0.0, 0.0, 0.0};
  if (argc > 0 && argc % 2 == 0 && point_like(argv[0])) {
    point = read_point(argv[0]);
    ++argv;
    --argc;
  }
  double factors[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < argc; ++i) {
    double factor = real(argv[i], "scale");
    if (i < 3) factors[i] = factor;
  }
  if (argc == 1) return uniform_scaling(point, factors[0]);
  if (argc != 3)
    orven::raise_argument_error("expected scaling(s), scaling(sx, sy, sz) or either with a point first");
  return from_rows(Xyz{factors[0], 0.0, 0.0}, Xyz{0.0, factors[1], 0.0}, Xyz{0.0, 0.0, factors[2]},
                   Xyz{point[0] - point[0] * factors[0], point[1] - point[1] * factors[1],
                       point[2] - point[2] * factors[2]});
}

// The frame with the given axes (used as given) placed at origin; the z axis defaults to xaxis * yaxis.
Matrix axes_of(VALUE origin, VALUE xaxis, VALUE yaxis, VALUE zaxis) {
  Xyz x = read_point(xaxis);
  Xyz y = read_point(yaxis);
  Xyz z = RTEST(zaxis) ? read_point(zaxis) : cross(x, y);
  return from_rows(x, y, z, read_point(origin));
}

// The frame at origin whose z axis is `zaxis`, its other axes those of Vector3d#axes.
Matrix frame_of(VALUE origin, VALUE zaxis) {
  std::array<Xyz, 3> frame = arbitrary_axes(read_point(zaxis));
  return from_rows(frame[0], frame[1], frame[2], read_point(origin));
}

Matrix elements_of(VALUE value) {
  if (is_transformation(value)) return matrix(value);
  if (RB_FLOAT_TYPE_P(value) || RB_INTEGER_TYPE_P(value) || RTEST(rb_obj_is_kind_of(value, rb_cNumeric)))
    return scaling_of(1, &value);
  if (RB_TYPE_P(value, T_ARRAY)) {
    if (RARRAY_LEN(value) == 16) {
      Matrix m;
      for (long i = 0; i < 16; ++i)
        m[static_cast<std::size_t>(i)] = real(rb_ary_entry(value, i), "matrix element");
      return m;
    }
    if (!point_like(value))
      orven::raise_argument_error("expected 16 numbers or a point, got " + bounded_inspect(value));
    return translation_of(read_point(value));
  }
  if (is_point(value) || is_vector(value)) return translation_of(xyz(value));
  raise_wrong_type(value, "Geom::Transformation, Array or point");
}

// new                               the identity
// new(transformation)               a copy
// new([16 numbers])                 the matrix in element order
// new(point, vector or [x, y, z])   a translation
// new(number)                       a uniform scaling
// new(origin, zaxis)                a frame with the arbitrary axes of zaxis
// new(point, axis, angle)           a rotation
// new(xaxis, yaxis, zaxis, origin)  a frame
VALUE initialize(int argc, const VALUE* argv, VALUE self) {
  Matrix m;
  switch (argc) {
    case 0:
      m = identity;
      break;
    case 1:
      m = elements_of(argv[0]);
      break;
    case 2:
      m = frame_of(argv[0], argv[1]);
      break;
    case 3:
      m = rotation_of(argv[0], argv[1], argv[2]);
      break;
    case 4:
      m = axes_of(argv[3], argv[0], argv[1], argv[2]);
      break;
    default:
      check_arity(argc, 0, 4);
  }
  check_frozen(self);
  matrix(self) = m;
  return self;
}

VALUE translation(VALUE klass, VALUE vector) {
  return new_transformation(klass, translation_of(read_point(vector)));
}

VALUE rotation(VALUE klass, VALUE point, VALUE axis, VALUE angle) {
  return new_transformation(klass, rotation_of(point, axis, angle));
}

VALUE scaling(int argc, const VALUE* argv, VALUE klass) {
  return new_transformation(klass, scaling_of(argc, argv));
}

VALUE axes(int argc, const VALUE* argv, VALUE klass) {
  check_arity(argc, 3, 4);
  return new_transformation(klass, axes_of(argv[0], argv[1], argv[2], argc > 3 ? argv[3] : Qnil));
}

VALUE to_a(VALUE self) {
  return float_array(matrix(self).data(), 16);
}

VALUE set_bang(VALUE self, VALUE value) {
  Matrix m = elements_of(value);
  check_frozen(self);
  matrix(self) = m;
  return self;
}

// self * other: other is applied first.
Matrix product(const Matrix& self, const Matrix& other) {
  Matrix result;
  for (std::size_t index = 0; index < 16; ++index) {
    std::size_t i = index / 4;
    std::size_t j = index % 4;
    FloatSum sum;
    for (std::size_t k = 0; k < 4; ++k)
      sum.add(other[4 * i + k] * self[4 * k + j]);
    result[index] = sum.value();
  }
  return result;
}

// Float comparison as Enumerable#max_by makes it: a NaN cannot be ordered.
bool greater(double candidate, double best) {
  if (std::isnan(candidate) || std::isnan(best))
    protect([&]() { rb_cmperr(DBL2NUM(candidate), DBL2NUM(best)); });
  return candidate > best;
}

// Gauss-Jordan elimination with partial pivoting on [M | I].
Matrix inverted(const Matrix& m) {
  std::array<std::array<double, 8>, 4> rows;
  for (std::size_t r = 0; r < 4; ++r) {
    for (std::size_t i = 0; i < 4; ++i) {
      rows[r][i] = m[4 * r + i];
      rows[r][4 + i] = identity[4 * r + i];
    }
  }
  for (std::size_t col = 0; col < 4; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < 4; ++r)
      if (greater(std::fabs(rows[r][col]), std::fabs(rows[pivot][col]))) pivot = r;
    if (std::fabs(rows[pivot][col]) < singular)
      orven::raise_argument_error("a singular transformation has no inverse");
    std::swap(rows[col], rows[pivot]);
    double scale_by = 1.0 / rows[col][col];
    for (double& v : rows[col])
      v = v * scale_by;
    for (std::size_t r = 0; r < 4; ++r) {
      double factor = rows[r][col];
      if (r == col || factor == 0.0) continue;
      for (std::size_t i = 0; i < 8; ++i)
        rows[r][i] = rows[r][i] - factor * rows[col][i];
    }
  }
  Matrix result;
  for (std::size_t r = 0; r < 4; ++r)
    for (std::size_t i = 0; i < 4; ++i)
      result[4 * r + i] = rows[r][4 + i];
  return result;
}

// transformation * transformation applies the right one first; a point or a vector is transformed
// (vectors ignore the translation).
VALUE multiply(VALUE self, VALUE other) {
  if (is_transformation(other))
    return new_transformation(transformation_class, product(matrix(self), matrix(other)));
  if (is_vector(other)) return new_vector(map_vector(matrix(self), xyz(other)));
  if (is_point(other)) return new_point(map_point(matrix(self), xyz(other)));
  if (RB_TYPE_P(other, T_ARRAY)) {
    if (!point_like(other)) orven::raise_argument_error("expected a point, got " + bounded_inspect(other));
    return new_point(map_point(matrix(self), read_point(other)));
  }
  raise_wrong_type(other, "Geom::Transformation, Point3d or Vector3d");
}

VALUE inverse(VALUE self) {
  return new_transformation(transformation_class, inverted(matrix(self)));
}

VALUE invert_bang(VALUE self) {
  Matrix m = inverted(matrix(self));
  check_frozen(self);
  matrix(self) = m;
  return self;
}

VALUE identity_p(VALUE self) {
  const Matrix& m = matrix(self);
  for (std::size_t i = 0; i < 16; ++i)
    if (!(std::fabs(m[i] - identity[i]) < singular)) return Qfalse;
  return Qtrue;
}

VALUE origin(VALUE self) {
  const Matrix& m = matrix(self);
  double w = m[15];
  Xyz c{m[12], m[13], m[14]};
  if (w != 0.0) c = Xyz{c[0] / w, c[1] / w, c[2] / w};
  return new_point(c);
}

VALUE unit_axis(VALUE self, std::size_t first) {
  const Matrix& m = matrix(self);
  Xyz axis{m[first], m[first + 1], m[first + 2]};
  Xyz direction;
  return new_vector(unit(axis, direction) ? direction : axis);
}

VALUE xaxis(VALUE self) {
  return unit_axis(self, 0);
}
VALUE yaxis(VALUE self) {
  return unit_axis(self, 4);
}
VALUE zaxis(VALUE self) {
  return unit_axis(self, 8);
}

// Object#inspect's form, with the elements as the one instance variable the host stand-in always showed.
VALUE inspect(VALUE self) {
  VALUE elements = to_a(self);
  return protect([&]() {
    return rb_sprintf("#<%" PRIsVALUE ":%p @m=%" PRIsVALUE ">", rb_class_name(rb_obj_class(self)),
                      reinterpret_cast<void*>(self), rb_inspect(elements));
  });
}

}  // namespace

VALUE new_transformation(VALUE klass, const Matrix& m) {
  if (klass != transformation_class) {
    static const ID new_id = rb_intern("new");
    return orven::funcall(klass, new_id, float_array(m.data(), 16));
  }
  VALUE object =
      protect([&]() { return rb_data_typed_object_zalloc(klass, sizeof(Matrix), &transformation_type); });
  matrix(object) = m;
  return object;
}

Xyz map_point(const Matrix& m, const Xyz& c) {
  double x = c[0] * m[0] + c[1] * m[4] + c[2] * m[8] + m[12];
  double y = c[0] * m[1] + c[1] * m[5] + c[2] * m[9] + m[13];
  double z = c[0] * m[2] + c[1] * m[6] + c[2] * m[10] + m[14];
  double w = c[0] * m[3] + c[1] * m[7] + c[2] * m[11] + m[15];
  if (w == 0.0) return Xyz{x, y, z};
  return Xyz{x / w, y / w, z / w};
}

Xyz map_vector(const Matrix& m, const Xyz& c) {
  double w = m[15] == 0.0 ? 1.0 : m[15];
  Xyz v;
  for (std::size_t j = 0; j < 3; ++j)
    v[j] = (c[0] * m[j] + c[1] * m[4 + j] + c[2] * m[8 + j]) / w;
  return v;
}

void init_transformation(VALUE geom) {
  define_value_class(geom, "Transformation", transformation_class, alloc);
  define_class_method<translation>(transformation_class, "translation");
  define_class_method<rotation>(transformation_class, "rotation");
  define_class_method<scaling>(transformation_class, "scaling");
  define_class_method<axes>(transformation_class, "axes");
  orven::define_method<initialize>(transformation_class, "initialize");
  orven::define_method<copy_value<Matrix>>(transformation_class, "initialize_copy");
  orven::define_method<to_a>(transformation_class, "to_a");
  orven::define_method<set_bang>(transformation_class, "set!");
  orven::define_method<multiply>(transformation_class, "*");
  orven::define_method<inverse>(transformation_class, "inverse");
  orven::define_method<invert_bang>(transformation_class, "invert!");
  orven::define_method<identity_p>(transformation_class, "identity?");
  orven::define_method<origin>(transformation_class, "origin");
  orven::define_method<xaxis>(transformation_class, "xaxis");
  orven::define_method<yaxis>(transformation_class, "yaxis");
  orven::define_method<zaxis>(transformation_class, "zaxis");
  orven::define_method<inspect>(transformation_class, "inspect");
}

}  // namespace host_geom
