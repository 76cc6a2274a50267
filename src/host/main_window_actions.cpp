// ORVEN::Sketchup's actions on the host's main window: its caption, laying it out again, closing it, and
// the main windows of the other running instances of the host.
#include <algorithm>
#include <set>
#include <vector>

#include "core/bridge.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"
#include "system/process_handle.hpp"
#include "system/window_search.hpp"

namespace orven::host {

namespace {

constexpr int kClassNameUnits = 128;
constexpr DWORD kBaseNameUnits = 20;

// The other instance is a process of the host's executable, whether it runs this library or not.
bool runs_the_host(HWND hwnd) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(hwnd, &process_id);
  system::ProcessHandle process(process_id);
  if (!process.get()) return false;
  WCHAR name[kBaseNameUnits + 1] = {};
  DWORD count = K32GetModuleBaseNameW(process.get(), nullptr, name, kBaseNameUnits);
  name[std::min(count, kBaseNameUnits)] = 0;
  return StrCmpW(name, ORVEN_WIDE("SketchUp.exe")) == 0;
}

bool is_other_main_window(HWND hwnd) {
  if (hwnd == host_windows.main || GetWindow(hwnd, GW_OWNER) != nullptr || IsWindowVisible(hwnd) != TRUE)
    return false;
  WCHAR name[kClassNameUnits] = {};
  GetClassNameW(hwnd, name, kClassNameUnits);
  return is_main_window_class(name) && runs_the_host(hwnd);
}

}  // namespace

namespace methods {

VALUE get_caption(VALUE) {
  return from_wide_string(system::window_caption(host_windows.main).data());
}

VALUE set_caption(VALUE, VALUE text) {
  WideBuffer caption = to_wide_string(text);
  return from_bool(on_host_thread([caption = WString(caption.get())]() {
    return SetWindowTextW(host_windows.main, caption.c_str()) == TRUE;
  }));
}

VALUE refresh(VALUE) {
  return from_bool(on_host_thread(refresh_layout));
}

VALUE close(VALUE) {
  return from_bool(
      on_host_thread([]() { return SendMessageW(host_windows.main, WM_SYSCOMMAND, SC_CLOSE, 0) == 0; }));
}

// In ascending order of the handles' values, each once.
VALUE get_other_main_windows(VALUE) {
  std::set<HWND> found;
  for (HWND hwnd : system::top_level_windows()) {
    if (is_other_main_window(hwnd)) found.insert(hwnd);
  }
  return system::handle_list(found);
}

}  // namespace methods

}  // namespace orven::host
