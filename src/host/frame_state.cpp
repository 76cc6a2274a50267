// Maximizing, minimizing, restoring and raising the host's main window, full screen taken into account:
// its state is read from the window each time.
#include "core/bridge.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"

namespace orven::host::methods {

namespace {

// Leaving full screen into one of the framed states, on the monitor nearest the window.
constexpr std::int32_t kRestoreNormal = 0;
constexpr std::int32_t kRestoreMaximized = 1;
constexpr std::int32_t kNearestMonitor = 1;

bool zoomed() {
  return IsZoomed(host_windows.main) == TRUE;
}

bool iconic() {
  return IsIconic(host_windows.main) == TRUE;
}

}  // namespace

VALUE maximize(VALUE) {
  return from_bool(on_host_thread([]() {
    HWND main = host_windows.main;
    if (has_caption(main)) {
      if (zoomed()) return false;
      ShowWindow(main, SW_SHOWMAXIMIZED);
    } else {
      apply_full_screen(false, kRestoreMaximized, kNearestMonitor);
    }
    return true;
  }));
}

VALUE is_maximized(VALUE) {
  return from_bool(has_caption(host_windows.main) && zoomed());
}

VALUE minimize(VALUE) {
  return from_bool(on_host_thread([]() {
    if (iconic()) return false;
    ShowWindow(host_windows.main, SW_MINIMIZE);
    return true;
  }));
}

VALUE is_minimized(VALUE) {
  return from_bool(iconic());
}

// A minimized window stays minimized.
VALUE restore(VALUE) {
  return from_bool(on_host_thread([]() {
    HWND main = host_windows.main;
    if (iconic()) return false;
    if (has_caption(main)) {
      ShowWindow(main, SW_RESTORE);
    } else {
      apply_full_screen(false, kRestoreNormal, kNearestMonitor);
    }
    return true;
  }));
}

VALUE is_restored(VALUE) {
  return from_bool(has_caption(host_windows.main) && !zoomed() && !iconic());
}

// Also ORVEN::Sketchup.activate.
VALUE bring_to_top(VALUE) {
  return from_bool(on_host_thread([]() { return BringWindowToTop(host_windows.main) == TRUE; }));
}

}  // namespace orven::host::methods
