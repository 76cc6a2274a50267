// ORVEN::Sketchup's questions about the host process: its module, executable, registry location, ids and
// whether it is active.
#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"
#include "system/executable_names.hpp"

namespace orven::host::methods {

VALUE get_module_handle(VALUE) {
  return from_handle_or_nil(host_windows.module_instance);
}

VALUE get_executable_path(VALUE) {
  return system::executable_path(host_windows.process_id);
}

VALUE get_executable_name(VALUE) {
  return system::executable_name(host_windows.process_id);
}

VALUE get_registry_path(VALUE) {
  // The buffer starts as the version-5 key. Versions 6 to 8 use the Google key with their number,
  // and any other version uses the year-named key, so 15 gives
  // "HKEY_CURRENT_USER/Software/SketchUp/SketchUp 2015/". snprintf cuts a longer result at the
  // 64-unit buffer.
  char path[64] = "HKEY_CURRENT_USER/Software/Google/Google SketchUp5/";
  int version = host_api.major_version;
  // The interpreter's snprintf (ruby.h replaces the C library's).
  if (version >= 6 && version <= 8) {
    snprintf(path, sizeof path, "HKEY_CURRENT_USER/Software/Google/SketchUp%d/", version);
  } else if (version != 5) {
    snprintf(path, sizeof path, "HKEY_CURRENT_USER/Software/SketchUp/SketchUp 20%d/", version);
  }
  return protect([&]() { return rb_utf8_str_new_cstr(path); });
}

VALUE get_process_id(VALUE) {
  return from_u32(host_windows.process_id);
}

VALUE get_thread_id(VALUE) {
  return from_u32(host_windows.main_thread_id);
}

VALUE is_main_window_active_p(VALUE) {
  HWND active = GetActiveWindow();
  // The null check makes the answer false when this thread has no active window, even if no main
  // window was found.
  return from_bool(active != nullptr && active == host_windows.main);
}

VALUE is_active_p(VALUE) {
  // Any window that is_host_window accepts counts here, not only the main window.
  return from_bool(is_host_window(GetActiveWindow()));
}

}  // namespace orven::host::methods
