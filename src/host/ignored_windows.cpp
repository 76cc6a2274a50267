/*
 * Keeps the set of ignored windows, adding only windows of the host's process and taking handles
 * out on request.
 */
#include "host/ignored_windows.hpp"

#include "core/bridge.hpp"
#include "host/floating_windows.hpp"
#include "host/host_windows.hpp"

namespace orven::host {

VALUE include_window(WindowSet& ignored, VALUE handle) {
  // A handle not in the set leaves erase with a count of 0, which answers false.
  return from_bool(ignored.erase(reinterpret_cast<HWND>(to_handle_or_null(handle))) != 0);
}

VALUE ignore_window(WindowSet& ignored, VALUE handle) {
  HWND window = to_window(handle);
  if (!is_host_window(window)) return Qfalse;
  ignored.insert(window);
  return Qtrue;
}

}  // namespace orven::host
