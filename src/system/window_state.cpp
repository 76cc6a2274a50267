// ORVEN::Window's state predicates, showing, enabling and closing.
#include "core/bridge.hpp"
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
  return INT2FIX(ShowWindow(hwnd, to_i32(command)));
}

VALUE bring_to_top(VALUE, VALUE h) {
  return from_bool(BringWindowToTop(to_window(h)) == TRUE);
}

VALUE is_input_enabled(VALUE, VALUE h) {
  return from_bool(IsWindowEnabled(to_window(h)) == TRUE);
}

// EnableWindow answers 1 when the window was disabled before the call.
VALUE enable_input(VALUE, VALUE h, VALUE state) {
  HWND hwnd = to_window(h);
  return from_bool(EnableWindow(hwnd, to_bool(state) ? TRUE : FALSE) == TRUE);
}

// The null window closes nothing: a message sent to no window is not handled, whatever 0 it answers.
VALUE close(VALUE, VALUE h) {
  HWND hwnd = to_window(h);
  if (hwnd == nullptr) return Qfalse;
  return from_bool(SendMessageW(hwnd, WM_SYSCOMMAND, kCloseCommand, 0) == 0);
}

VALUE draw_menu_bar(VALUE, VALUE h) {
  return from_bool(DrawMenuBar(to_window(h)) == TRUE);
}

}  // namespace orven::system::window
