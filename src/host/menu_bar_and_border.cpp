// Taking the host's menu bar off its main window and putting it back, and the viewport's sunken border.
// Both are read from the windows each time.
#include "core/bridge.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"

namespace orven::host::methods {

namespace {

// The viewport's extended style is replaced as a whole: other extended bits are dropped.
constexpr UINT kFrameChanged = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                               SWP_SHOWWINDOW | SWP_NOOWNERZORDER;

bool menu_bar_set() {
  return GetMenu(host_windows.main) == host_windows.menu_bar;
}

bool viewport_border_set(HWND viewport) {
  return (GetWindowLongPtrW(viewport, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
}

}  // namespace

// The captured menu bar is never destroyed here: putting it back reuses its handle.
VALUE set_menu_bar(VALUE, VALUE state) {
  bool wanted = to_bool(state);
  return from_bool(on_host_thread([wanted]() {
    if (menu_bar_set() == wanted) return false;
    return SetMenu(host_windows.main, wanted ? host_windows.menu_bar : nullptr) == TRUE;
  }));
}

VALUE is_menu_bar_set(VALUE) {
  return from_bool(menu_bar_set());
}

VALUE set_viewport_border(VALUE, VALUE state) {
  bool wanted = to_bool(state);
  return from_bool(on_host_thread([wanted]() {
    HWND viewport = refresh_viewport();
    if (viewport_border_set(viewport) == wanted) return false;
    LockWindowUpdate(viewport);
    SetWindowLongPtrW(viewport, GWL_EXSTYLE, wanted ? WS_EX_CLIENTEDGE : 0);
    LockWindowUpdate(nullptr);
    SetWindowPos(viewport, nullptr, 0, 0, 0, 0, kFrameChanged);
    return true;
  }));
}

VALUE is_viewport_border_set(VALUE) {
  return from_bool(viewport_border_set(refresh_viewport()));
}

}  // namespace orven::host::methods
