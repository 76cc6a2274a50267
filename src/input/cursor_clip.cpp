// Confining the cursor to a rectangle of the screen (Windows keeps one for the whole desktop; without
// one, it reports the whole screen).
#include "core/bridge.hpp"
#include "host/host_windows.hpp"
#include "input/cursor_coordinates.hpp"
#include "input/cursor_module.hpp"

namespace orven::input::methods {

namespace {

VALUE clip(const RECT* rect) {
  return from_bool(ClipCursor(rect) == TRUE);
}

}  // namespace

// get_clip_rect(mode = 1): [left, top, right, bottom], or nil when Windows cannot tell the rectangle
// or, relative to the viewport, when the host has no viewport.
VALUE get_clip_rect(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 0, 1);
  bool relative = viewport_relative(argc, argv, 0);
  RECT rect{};
  if (GetClipCursor(&rect) != TRUE) return Qnil;
  RECT viewport{};
  if (relative && !viewport_rect(viewport)) return Qnil;
  return integer_array({static_cast<std::int64_t>(rect.left) - viewport.left,
                        static_cast<std::int64_t>(rect.top) - viewport.top,
                        static_cast<std::int64_t>(rect.right) - viewport.right,
                        static_cast<std::int64_t>(rect.bottom) - viewport.bottom});
}

// set_clip_rect(left, top, right, bottom, mode = 1): the mode is read first, then the edges in order.
VALUE set_clip_rect(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 4, 5);
  bool relative = viewport_relative(argc, argv, 4);
  RECT rect{};
  rect.left = to_i32(argv[0]);
  rect.top = to_i32(argv[1]);
  rect.right = to_i32(argv[2]);
  rect.bottom = to_i32(argv[3]);
  if (relative) {
    RECT viewport{};
    if (!viewport_rect(viewport)) return Qfalse;
    rect = to_screen(rect, viewport);
  }
  return clip(&rect);
}

// The main window's whole rectangle, frame included.
VALUE clip_to_main_window(VALUE) {
  RECT rect{};
  if (GetWindowRect(host::host_windows.main, &rect) != TRUE) return Qfalse;
  return clip(&rect);
}

VALUE clip_to_viewport(VALUE) {
  RECT rect{};
  if (!viewport_rect(rect)) return Qfalse;
  return clip(&rect);
}

VALUE clear_clip(VALUE) {
  return clip(nullptr);
}

}  // namespace orven::input::methods
