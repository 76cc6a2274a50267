// The handles that discovery found, as Integers (nil for a part that was not found).
#include "core/bridge.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"

namespace orven::host::methods {

VALUE get_main_window(VALUE) {
  return from_handle_or_nil(host_windows.main);
}

VALUE get_menu_bar(VALUE) {
  return from_handle_or_nil(host_windows.menu_bar);
}

VALUE get_viewport(VALUE) {
  return from_handle_or_nil(refresh_viewport());
}

VALUE get_status_bar(VALUE) {
  return from_handle_or_nil(host_windows.status_bar);
}

VALUE get_scenes_bar(VALUE) {
  return from_handle_or_nil(host_windows.scenes_bar);
}

VALUE get_toolbar_containers(VALUE) {
  VALUE handles[kContainerCount];
  for (int i = 0; i < kContainerCount; ++i)
    handles[i] = from_handle_or_nil(host_windows.containers[i]);
  return protect([&]() { return rb_ary_new_from_values(kContainerCount, handles); });
}

}  // namespace orven::host::methods
