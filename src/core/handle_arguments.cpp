// Window and menu handle arguments.
#include "core/bridge.hpp"

namespace orven {

// Nil yields a null window, returned unchecked; any other handle must pass IsWindow or raise
// TypeError.
HWND to_window(VALUE value) {
  auto hwnd = reinterpret_cast<HWND>(to_handle_or_null(value));
  if (hwnd && !IsWindow(hwnd)) raise_type_error("Given handle does not reference a valid window!");
  return hwnd;
}

// The same rule for menus, with IsMenu as the check.
HMENU to_menu(VALUE value) {
  auto menu = reinterpret_cast<HMENU>(to_handle_or_null(value));
  if (menu && !IsMenu(menu)) raise_type_error("Given handle does not reference a valid menu!");
  return menu;
}

}  // namespace orven
