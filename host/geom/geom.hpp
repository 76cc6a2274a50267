// The host's value classes (Geom::Point3d, Vector3d, Transformation, BoundingBox, PolygonMesh) as native
// objects, as they are in the host, and the reading of the point-like values that the host accepts wherever
// it wants a point. What they share lives here; each class has its own file with its init_... function.
//
// Arithmetic keeps the order of operations of HostStandIn::Coords term by term, so the stand-in's Ruby code
// and these classes agree to the last bit.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/bridge.hpp"
#include "xyz.hpp"

namespace host_geom {

using Matrix = std::array<double, 16>;

// Classes, set once by init_host_geom. Pinned: define_value_class registers each one's address with the
// collector.
extern VALUE point_class;
extern VALUE vector_class;
extern VALUE transformation_class;
extern VALUE bounding_box_class;
extern VALUE polygon_mesh_class;

// Length tolerance of the host, in inches (HostStandIn::TOLERANCE): points closer than this are one point.
extern double tolerance;

inline bool same(const Xyz& a, const Xyz& b) {
  return distance(a, b) < tolerance;
}

// A typed data type, filled field by field: the layout of the struct differs between interpreter versions.
inline rb_data_type_t data_type(const char* name, RUBY_DATA_FUNC mark, RUBY_DATA_FUNC free,
                                std::size_t (*size)(const void*), VALUE flags) {
  rb_data_type_t type{};
  type.wrap_struct_name = name;
  type.function.dmark = mark;
  type.function.dfree = free;
  type.function.dsize = size;
  type.flags = flags;
  return type;
}

// Points and vectors: three coordinates in typed data.
extern const rb_data_type_t point_type;
extern const rb_data_type_t vector_type;
inline bool is_point(VALUE value) {
  return rb_typeddata_is_kind_of(value, &point_type) != 0;
}
inline bool is_vector(VALUE value) {
  return rb_typeddata_is_kind_of(value, &vector_type) != 0;
}
// The coordinates of a Point3d or a Vector3d.
inline Xyz& xyz(VALUE value) {
  return *static_cast<Xyz*>(RTYPEDDATA_DATA(value));
}
VALUE new_point(const Xyz& c);
VALUE new_vector(const Xyz& c);
// "x, y, z" as inspect and to_s print them, each number followed by `unit`.
std::string formatted_coordinates(const Xyz& c, const char* unit);
// Three perpendicular unit vectors [xaxis, yaxis, zaxis], zaxis along `vector`, the x axis chosen by the
// arbitrary axis rule of drawing exchange formats (Vector3d#axes).
std::array<Xyz, 3> arbitrary_axes(const Xyz& vector);
// klass.new(coords): the native object itself for the class, through `new` for a subclass.
VALUE new_coordinates(VALUE klass, const Xyz& c);

// A new Geom::PolygonMesh of the points, added in order and merged within tolerance as add_point merges
// them, and the triangles, whose entries are 1-based positions in `points`, negative where the edge that
// starts there is hidden.
VALUE new_polygon_mesh(const std::vector<Xyz>& points, const std::vector<std::array<long, 3>>& triangles);

extern const rb_data_type_t transformation_type;
inline bool is_transformation(VALUE value) {
  return rb_typeddata_is_kind_of(value, &transformation_type) != 0;
}
inline Matrix& matrix(VALUE value) {
  return *static_cast<Matrix*>(RTYPEDDATA_DATA(value));
}
VALUE new_transformation(VALUE klass, const Matrix& m);
// The point or the vector mapped by the matrix (vectors ignore the translation).
Xyz map_point(const Matrix& m, const Xyz& c);
Xyz map_vector(const Matrix& m, const Xyz& c);

// The reading of point-like values: a Point3d, a Vector3d, a Sketchup::Vertex (its position) or an Array
// of two or three real numbers.
Xyz read_point(VALUE value);
Xyz read_array(VALUE array);
// The coordinates of new(x, y) or new(x, y, z): read as the Array of the arguments would be.
Xyz read_values(int argc, const VALUE* argv);
bool point_like(VALUE value);
// A real number as a Float; TypeError "<name> must be a real number, not <class>" otherwise.
double real(VALUE value, const char* name);
// A Geom::Transformation as it is, anything else through Geom::Transformation.new.
VALUE transformation_of(VALUE value);

// Error texts that embed an argument.
std::string class_name(VALUE value);
[[noreturn]] void raise_wrong_type(VALUE value, const char* expected);
// inspect of a value bounded in depth and length, so that an argument nested without end cannot hang.
std::string bounded_inspect(VALUE value);
// A number as the host prints it in inspections: integral values without a fraction, others rounded to
// 10 decimals.
std::string format_number(double value);

// The interpreter's own ArgumentError unless lo <= argc <= hi (hi < 0: no upper bound).
inline void check_arity(int argc, int lo, int hi) {
  if (argc < lo || (hi >= 0 && argc > hi)) orven::protect([&]() { rb_error_arity(argc, lo, hi); });
}
// A new String of inspection text, as the stand-in's interpolated literals are.
VALUE text_value(const std::string& text);
// FrozenError, as assigning to a frozen object raises it.
void check_frozen(VALUE self);
// A new Array of Floats.
VALUE float_array(const double* values, long count);

// initialize_copy of a class whose typed data is the plain value T: Object's checks, then the value.
template <typename T>
VALUE copy_value(VALUE self, VALUE source) {
  orven::protect([&]() { return rb_obj_init_copy(self, source); });
  *static_cast<T*>(RTYPEDDATA_DATA(self)) = *static_cast<const T*>(RTYPEDDATA_DATA(source));
  return self;
}

// Defines Geom::<name> with its allocator and keeps the class in `slot`.
inline VALUE define_value_class(VALUE geom, const char* name, VALUE& slot, rb_alloc_func_t alloc) {
  slot = rb_define_class_under(geom, name, rb_cObject);
  rb_gc_register_address(&slot);
  rb_define_alloc_func(slot, alloc);
  return slot;
}

// klass.method(...) for a native function, through the bridge's trampoline.
template <auto Fn>
void define_class_method(VALUE klass, const char* name) {
  rb_define_singleton_method(klass, name, reinterpret_cast<VALUE (*)(ANYARGS)>(&orven::Method<Fn>::call),
                             orven::Method<Fn>::arity());
}

void init_coordinates(VALUE stand_in);
void init_point_grid(VALUE stand_in);
void init_box_index(VALUE stand_in);
void init_coordinate_value(VALUE klass);
void init_point3d(VALUE geom);
void init_vector3d(VALUE geom);
void init_transformation(VALUE geom);
void init_bounding_box(VALUE geom);
void init_polygon_mesh(VALUE geom);
void init_face_mesh(VALUE stand_in);

}  // namespace host_geom
