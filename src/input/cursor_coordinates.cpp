/*
 * Turns ORVEN::Cursor's mode argument into a choice of coordinates, fetches the viewport's screen
 * rectangle from the host windows, shifts viewport-relative values onto the screen, and packs
 * results as Integer Arrays.
 */
#include "input/cursor_coordinates.hpp"

#include "core/bridge.hpp"
#include "core/saturate.hpp"
#include "host/host_windows.hpp"

namespace orven::input {

bool viewport_relative(int argc, const VALUE* argv, int index) {
  return argc > index && to_i32(argv[index]) == 2;
}

bool viewport_rect(RECT& rect) {
  if (!host::refresh_viewport()) return false;
  rect = host::viewport_client_rect();
  return true;
}

POINT to_screen(LONG x, LONG y, const RECT& viewport) {
  // Sums are taken in 64 bits so they cannot overflow before saturation: x 2147483647 with left
  // 100 gives 2147483747, which is cut to 2147483647.
  return POINT{saturate_i32(std::int64_t{x} + viewport.left), saturate_i32(std::int64_t{y} + viewport.top)};
}

RECT to_screen(const RECT& relative, const RECT& viewport) {
  return RECT{saturate_i32(std::int64_t{relative.left} + viewport.left),
              saturate_i32(std::int64_t{relative.top} + viewport.top),
              saturate_i32(std::int64_t{relative.right} + viewport.right),
              saturate_i32(std::int64_t{relative.bottom} + viewport.bottom)};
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
