// The Ruby side of a native container that holds Ruby values for the stand-in's Ruby code (the point grid,
// the box index): a class under HostStandIn whose objects own one `Holder` each, whose mark function pins
// every value the holder keeps (`Holder::each_value`), so that the holder may key them by address.
#pragma once

#include "geom.hpp"

namespace host_geom {

template <typename Holder>
class ValueHolder {
 public:
  // Defines HostStandIn::<name> with its allocator; `type_name` names its typed data.
  static VALUE define(VALUE stand_in, const char* name, const char* type_name) {
    type_ = data_type(type_name, mark, release, nullptr, 0);
    VALUE klass = rb_define_class_under(stand_in, name, rb_cObject);
    rb_define_alloc_func(klass, alloc);
    return klass;
  }

  static Holder& of(VALUE self) { return *static_cast<Holder*>(RTYPEDDATA_DATA(self)); }

 private:
  // rb_gc_mark pins: the values never move while a holder holds them.
  static void mark(void* data) {
    if (data != nullptr) static_cast<Holder*>(data)->each_value([](VALUE value) { rb_gc_mark(value); });
  }
  static void release(void* data) { delete static_cast<Holder*>(data); }
  static VALUE alloc(VALUE klass) {
    return orven::guarded([&]() {
      VALUE self = orven::protect([&]() { return TypedData_Wrap_Struct(klass, &type_, nullptr); });
      RTYPEDDATA_DATA(self) = new Holder();
      return self;
    });
  }

  static inline rb_data_type_t type_{};
};

}  // namespace host_geom
