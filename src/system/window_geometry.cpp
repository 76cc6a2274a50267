// ORVEN::Window's rectangles, position and size, resizability and point mapping.
#include "core/bridge.hpp"
#include "core/released_calls.hpp"
#include "core/saturate.hpp"
#include "system/window_layout.hpp"
#include "system/window_module.hpp"
#include "system/window_values.hpp"

namespace orven::system::window {

namespace {

// set_rect, set_origin and set_size: activate brings the window to the top and activates it; without it
// neither Z order nor activation changes.
constexpr UINT kPlace = SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
constexpr UINT kPlaceQuietly = kPlace | SWP_NOACTIVATE | SWP_NOZORDER;
// set_resizeable keeps the Z order; activate decides only about activation.
constexpr UINT kFrameOnly = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | kPlace;

UINT place_flags(int argc, const VALUE* argv, int activate_index, UINT extra) {
  bool activate = argc <= activate_index || to_bool(argv[activate_index]);
  return (activate ? kPlace : kPlaceQuietly) | extra;
}

RECT window_rect(VALUE h) {
  RECT rect{};
  GetWindowRect(to_window(h), &rect);
  return rect;
}

// ClientToScreen or ScreenToClient of one point.
template <typename Convert>
VALUE convert_point(VALUE h, VALUE x, VALUE y, Convert convert) {
  HWND hwnd = to_window(h);
  POINT point;
  point.x = to_i32(x);
  point.y = to_i32(y);
  convert(hwnd, &point);
  return point_array(point.x, point.y);
}

}  // namespace

VALUE get_rect(VALUE, VALUE h) {
  return rect_array(window_rect(h));
}

// set_rect(h, left, top, right, bottom, activate = true)
VALUE set_rect(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 5, 6);
  HWND hwnd = to_window(argv[0]);
  int left = to_i32(argv[1]);
  int top = to_i32(argv[2]);
  int right = to_i32(argv[3]);
  int bottom = to_i32(argv[4]);
  UINT flags = place_flags(argc, argv, 5, 0);
  int width = saturate_i32(std::int64_t{right} - left);
  int height = saturate_i32(std::int64_t{bottom} - top);
  return from_bool(call_for_window(hwnd, [=]() {
                     return SetWindowPos(hwnd, HWND_TOP, left, top, width, height, flags);
                   }) == TRUE);
}

VALUE get_client_rect(VALUE, VALUE h) {
  RECT rect{};
  GetClientRect(to_window(h), &rect);
  return rect_array(rect);
}

VALUE adjust_rect(VALUE, VALUE rect, VALUE style, VALUE ex_style, VALUE has_menu) {
  check_array(rect, "rect");
  RECT r = array_rect(rect);
  DWORD window_style = to_u32(style);
  DWORD extended_style = to_u32(ex_style);
  AdjustWindowRectEx(&r, window_style, to_bool(has_menu) ? TRUE : FALSE, extended_style);
  return rect_array(r);
}

// nil unlocks.
VALUE lock_update(VALUE, VALUE h) {
  return from_bool(LockWindowUpdate(to_window(h)) == TRUE);
}

// insert_after is a window or one of HWND_TOP (0), HWND_BOTTOM (1), HWND_TOPMOST (-1), HWND_NOTOPMOST (-2),
// passed unchecked.
VALUE set_pos(VALUE, VALUE h, VALUE insert_after, VALUE x, VALUE y, VALUE width, VALUE height, VALUE flags) {
  HWND hwnd = to_window(h);
  auto after = reinterpret_cast<HWND>(static_cast<std::intptr_t>(to_i64(insert_after)));
  int left = to_i32(x);
  int top = to_i32(y);
  int cx = to_i32(width);
  int cy = to_i32(height);
  UINT position_flags = to_u32(flags);
  return from_bool(call_for_window(hwnd, [=]() {
                     return SetWindowPos(hwnd, after, left, top, cx, cy, position_flags);
                   }) == TRUE);
}

