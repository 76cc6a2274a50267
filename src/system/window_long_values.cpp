// ORVEN::Window's window and class long values, its menu and its module. Window longs cross as signed
// 64-bit Integers, class longs as unsigned ones.
#include "core/bridge.hpp"
#include "core/released_calls.hpp"
#include "system/window_module.hpp"

namespace orven::system::window {

VALUE get_long(VALUE, VALUE h, VALUE index) {
  HWND hwnd = to_window(h);
  return from_i64(GetWindowLongPtrW(hwnd, to_i32(index)));
}

VALUE set_long(VALUE, VALUE h, VALUE index, VALUE value) {
  HWND hwnd = to_window(h);
  int slot = to_i32(index);
  LONG_PTR new_value = static_cast<LONG_PTR>(to_i64(value));
  // The styles are changed through messages to the window.
  return from_i64(call_for_window(hwnd, [=]() { return SetWindowLongPtrW(hwnd, slot, new_value); }));
}

VALUE get_class_long(VALUE, VALUE h, VALUE index) {
  HWND hwnd = to_window(h);
  return from_u64(GetClassLongPtrW(hwnd, to_i32(index)));
}

VALUE set_class_long(VALUE, VALUE h, VALUE index, VALUE value) {
  HWND hwnd = to_window(h);
  int slot = to_i32(index);
  LONG_PTR new_value = static_cast<LONG_PTR>(to_i64(value));
  return from_u64(SetClassLongPtrW(hwnd, slot, new_value));
}

VALUE get_menu(VALUE, VALUE h) {
  return from_handle_or_nil(GetMenu(to_window(h)));
}

// The menu is checked after the window; nil removes the menu.
VALUE set_menu(VALUE, VALUE h, VALUE menu) {
  HWND hwnd = to_window(h);
  HMENU menu_handle = to_menu(menu);
  return from_bool(call_for_window(hwnd, [hwnd, menu_handle]() { return SetMenu(hwnd, menu_handle); }) ==
                   TRUE);
}

VALUE get_module_handle(VALUE, VALUE h) {
  return from_handle_or_nil(static_cast<std::uintptr_t>(GetWindowLongPtrW(to_window(h), GWLP_HINSTANCE)));
}

}  // namespace orven::system::window
