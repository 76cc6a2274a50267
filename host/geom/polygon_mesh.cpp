// Geom::PolygonMesh: points and the polygons that join them, both numbered from 1. Adding a point that lies
// within the host's tolerance of one already held gives that point's index instead of a new one. A negative
// index in a polygon marks the edge that starts at that point as hidden.
#include <vector>

#include "point_grid.hpp"

namespace host_geom {

namespace {

using orven::protect;

// Mesh has no mark function because it holds no Ruby values: `points` holds coordinates,
// `polygons` holds 1-based point indices with a negative sign marking a hidden edge, and `grid`
// maps coordinates back to those indices.
struct Mesh {
  std::vector<Xyz> points;
  std::vector<std::vector<long>> polygons;
  PointGrid<long> grid;  // 1-based point indices

  // The new point's index is the new size. For example, appending to a mesh of 4 points gives 5.
  // Callers check the grid first; append itself never merges.
  long append(const Xyz& c) {
    points.push_back(c);
    long index = static_cast<long>(points.size());
    grid.insert(c, index);
    return index;
  }

  // Reinserts every point in index order, so that among points within tolerance of each other,
  // find returns the lowest index.
  void rebuild_grid() {
    grid.clear();
    for (std::size_t i = 0; i < points.size(); ++i)
      grid.insert(points[i], static_cast<long>(i + 1));
  }
};

void mesh_free(void* data) {
  delete static_cast<Mesh*>(data);
}

// Counts only the struct and the point storage.
std::size_t mesh_size(const void* data) {
  const Mesh* m = static_cast<const Mesh*>(data);
  return m == nullptr ? 0 : sizeof(Mesh) + m->points.capacity() * sizeof(Xyz);
}

const rb_data_type_t mesh_type = data_type("Geom::PolygonMesh", nullptr, mesh_free, mesh_size, 0);

// The object is wrapped with no data first, inside protect, so a Ruby error there cannot leak a
// Mesh. The Mesh is attached only once the wrapper exists.
VALUE new_mesh_object(VALUE klass) {
  VALUE self = protect([&]() { return TypedData_Wrap_Struct(klass, &mesh_type, nullptr); });
  RTYPEDDATA_DATA(self) = new Mesh();
  return self;
}

VALUE alloc(VALUE klass) {
  return orven::guarded([&]() { return new_mesh_object(klass); });
}

Mesh& mesh(VALUE self) {
  return *static_cast<Mesh*>(RTYPEDDATA_DATA(self));
}

// Fixnums are formatted directly. Bignums go through Ruby's to_s under protect.
std::string integer_text(VALUE integer) {
  if (FIXNUM_P(integer)) return std::to_string(FIX2LONG(integer));
  VALUE text = protect([&]() { return rb_obj_as_string(integer); });
  return std::string(RSTRING_PTR(text), static_cast<std::size_t>(RSTRING_LEN(text)));
}

// The capacities are hints for the host's storage; they must be counts.
VALUE initialize(int argc, const VALUE* argv, VALUE self) {
  // Each hint must be a non-negative Integer and is otherwise ignored. For a Bignum, the sign is
  // read from rb_big_cmp against 0, which gives -1 when the value is smaller.
  check_arity(argc, 0, 2);
  for (int i = 0; i < argc; ++i) {
    VALUE hint = argv[i];
    if (!RB_INTEGER_TYPE_P(hint))
      orven::raise_type_error("capacity must be an Integer, not " + class_name(hint));
    bool negative = FIXNUM_P(hint) ? FIX2LONG(hint) < 0
                                   : protect([&]() { return rb_big_cmp(hint, INT2FIX(0)); }) == INT2FIX(-1);
    if (negative) orven::raise_argument_error("capacity must not be negative");
  }
  // Validation comes before the frozen check. Calling initialize again empties the mesh.
  check_frozen(self);
  Mesh& m = mesh(self);
  m.points.clear();
  m.polygons.clear();
  m.grid.clear();
  return self;
}

VALUE initialize_copy(VALUE self, VALUE source) {
  protect([&]() { return rb_obj_init_copy(self, source); });
  Mesh& m = mesh(self);
  // The grid is rebuilt from the copied points rather than shared, so each copy looks up its own
  // indices.
  m.points = mesh(source).points;
  m.polygons = mesh(source).polygons;
  m.rebuild_grid();
  return self;
}

// The index of the point, new or merged with an equal one.
VALUE add_point(VALUE self, VALUE point) {
  Xyz c = read_point(point);
  Mesh& m = mesh(self);
  const long* found = m.grid.find(c);
  // Example: if point 2 lies within tolerance of the new point, this returns 2 and count_points is
  // unchanged.
  return orven::from_i64(found != nullptr ? *found : m.append(c));
}

// The index of a held point equal to the given one, or 0.
VALUE point_index(VALUE self, VALUE point) {
  const long* found = mesh(self).grid.find(read_point(point));
  return orven::from_i64(found != nullptr ? *found : 0);
}

// add_polygon(point, point, point, ...), add_polygon(index, index, index, ...) or
// add_polygon([points or indices]); returns the new polygon's index.
VALUE add_polygon(int argc, const VALUE* argv, VALUE self) {
  // A single array counts as the list of items unless it reads as one point itself.
  bool listed = argc == 1 && RB_TYPE_P(argv[0], T_ARRAY) && !point_like(argv[0]);
  // A copy that the conversions below, which may call Ruby, cannot change.
  VALUE items = protect([&]() { return listed ? rb_ary_dup(argv[0]) : rb_ary_new_from_values(argc, argv); });
  long count = RARRAY_LEN(items);
  if (count < 3)
    orven::raise_argument_error("a polygon needs at least 3 points, got " + std::to_string(count));
  Mesh& m = mesh(self);
  // This first pass only checks the items, so a bad item raises before the mesh changes. Integer
  // indices are checked against the points held before the call. For example, with 2 points held,
  // add_polygon(p, q, 3) raises even when p is new.
  for (long i = 0; i < count; ++i) {
    VALUE item = RARRAY_AREF(items, i);
    if (!RB_INTEGER_TYPE_P(item)) {
      read_point(item);
      continue;
    }
    long held = static_cast<long>(m.points.size());
    // A Bignum becomes 0 here and so always fails the range check.
    long index = FIXNUM_P(item) ? FIX2LONG(item) : 0;
    if (index == 0 || index < -held || index > held) {
      orven::raise_error(rb_eIndexError, "point index " + integer_text(item) + " out of range 1.." +
                                             std::to_string(held) + " (negative for a hidden edge)");
    }
  }
  std::vector<long> polygon;
  polygon.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) {
    VALUE item = RARRAY_AREF(items, i);
    // Indices are stored as given, sign included. Points are merged or appended through add_point.
    polygon.push_back(FIXNUM_P(item) ? FIX2LONG(item) : FIX2LONG(add_point(self, item)));
  }
  // Keeps the copied array alive until its last element has been read.
  RB_GC_GUARD(items);
  m.polygons.push_back(std::move(polygon));
  return orven::from_i64(static_cast<long>(m.polygons.size()));
}

VALUE count_points(VALUE self) {
  return orven::from_i64(static_cast<long>(mesh(self).points.size()));
}
VALUE count_polygons(VALUE self) {
  return orven::from_i64(static_cast<long>(mesh(self).polygons.size()));
}

// The 0-based position of a 1-based index, or -1 when it is out of range.
long slot(VALUE index, std::size_t count) {
  if (!RB_INTEGER_TYPE_P(index))
    orven::raise_type_error("index must be an Integer, not " + class_name(index));
  // A Bignum maps to 0, which falls outside the range. Example: with 2 items, slot(2) is 1 and
  // slot(3) is -1.
  long i = FIXNUM_P(index) ? FIX2LONG(index) : 0;
  return i >= 1 && i <= static_cast<long>(count) ? i - 1 : -1;
}

VALUE point_at(VALUE self, VALUE index) {
  const Mesh& m = mesh(self);
  long position = slot(index, m.points.size());
  return position < 0 ? Qnil : new_point(m.points[static_cast<std::size_t>(position)]);
}

VALUE set_point(VALUE self, VALUE index, VALUE point) {
  Mesh& m = mesh(self);
  long position = slot(index, m.points.size());
  if (position < 0) {
    orven::raise_error(rb_eIndexError, "point index " + integer_text(index) + " out of range 1.." +
                                           std::to_string(m.points.size()));
  }
  // The point is read before any change, so a bad point leaves the mesh as it was.
  Xyz c = read_point(point);
  Xyz& held = m.points[static_cast<std::size_t>(position)];
  // The old entry must be removed before `held` is overwritten, because remove finds the cell from
  // the old coordinates. The reinserted entry counts as the newest, so an older point within
  // tolerance of it wins later lookups.
  m.grid.remove(held, position + 1);
  held = c;
  m.grid.insert(c, position + 1);
  return self;
}

VALUE points(VALUE self) {
  const Mesh& m = mesh(self);
  VALUE list = protect([&]() { return rb_ary_new_capa(static_cast<long>(m.points.size())); });
  for (const Xyz& c : m.points) {
    // new_point may call into Ruby, so each push is protected separately.
    VALUE point = new_point(c);
    protect([&]() { return rb_ary_push(list, point); });
  }
  return list;
}

VALUE index_list(const std::vector<long>& polygon) {
  return protect([&]() {
    VALUE list = rb_ary_new_capa(static_cast<long>(polygon.size()));
    for (long index : polygon)
      rb_ary_push(list, LONG2NUM(index));
    return list;
  });
}

// The polygon's point indices (negative for hidden edges), or nil.
VALUE polygon_at(VALUE self, VALUE index) {
  const Mesh& m = mesh(self);
  long position = slot(index, m.polygons.size());
  return position < 0 ? Qnil : index_list(m.polygons[static_cast<std::size_t>(position)]);
}

VALUE polygon_points_at(VALUE self, VALUE index) {
  const Mesh& m = mesh(self);
  long position = slot(index, m.polygons.size());
  if (position < 0) return Qnil;
  const std::vector<long>& polygon = m.polygons[static_cast<std::size_t>(position)];
  VALUE list = protect([&]() { return rb_ary_new_capa(static_cast<long>(polygon.size())); });
  for (long point_index : polygon) {
    // labs turns a hidden-edge index back into the point it names. For example, -3 reads
    // points[2].
    VALUE point = new_point(m.points[static_cast<std::size_t>(std::labs(point_index) - 1)]);
    protect([&]() { return rb_ary_push(list, point); });
  }
  return list;
}

VALUE polygons(VALUE self) {
  const Mesh& m = mesh(self);
  VALUE list = protect([&]() { return rb_ary_new_capa(static_cast<long>(m.polygons.size())); });
  for (const std::vector<long>& polygon : m.polygons) {
    VALUE indices = index_list(polygon);
    protect([&]() { return rb_ary_push(list, indices); });
  }
  return list;
}

VALUE inspect(VALUE self) {
  VALUE id = protect([&]() { return rb_obj_id(self); });
  // Large enough for the fixed text plus 16 hexadecimal digits.
  char text[64];
  ruby_snprintf(text, sizeof text, "#<Geom::PolygonMesh:0x%016llx>",
                static_cast<unsigned long long>(orven::to_u64(id)));
  return text_value(text);
}

VALUE transform_bang(VALUE self, VALUE transformation) {
  // Every point is mapped into a separate vector first, so an error raised before the assignment
  // leaves the mesh unchanged.
  VALUE t = transformation_of(transformation);
  Mesh& m = mesh(self);
  std::vector<Xyz> moved;
  moved.reserve(m.points.size());
  for (const Xyz& c : m.points)
    moved.push_back(map_point(matrix(t), c));
  // Keeps the transformation alive while its matrix is being read.
  RB_GC_GUARD(t);
  check_frozen(self);
  m.points = std::move(moved);
  // Moved points fall into different cells, so the grid is rebuilt. Points brought within
  // tolerance of each other stay separate entries.
  m.rebuild_grid();
  return self;
}

}  // namespace

