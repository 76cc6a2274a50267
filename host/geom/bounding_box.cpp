// Geom::BoundingBox: an axis-aligned box grown by the points and boxes added to it. An empty box reports the
// host's sentinel corners: min far above every point, max far below.
#include "geom.hpp"

namespace host_geom {

namespace {

using orven::protect;

struct Box {
  bool filled;  // false: empty
  Xyz min;
  Xyz max;
};

// How far beyond every point the corners of an empty box lie.
constexpr double sentinel = 1e30;

// Arrays of points nested deeper than this are taken for an Array that contains itself.
constexpr int max_nesting = 1000;

const rb_data_type_t box_type =
    data_type("Geom::BoundingBox", nullptr, RUBY_TYPED_DEFAULT_FREE, nullptr, RUBY_TYPED_FREE_IMMEDIATELY);

VALUE alloc(VALUE klass) {
  return rb_data_typed_object_zalloc(klass, sizeof(Box), &box_type);
}

bool is_box(VALUE value) {
  return rb_typeddata_is_kind_of(value, &box_type) != 0;
}
Box& box(VALUE value) {
  return *static_cast<Box*>(RTYPEDDATA_DATA(value));
}

VALUE clear(VALUE self) {
  check_frozen(self);
  box(self).filled = false;
  return self;
}

VALUE initialize(VALUE self) {
  return clear(self);
}

// The lesser or greater of the held coordinate and the new one, as Array#min and #max choose them.
double extreme(double held, double added, bool least) {
  if (std::isnan(held) || std::isnan(added)) protect([&]() { rb_cmperr(DBL2NUM(added), DBL2NUM(held)); });
  if (least) return added < held ? added : held;
  return added > held ? added : held;
}

void include_point(VALUE self, const Xyz& point) {
  Box& b = box(self);
  Box grown;
  grown.filled = true;
  if (!b.filled) {
    grown.min = point;
    grown.max = point;
  } else {
    for (std::size_t i = 0; i < 3; ++i)
      grown.min[i] = extreme(b.min[i], point[i], true);
    for (std::size_t i = 0; i < 3; ++i)
      grown.max[i] = extreme(b.max[i], point[i], false);
  }
  check_frozen(self);
  b = grown;
}

void add_item(VALUE self, VALUE item, int depth) {
  if (is_box(item)) {
    Box other = box(item);
    if (!other.filled) return;
    include_point(self, other.min);
    include_point(self, other.max);
  } else if (point_like(item)) {
    include_point(self, read_point(item));
  } else if (RB_TYPE_P(item, T_ARRAY)) {
    if (depth >= max_nesting) orven::raise_error(rb_eSysStackError, "stack level too deep");
    for (long i = 0; i < RARRAY_LEN(item); ++i)
      add_item(self, RARRAY_AREF(item, i), depth + 1);
  } else {
    raise_wrong_type(item, "a point or Geom::BoundingBox");
  }
}

// add(point, ...), add(box, ...), add([point, ...]); returns self.
VALUE add_items(int argc, const VALUE* argv, VALUE self) {
  check_arity(argc, 1, -1);
  for (int i = 0; i < argc; ++i)
    add_item(self, argv[i], 0);
  return self;
}

VALUE empty_p(VALUE self) {
  return orven::from_bool(!box(self).filled);
}
VALUE valid_p(VALUE self) {
  return orven::from_bool(box(self).filled);
}

VALUE min(VALUE self) {
  const Box& b = box(self);
  return new_point(b.filled ? b.min : Xyz{sentinel, sentinel, sentinel});
}

VALUE max(VALUE self) {
  const Box& b = box(self);
  return new_point(b.filled ? b.max : Xyz{-sentinel, -sentinel, -sentinel});
}

VALUE center(VALUE self) {
  const Box& b = box(self);
  return new_point(b.filled ? scale(add(b.min, b.max), 0.5) : Xyz{0.0, 0.0, 0.0});
}

VALUE extent(VALUE self, std::size_t axis) {
  const Box& b = box(self);
  return orven::from_double(b.filled ? b.max[axis] - b.min[axis] : 0.0);
}

// Extents along x, y and z.
VALUE width(VALUE self) {
  return extent(self, 0);
}
VALUE height(VALUE self) {
  return extent(self, 1);
}
VALUE depth(VALUE self) {
  return extent(self, 2);
}

VALUE diagonal(VALUE self) {
  const Box& b = box(self);
  return orven::from_double(b.filled ? distance(b.min, b.max) : 0.0);
}

// Corner 0 is min, corner 7 is max; bit 0 of the index picks max x, bit 1 max y, bit 2 max z.
VALUE corner(VALUE self, VALUE index) {
  long i = FIXNUM_P(index) ? FIX2LONG(index) : -1;
  if (!FIXNUM_P(index)) {
    // Other numbers within 0..7 pass the range check and then fail as they did: Float has no bit reader.
    static const ID cover_p = rb_intern("cover?");
    VALUE range = protect([]() { return rb_range_new(INT2FIX(0), INT2FIX(7), 0); });
    if (RTEST(orven::funcall(range, cover_p, index))) {
      if (!box(self).filled) orven::raise_argument_error("an empty bounding box has no corners");
      static const ID bit = rb_intern("[]");
      i = orven::to_i32(orven::funcall(index, bit, INT2FIX(0)));  // raises for all but Integers
    }
  }
  if (i < 0 || i > 7)
    orven::raise_error(rb_eIndexError, "corner index " + bounded_inspect(index) + " out of range 0..7");
  const Box& b = box(self);
  if (!b.filled) orven::raise_argument_error("an empty bounding box has no corners");
  Xyz c;
  for (std::size_t axis = 0; axis < 3; ++axis)
    c[axis] = (i >> axis) & 1 ? b.max[axis] : b.min[axis];
  return new_point(c);
}

bool contains_point(const Box& b, const Xyz& point) {
  for (std::size_t axis = 0; axis < 3; ++axis)
    if (!(point[axis] >= b.min[axis] - tolerance && point[axis] <= b.max[axis] + tolerance)) return false;
  return true;
}

VALUE contains_p(VALUE self, VALUE item) {
  const Box& b = box(self);
  if (!b.filled) return Qfalse;
  if (is_box(item)) {
    const Box& other = box(item);
    return orven::from_bool(other.filled && contains_point(b, other.min) && contains_point(b, other.max));
  }
  return orven::from_bool(contains_point(b, read_point(item)));
}

VALUE inspect(VALUE self) {
  const Box& b = box(self);
  if (!b.filled)
    return protect([]() { return rb_obj_freeze(rb_utf8_str_new_cstr("#<Geom::BoundingBox empty>")); });
  return text_value("#<Geom::BoundingBox Point3d(" + formatted_coordinates(b.min, "") + ")..Point3d(" +
                    formatted_coordinates(b.max, "") + ")>");
}

}  // namespace

void init_bounding_box(VALUE geom) {
  define_value_class(geom, "BoundingBox", bounding_box_class, alloc);
  orven::define_method<initialize>(bounding_box_class, "initialize");
  orven::define_method<copy_value<Box>>(bounding_box_class, "initialize_copy");
  orven::define_method<add_items>(bounding_box_class, "add");
  orven::define_method<clear>(bounding_box_class, "clear");
  orven::define_method<empty_p>(bounding_box_class, "empty?");
  orven::define_method<valid_p>(bounding_box_class, "valid?");
  orven::define_method<min>(bounding_box_class, "min");
  orven::define_method<max>(bounding_box_class, "max");
  orven::define_method<center>(bounding_box_class, "center");
  orven::define_method<width>(bounding_box_class, "width");
  orven::define_method<height>(bounding_box_class, "height");
  orven::define_method<depth>(bounding_box_class, "depth");
  orven::define_method<diagonal>(bounding_box_class, "diagonal");
  orven::define_method<corner>(bounding_box_class, "corner");
  orven::define_method<contains_p>(bounding_box_class, "contains?");
  orven::define_method<inspect>(bounding_box_class, "inspect");
}

}  // namespace host_geom
