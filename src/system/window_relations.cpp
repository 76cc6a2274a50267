// ORVEN::Window's activation, keyboard focus, parent and owner relations.
#include "core/bridge.hpp"
#include "core/released_calls.hpp"
#include "system/window_module.hpp"

namespace orven::system::window {

VALUE get_active(VALUE) {
  return from_handle_or_nil(GetActiveWindow());
}

// SetActiveWindow answers the window that was active before, so that one comes back, or nil.
VALUE set_active(VALUE, VALUE h) {
  return from_handle_or_nil(SetActiveWindow(to_window(h)));
}

VALUE get_keyboard_focus(VALUE) {
  return from_handle_or_nil(GetFocus());
}

// Likewise, SetFocus answers the window that had the focus before.
VALUE set_keyboard_focus(VALUE, VALUE h) {
  return from_handle_or_nil(SetFocus(to_window(h)));
}

VALUE get_parent(VALUE, VALUE h) {
  return from_handle_or_nil(GetParent(to_window(h)));
}

// The new parent is checked before the window.
VALUE set_parent(VALUE, VALUE h, VALUE new_parent) {
  HWND parent = to_window(new_parent);
  HWND hwnd = to_window(h);
  // The previous parent comes back; call_for_window gets both handles by value.
  return from_handle_or_nil(call_for_window(hwnd, [hwnd, parent]() { return SetParent(hwnd, parent); }));
}

VALUE get_ancestor(VALUE, VALUE h, VALUE flags) {
  HWND hwnd = to_window(h);
  // flags go to GetAncestor as an unsigned 32-bit value (GA_PARENT, GA_ROOT or GA_ROOTOWNER).
  return from_handle_or_nil(GetAncestor(hwnd, to_u32(flags)));
}

VALUE get_related(VALUE, VALUE h, VALUE command) {
  HWND hwnd = to_window(h);
  // command is a GetWindow relation such as GW_OWNER or GW_HWNDNEXT.
  return from_handle_or_nil(GetWindow(hwnd, to_u32(command)));
}

}  // namespace orven::system::window
