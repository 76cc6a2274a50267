// ORVEN::Window's class name, caption, thread, process and the executable behind a window.

#include "core/bridge.hpp"
#include "core/released_calls.hpp"
#include "system/executable_names.hpp"
#include "system/window_module.hpp"
#include "system/window_search.hpp"

namespace orven::system::window {

namespace {

// GetClassNameW truncates a longer name to fit this many units, terminator included.
constexpr int kClassNameUnits = 256;

// Stays 0 when GetWindowThreadProcessId does not fill in an id; shared by the executable lookups
// below.
DWORD process_of(VALUE h) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(to_window(h), &process_id);
  return process_id;
}

}  // namespace

VALUE get_class_name(VALUE, VALUE h) {
  HWND hwnd = to_window(h);
  // Zero-filled, so a call that writes nothing returns an empty String.
  WCHAR name[kClassNameUnits] = {};
  GetClassNameW(hwnd, name, kClassNameUnits);
  return from_wide_string(name);
}

VALUE get_caption(VALUE, VALUE h) {
  return from_wide_string(window_caption(to_window(h)).data());
}

VALUE set_caption(VALUE, VALUE h, VALUE text) {
  HWND hwnd = to_window(h);
  WideBuffer wide = to_wide_string(text);
  // The lambda owns its own WString copy of the caption, independent of wide's buffer, for
  // call_for_window to run.
  return from_bool(call_for_window(hwnd, [hwnd, caption = WString(wide.get())]() {
                     return SetWindowTextW(hwnd, caption.c_str());
                   }) == TRUE);
}

VALUE get_thread_id(VALUE, VALUE h) {
  // The return value of GetWindowThreadProcessId is the thread id; no process id is asked for.
  return from_u32(GetWindowThreadProcessId(to_window(h), nullptr));
}

VALUE get_process_id(VALUE, VALUE h) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(to_window(h), &process_id);
  return from_u32(process_id);
}

VALUE get_executable_path(VALUE, VALUE h) {
  return executable_path(process_of(h));
}

VALUE get_executable_name(VALUE, VALUE h) {
  return executable_name(process_of(h));
}

}  // namespace orven::system::window
