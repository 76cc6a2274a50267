// Rectangles and points of ORVEN::Window as Ruby Arrays: [left, top, right, bottom] and [x, y], each a
// 32-bit signed Integer.
#pragma once

#include "core/bridge.hpp"

namespace orven::system {

inline VALUE rect_array(const RECT& r) {
  return protect([&]() {
    return rb_ary_new_from_args(4, INT2NUM(r.left), INT2NUM(r.top), INT2NUM(r.right), INT2NUM(r.bottom));
  });
}

inline VALUE point_array(LONG x, LONG y) {
  return protect([&]() { return rb_ary_new_from_args(2, INT2NUM(x), INT2NUM(y)); });
}

// Raises TypeError "Expected an array for the '<name>' parameter!" unless `value` is an Array itself.
inline void check_array(VALUE value, const char* name) {
  if (!RB_TYPE_P(value, T_ARRAY)) {
    raise_type_error(std::string("Expected an array for the '") + name + "' parameter!");
  }
}

// Entry `index` of a checked Array as int32 (a missing entry is nil and raises the conversion's error).
inline std::int32_t entry_i32(VALUE array, long index) {
  return to_i32(rb_ary_entry(array, index));
}

inline RECT array_rect(VALUE array) {
  RECT r;
  r.left = entry_i32(array, 0);
  r.top = entry_i32(array, 1);
  r.right = entry_i32(array, 2);
  r.bottom = entry_i32(array, 3);
  return r;
}

}  // namespace orven::system
