#include "input/cursor_coordinates.hpp"

#include <algorithm>
#include <limits>

#include "core/bridge.hpp"
#include "host/host_windows.hpp"

namespace orven::input {

namespace {

LONG offset(LONG coordinate, LONG by) {
  std::int64_t sum = static_cast<std::int64_t>(coordinate) + by;
  return static_cast<LONG>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

}  // namespace

bool viewport_relative(int argc, const VALUE* argv, int index) {
  return argc > index && to_i32(argv[index]) == 2;
}

bool viewport_rect(RECT& rect) {
  if (!host::refresh_viewport()) return false;
  rect = host::viewport_client_rect();
  return true;
}

POINT to_screen(LONG x, LONG y, const RECT& viewport) {
  return POINT{offset(x, viewport.left), offset(y, viewport.top)};
}

RECT to_screen(const RECT& relative, const RECT& viewport) {
  return RECT{offset(relative.left, viewport.left), offset(relative.top, viewport.top),
              offset(relative.right, viewport.right), offset(relative.bottom, viewport.bottom)};
}

VALUE integer_array(std::initializer_list<std::int64_t> values) {
  return protect([&]() {
    VALUE array = rb_ary_new_capa(static_cast<long>(values.size()));
    for (std::int64_t v : values)
      rb_ary_push(array, LL2NUM(v));
    return array;
  });
}

}  // namespace orven::input
