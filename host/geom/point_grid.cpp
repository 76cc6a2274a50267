// HostStandIn::PointGrid: the spatial hash for the stand-in's Ruby code, holding any Ruby values.
#include "point_grid.hpp"
#include "value_holder.hpp"

namespace host_geom {

namespace {

using ValueGrid = PointGrid<VALUE>;

using Grids = ValueHolder<ValueGrid>;

ValueGrid& grid(VALUE self) {
  return Grids::of(self);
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
  VALUE klass = Grids::define(stand_in, "PointGrid", "HostStandIn::PointGrid");
  orven::define_method<grid_find>(klass, "find");
  orven::define_method<grid_insert>(klass, "insert");
  orven::define_method<grid_delete>(klass, "delete");
  orven::define_method<grid_clear>(klass, "clear");
}

}  // namespace host_geom
