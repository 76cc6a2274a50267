// The cursor's position, on the screen or relative to the viewport, and what lies under it.
#include "core/bridge.hpp"
#include "host/host_windows.hpp"
#include "input/cursor_coordinates.hpp"
#include "input/cursor_module.hpp"

namespace orven::input::methods {

// get_pos(mode = 1): [x, y], or nil when Windows cannot tell the position or, relative to the viewport,
// when the host has no viewport.
VALUE get_pos(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 0, 1);
  bool relative = viewport_relative(argc, argv, 0);
  POINT point{};
  if (GetCursorPos(&point) != TRUE) return Qnil;
  RECT viewport{};
  if (relative && !viewport_rect(viewport)) return Qnil;
  return integer_array({static_cast<std::int64_t>(point.x) - viewport.left,
                        static_cast<std::int64_t>(point.y) - viewport.top});
}

// set_pos(x, y, mode = 1): the mode is read first, then x and y.
VALUE set_pos(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 2, 3);
  bool relative = viewport_relative(argc, argv, 2);
  LONG x = to_i32(argv[0]);
  LONG y = to_i32(argv[1]);
  POINT point{x, y};
  if (relative) {
    RECT viewport{};
    if (!viewport_rect(viewport)) return Qfalse;
    point = to_screen(x, y, viewport);
  }
  return from_bool(SetCursorPos(point.x, point.y) == TRUE);
}

// Whether the cursor is over the main window itself: its frame, or a part of its client area that no
// child window (viewport, bar) covers.
VALUE is_main_window_target_p(VALUE) {
  HWND main = host::host_windows.main;
  POINT point{};
  return from_bool(main != nullptr && GetCursorPos(&point) == TRUE && WindowFromPoint(point) == main);
}

// Whether the cursor lies within the viewport's client area, both edges included, whatever window
// covers it.
VALUE is_viewport_target_p(VALUE) {
  RECT v{};
  POINT p{};
  return from_bool(viewport_rect(v) && GetCursorPos(&p) == TRUE && p.x >= v.left && p.x <= v.right &&
                   p.y >= v.top && p.y <= v.bottom);
}

}  // namespace orven::input::methods
