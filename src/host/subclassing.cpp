/*
 * Swaps a host window's procedure for the library's and later gives the host's procedure back. The
 * saved slot in sketchup_state.saved both holds the procedure to restore and marks the window as
 * subclassed. unsubclass_parts restores every part except the main window, which has its own pair
 * of functions.
 */
#include "host/subclassing.hpp"

#include "host/host_windows.hpp"
#include "host/window_procedures.hpp"

namespace orven::host {

namespace {

void subclass(HWND window, WNDPROC procedure, WNDPROC& saved) {
  // A set slot means the window is already subclassed. Skipping it keeps a second call from saving
  // the library's own procedure over the host's. A null window is skipped and its slot stays
  // empty.
  if (saved != nullptr || window == nullptr) return;
  saved = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

void unsubclass(HWND window, WNDPROC& saved) {
  if (saved == nullptr) return;
  // The slot is cleared even when the window no longer exists, so the same role can be subclassed
  // again later.
  if (IsWindow(window)) SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
  saved = nullptr;
}

}  // namespace

void subclass_main_window() {
  subclass(host_windows.main, &main_window_procedure, sketchup_state.saved.main);
}
void unsubclass_main_window() {
  unsubclass(host_windows.main, sketchup_state.saved.main);
}

void subclass_viewport() {
  if (IsWindow(host_windows.viewport)) {
    subclass(host_windows.viewport, &viewport_procedure, sketchup_state.saved.viewport);
  }
}
void unsubclass_viewport() {
  unsubclass(host_windows.viewport, sketchup_state.saved.viewport);
}

void subclass_scenes_tab_control() {
  subclass(host_windows.scenes_tab_control, &scenes_tab_procedure, sketchup_state.saved.scenes_tab_control);
}
void unsubclass_scenes_tab_control() {
  unsubclass(host_windows.scenes_tab_control, sketchup_state.saved.scenes_tab_control);
}

void subclass_status_bar() {
  subclass(host_windows.status_bar, &status_bar_procedure, sketchup_state.saved.status_bar);
}
void unsubclass_status_bar() {
  unsubclass(host_windows.status_bar, sketchup_state.saved.status_bar);
}

void subclass_scenes_bar() {
  subclass(host_windows.scenes_bar, &scenes_bar_procedure, sketchup_state.saved.scenes_bar);
}
void unsubclass_scenes_bar() {
  unsubclass(host_windows.scenes_bar, sketchup_state.saved.scenes_bar);
}

void subclass_containers() {
  for (int i = 0; i < kContainerCount; ++i) {
    HWND container = host_windows.containers[i];
    subclass(container, &container_procedure, sketchup_state.saved.containers[i]);
    // Both states are read anew at each subclassing. A null container counts as not filled, and
    // IsWindowVisible reports FALSE for it.
    sketchup_state.container_filled[i] = container != nullptr && has_visible_grandchild(container);
    sketchup_state.container_visible[i] = IsWindowVisible(container) == TRUE;
  }
}
void unsubclass_containers() {
  for (int i = 0; i < kContainerCount; ++i)
    unsubclass(host_windows.containers[i], sketchup_state.saved.containers[i]);
}

void unsubclass_parts() {
  unsubclass_viewport();
  unsubclass_scenes_tab_control();
  unsubclass_status_bar();
  unsubclass_scenes_bar();
  unsubclass_containers();
}

}  // namespace orven::host
