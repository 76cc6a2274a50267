// The viewport's client area in screen coordinates, and its origin, size and centre.
#include "core/bridge.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"
#include "system/window_values.hpp"

namespace orven::host::methods {

VALUE get_viewport_rect(VALUE) {
  return system::rect_array(viewport_client_rect());
}

VALUE get_viewport_origin(VALUE) {
  RECT r = viewport_client_rect();
  return system::point_array(r.left, r.top);
}

VALUE get_viewport_size(VALUE) {
  RECT r = viewport_client_rect();
  return system::point_array(r.right - r.left, r.bottom - r.top);
}

// Relative to the viewport's own client origin.
VALUE get_viewport_center(VALUE) {
  RECT r = viewport_client_rect();
  return system::point_array((r.right - r.left) / 2, (r.bottom - r.top) / 2);
}

}  // namespace orven::host::methods