// move(h, x, y, width, height, repaint = true)
VALUE move(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 5, 6);
  HWND hwnd = to_window(argv[0]);
  int x = to_i32(argv[1]);
  int y = to_i32(argv[2]);
  int cx = to_i32(argv[3]);
  int cy = to_i32(argv[4]);
  BOOL repaint = argc < 6 || to_bool(argv[5]) ? TRUE : FALSE;
  return from_bool(call_for_window(hwnd, [=]() { return MoveWindow(hwnd, x, y, cx, cy, repaint); }) == TRUE);
}

VALUE get_origin(VALUE, VALUE h) {
  RECT rect = window_rect(h);
  return point_array(rect.left, rect.top);
}

// set_origin(h, x, y, activate = true)
VALUE set_origin(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 3, 4);
  HWND hwnd = to_window(argv[0]);
  int x = to_i32(argv[1]);
  int y = to_i32(argv[2]);
  UINT flags = place_flags(argc, argv, 3, SWP_NOSIZE);
  return from_bool(call_for_window(hwnd, [=]() { return SetWindowPos(hwnd, HWND_TOP, x, y, 0, 0, flags); }) ==
                   TRUE);
}

VALUE get_size(VALUE, VALUE h) {
  RECT rect = window_rect(h);
  return point_array(saturate_i32(std::int64_t{rect.right} - rect.left),
                     saturate_i32(std::int64_t{rect.bottom} - rect.top));
}

// set_size(h, width, height, activate = true)
VALUE set_size(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 3, 4);
  HWND hwnd = to_window(argv[0]);
  int cx = to_i32(argv[1]);
  int cy = to_i32(argv[2]);
  UINT flags = place_flags(argc, argv, 3, SWP_NOMOVE);
  return from_bool(
      call_for_window(hwnd, [=]() { return SetWindowPos(hwnd, HWND_TOP, 0, 0, cx, cy, flags); }) == TRUE);
}

VALUE is_resizeable(VALUE, VALUE h) {
  return from_bool((GetWindowLongPtrW(to_window(h), GWL_STYLE) & WS_THICKFRAME) != 0);
}

// set_resizeable(h, state, activate = true): false when the sizing border is already as asked.
VALUE set_resizeable(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 2, 3);
  HWND hwnd = to_window(argv[0]);
  bool state = to_bool(argv[1]);
  UINT flags = argc < 3 || to_bool(argv[2]) ? kFrameOnly : kFrameOnly | SWP_NOACTIVATE;
  LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  if (((style & WS_THICKFRAME) != 0) == state) return Qfalse;
  return from_bool(call_for_window(hwnd, [=]() {
                     LockWindowUpdate(hwnd);
                     SetWindowLongPtrW(
                         hwnd, GWL_STYLE,
                         state ? style | WS_THICKFRAME : style & ~static_cast<LONG_PTR>(WS_THICKFRAME));
                     LockWindowUpdate(nullptr);
                     return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, flags);
                   }) == TRUE);
}

// Has the window lay itself out again (WM_SIZE 0, 0 while its input is disabled) and paints it with its
// children and frame; false when it does not answer (see lay_out_again). The null window refreshes
// nothing: it would mean the desktop, whose synchronous repaint waits on every window of every process,
// hung ones included.
VALUE refresh(VALUE, VALUE h) {
  HWND hwnd = to_window(h);
  if (hwnd == nullptr) return Qfalse;
  return from_bool(call_for_window(hwnd, [hwnd]() { return lay_out_again(hwnd); }));
}

VALUE client_to_screen(VALUE, VALUE h, VALUE x, VALUE y) {
  return convert_point(h, x, y, ClientToScreen);
}

VALUE screen_to_client(VALUE, VALUE h, VALUE x, VALUE y) {
  return convert_point(h, x, y, ScreenToClient);
}

// nil stands for the screen on either side.
VALUE map_point(VALUE, VALUE from, VALUE to, VALUE x, VALUE y) {
  HWND from_hwnd = to_window(from);
  HWND to_hwnd = to_window(to);
  POINT point;
  point.x = to_i32(x);
  point.y = to_i32(y);
  MapWindowPoints(from_hwnd, to_hwnd, &point, 1);
  return point_array(point.x, point.y);
}

}  // namespace orven::system::window
