// ORVEN::Window's placement: [length, flags, show command, [min x, min y], [max x, max y],
// [normal left, top, right, bottom]], as WINDOWPLACEMENT holds it.
#include "core/bridge.hpp"
#include "core/released_calls.hpp"
#include "system/window_module.hpp"
#include "system/window_values.hpp"

namespace orven::system::window {

VALUE get_placement(VALUE, VALUE h) {
  HWND hwnd = to_window(h);
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(hwnd, &placement);
  VALUE min_pt = point_array(placement.ptMinPosition.x, placement.ptMinPosition.y);
  VALUE max_pt = point_array(placement.ptMaxPosition.x, placement.ptMaxPosition.y);
  VALUE rect = rect_array(placement.rcNormalPosition);
  return protect([&]() {
    return rb_ary_new_from_args(6, UINT2NUM(placement.length), UINT2NUM(placement.flags),
                                UINT2NUM(placement.showCmd), min_pt, max_pt, rect);
  });
}

// The Array arguments are checked before the window; then the values are read in order.
VALUE set_placement(VALUE, VALUE h, VALUE flags, VALUE show_command, VALUE min_pt, VALUE max_pt, VALUE rect) {
  check_array(min_pt, "min_pt");
  check_array(max_pt, "max_pt");
  check_array(rect, "rect");
  HWND hwnd = to_window(h);
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  placement.flags = to_u32(flags);
  placement.showCmd = to_u32(show_command);
  placement.ptMinPosition.x = entry_i32(min_pt, 0);
  placement.ptMinPosition.y = entry_i32(min_pt, 1);
  placement.ptMaxPosition.x = entry_i32(max_pt, 0);
  placement.ptMaxPosition.y = entry_i32(max_pt, 1);
  placement.rcNormalPosition = array_rect(rect);
  return from_bool(
      call_for_window(hwnd, [hwnd, placement]() { return SetWindowPlacement(hwnd, &placement); }) == TRUE);
}

}  // namespace orven::system::window
