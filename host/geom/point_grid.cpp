// HostStandIn::PointGrid: the spatial hash for the stand-in's Ruby code, holding any Ruby values.
#include "point_grid.hpp"

namespace host_geom {

namespace {

using ValueGrid = PointGrid<VALUE>;

// rb_gc_mark pins: the grid's values never move while it holds them.
void grid_mark(void* data) {
  if (data != nullptr) static_cast<ValueGrid*>(data)->each_value([](VALUE value) { rb_gc_mark(value); });
}

void grid_free(void* data) {
  delete static_cast<ValueGrid*>(data);
}

const rb_data_type_t grid_type = data_type("HostStandIn::PointGrid", grid_mark, grid_free, nullptr, 0);

VALUE grid_alloc(VALUE klass) {
  return orven::guarded([&]() {
    VALUE self = orven::protect([&]() { return TypedData_Wrap_Struct(klass, &grid_type, nullptr); });
    RTYPEDDATA_DATA(self) = new ValueGrid();
    return self;
  });
}

ValueGrid& grid(VALUE self) {
  return *static_cast<ValueGrid*>(RTYPEDDATA_DATA(self));
}

// The value stored earliest among those within the host's tolerance of coords, or nil.
VALUE grid_find(VALUE self, VALUE coords) {
  const VALUE* found = grid(self).find(read_point(coords));
  return found == nullptr ? Qnil : *found;
}

VALUE grid_insert(VALUE self, VALUE coords, VALUE value) {
  grid(self).insert(read_point(coords), value);
  return value;
}

VALUE grid_delete(VALUE self, VALUE coords, VALUE value) {
  grid(self).remove(read_point(coords), value);
  return Qnil;
}

VALUE grid_clear(VALUE self) {
  grid(self).clear();
  return self;
}

}  // namespace

void init_point_grid(VALUE stand_in) {
  VALUE klass = rb_define_class_under(stand_in, "PointGrid", rb_cObject);
  rb_define_alloc_func(klass, grid_alloc);
  orven::define_method<grid_find>(klass, "find");
  orven::define_method<grid_insert>(klass, "insert");
  orven::define_method<grid_delete>(klass, "delete");
  orven::define_method<grid_clear>(klass, "clear");
}

}  // namespace host_geom
