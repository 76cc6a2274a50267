// Showing and hiding the status bar and the scenes bar, the scenes bar's tabs.
#include "core/bridge.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"

namespace orven::host::methods {

namespace {

bool visible(HWND window) {
  return IsWindowVisible(window) == TRUE;
}

std::int32_t scene_tab_count() {
  return static_cast<std::int32_t>(SendMessageW(host_windows.scenes_tab_control, TCM_GETITEMCOUNT, 0, 0));
}

// The optional refresh argument of the show methods, true when not given.
bool refresh_argument(int argc, const VALUE* argv) {
  return argc < 2 || to_bool(argv[1]);
}

}  // namespace

// show_status_bar(visible, refresh = true): the style bit alone changes, without ShowWindow.
VALUE show_status_bar(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 2);
  bool wanted = to_bool(argv[0]);
  bool refresh = refresh_argument(argc, argv);
  return from_bool(on_host_thread([wanted, refresh]() {
    HWND bar = host_windows.status_bar;
    if (visible(bar) == wanted) return false;
    LONG_PTR style = GetWindowLongPtrW(bar, GWL_STYLE);
    SetWindowLongPtrW(bar, GWL_STYLE,
                      wanted ? style | WS_VISIBLE : style & ~static_cast<LONG_PTR>(WS_VISIBLE));
    if (refresh) refresh_layout();
    return true;
  }));
}

VALUE is_status_bar_visible(VALUE) {
  return from_bool(visible(host_windows.status_bar));
}

// show_scenes_bar(visible, refresh = true): a bar without scenes is not shown.
VALUE show_scenes_bar(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 2);
  bool wanted = to_bool(argv[0]);
  bool refresh = refresh_argument(argc, argv);
  return from_bool(on_host_thread([wanted, refresh]() {
    HWND bar = host_windows.scenes_bar;
    if (wanted && scene_tab_count() == 0) return false;
    if (visible(bar) == wanted) return false;
    ShowWindow(bar, wanted ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (refresh) refresh_layout();
    return true;
  }));
}

VALUE is_scenes_bar_visible(VALUE) {
  return from_bool(visible(host_windows.scenes_bar));
}

VALUE is_scenes_bar_filled(VALUE) {
  return from_bool(on_host_thread(scene_tab_count) > 0);
}

VALUE is_scenes_bar_empty(VALUE) {
  return from_bool(on_host_thread(scene_tab_count) == 0);
}

// Clears every tab's highlight, then selects, focuses and highlights the tab at `index`, which is passed
// on unchecked (the tab control ignores an index past its last tab). False when there is no tab.
VALUE activate_scenes_bar_tab(VALUE, VALUE index) {
  auto wparam = static_cast<WPARAM>(static_cast<std::intptr_t>(to_i32(index)));
  return from_bool(on_host_thread([wparam]() {
    HWND tabs = host_windows.scenes_tab_control;
    std::int32_t count = scene_tab_count();
    if (count < 1) return false;
    for (std::int32_t i = 0; i < count; ++i)
      SendMessageW(tabs, TCM_HIGHLIGHTITEM, static_cast<WPARAM>(i), 0);
    SendMessageW(tabs, TCM_SETCURSEL, wparam, 0);
    SendMessageW(tabs, TCM_SETCURFOCUS, wparam, 0);
    SendMessageW(tabs, TCM_HIGHLIGHTITEM, wparam, 1);
    return true;
  }));
}

}  // namespace orven::host::methods