// Builds a mesh from triangles whose entries are 1-based positions in `points`, with a negative
// entry marking a hidden edge.
VALUE new_polygon_mesh(const std::vector<Xyz>& points, const std::vector<std::array<long, 3>>& triangles) {
  VALUE self = new_mesh_object(polygon_mesh_class);
  Mesh& m = mesh(self);
  std::vector<long> indices;
  indices.reserve(points.size());
  // `indices` maps each input position to its mesh index, merging points within tolerance.
  for (const Xyz& c : points) {
    const long* found = m.grid.find(c);
    indices.push_back(found != nullptr ? *found : m.append(c));
  }
  for (const std::array<long, 3>& triangle : triangles) {
    std::vector<long> polygon;
    for (long entry : triangle)
      polygon.push_back(entry < 0 ? -indices[static_cast<std::size_t>(-entry - 1)]
                                  : indices[static_cast<std::size_t>(entry - 1)]);
    m.polygons.push_back(std::move(polygon));
  }
  return self;
}

void init_polygon_mesh(VALUE geom) {
  define_value_class(geom, "PolygonMesh", polygon_mesh_class, alloc);
  orven::define_method<initialize>(polygon_mesh_class, "initialize");
  orven::define_method<initialize_copy>(polygon_mesh_class, "initialize_copy");
  orven::define_method<add_point>(polygon_mesh_class, "add_point");
  orven::define_method<point_index>(polygon_mesh_class, "point_index");
  orven::define_method<add_polygon>(polygon_mesh_class, "add_polygon");
  orven::define_method<count_points>(polygon_mesh_class, "count_points");
  orven::define_method<count_polygons>(polygon_mesh_class, "count_polygons");
  orven::define_method<point_at>(polygon_mesh_class, "point_at");
  orven::define_method<set_point>(polygon_mesh_class, "set_point");
  orven::define_method<points>(polygon_mesh_class, "points");
  orven::define_method<polygon_at>(polygon_mesh_class, "polygon_at");
  orven::define_method<polygon_points_at>(polygon_mesh_class, "polygon_points_at");
  orven::define_method<polygons>(polygon_mesh_class, "polygons");
  orven::define_method<inspect>(polygon_mesh_class, "inspect");
  // to_s gives the same text as inspect.
  rb_define_alias(polygon_mesh_class, "to_s", "inspect");
  orven::define_method<transform_bang>(polygon_mesh_class, "transform!");
}

}  // namespace host_geom
