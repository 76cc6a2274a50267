// ORVEN::Window's state predicates, showing, enabling and closing.
#include "core/bridge.hpp"
#include "core/released_calls.hpp"
#include "system/window_module.hpp"

namespace orven::system::window {

namespace {

constexpr WPARAM kCloseCommand = 0xF060;  // SC_CLOSE

}  // namespace

// The one handle argument converted without the nil rule and without the validity check.
VALUE is_valid_p(VALUE, VALUE handle) {
  return from_bool(IsWindow(reinterpret_cast<HWND>(to_handle(handle))) == TRUE);
}

VALUE is_active_p(VALUE, VALUE h) {
  HWND hwnd = to_window(h);
  return from_bool(GetActiveWindow() == hwnd);
}

VALUE is_visible_p(VALUE, VALUE h) {
  return from_bool(IsWindowVisible(to_window(h)) == TRUE);
}

VALUE is_unicode_p(VALUE, VALUE h) {
  return from_bool(IsWindowUnicode(to_window(h)) == TRUE);
}

VALUE is_maximized_p(VALUE, VALUE h) {
  return from_bool(IsZoomed(to_window(h)) == TRUE);
}

VALUE is_minimized_p(VALUE, VALUE h) {
  return from_bool(IsIconic(to_window(h)) == TRUE);
}

VALUE is_restored_p(VALUE, VALUE h) {
  HWND hwnd = to_window(h);
  return from_bool(IsIconic(hwnd) == 0 && IsZoomed(hwnd) == 0);
}

VALUE is_child_p(VALUE, VALUE h, VALUE parent) {
  HWND hwnd = to_window(h);
  HWND parent_hwnd = to_window(parent);
  return from_bool(IsChild(parent_hwnd, hwnd) == TRUE);
}

// Windows' result: non-zero when the window was visible before.
VALUE show(VALUE, VALUE h, VALUE command) {
  HWND hwnd = to_window(h);
  int how = to_i32(command);
  return INT2FIX(call_for_window(hwnd, [hwnd, how]() { return ShowWindow(hwnd, how); }));
}

VALUE bring_to_top(VALUE, VALUE h) {
  HWND hwnd = to_window(h);
  return from_bool(call_for_window(hwnd, [hwnd]() { return BringWindowToTop(hwnd); }) == TRUE);
}

VALUE is_input_enabled(VALUE, VALUE h) {
  return from_bool(IsWindowEnabled(to_window(h)) == TRUE);
}

// EnableWindow answers 1 when the window was disabled before the call.
VALUE enable_input(VALUE, VALUE h, VALUE state) {
  HWND hwnd = to_window(h);
  BOOL enable = to_bool(state) ? TRUE : FALSE;
  return from_bool(call_for_window(hwnd, [hwnd, enable]() { return EnableWindow(hwnd, enable); }) == TRUE);
}

// True when the window answered the close command with 0. A window whose thread does not answer within the
// bound, or looks hung, gets false at once rather than stopping the caller (send_bounded). The null window
// closes nothing: a message sent to no window is not handled, whatever 0 it answers.
VALUE close(VALUE, VALUE h) {
  HWND hwnd = to_window(h);
  if (hwnd == nullptr) return Qfalse;
  return from_bool(call_for_window(hwnd, [hwnd]() {
    LRESULT result = 0;
    return send_bounded(hwnd, WM_SYSCOMMAND, kCloseCommand, 0, result) && result == 0;
  }));
}

VALUE draw_menu_bar(VALUE, VALUE h) {
  HWND hwnd = to_window(h);
  return from_bool(call_for_window(hwnd, [hwnd]() { return DrawMenuBar(hwnd); }) == TRUE);
}

}  // namespace orven::system::window
