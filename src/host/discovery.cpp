// Finding the host's main window and its parts by their window classes, which differ between host
// versions: the MFC frame of the main window, the control bars (before 13) or dock panes (13 and later)
// that hold the toolbars and trays, the status bars and the view.
#include "core/host_api_cache.hpp"
#include "host/host_windows.hpp"

namespace orven::host {

HostWindows host_windows;
SketchupState sketchup_state;

namespace {

// A class name begins with `prefix` when exactly its first `length` characters are equal.
bool begins_with(const WCHAR* name, const WCHAR* prefix, int length) {
  return StrCmpNW(name, prefix, length) == 0;
}

}  // namespace

bool is_main_window_class(const WCHAR* name) {
  return begins_with(name, ORVEN_WIDE("Afx:"), 4) && StrStrW(name, ORVEN_WIDE(":b:")) != nullptr;
}

namespace {

// The main window is the MFC frame registered with the class style CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW:
// "Afx:<instance>:b:...". An owned window (a floating toolbar, a dialog) stands for its owner.
BOOL CALLBACK find_main_window_proc(HWND window, LPARAM) {
  DWORD process_id = 0;
  DWORD thread_id = GetWindowThreadProcessId(window, &process_id);
  if (process_id != host_windows.process_id) return TRUE;
  HWND tested = window;
  if (HWND owner = GetWindow(window, GW_OWNER)) tested = owner;
  WCHAR name[65] = {};
  GetClassNameW(tested, name, 65);
  if (!is_main_window_class(name)) return TRUE;
  host_windows.main = tested;
  host_windows.main_thread_id = thread_id;
  return FALSE;
}

void add_container(HWND window) {
  std::uint32_t index = host_windows.container_count++;
  if (index < kContainerCount) {
    host_windows.containers[index] = window;
  } else if (index < kContainerCount + kTrayPaneCount) {
    host_windows.tray_panes[index - kContainerCount] = window;
  }
}

// Before 13: control bars (the first four are the toolbar containers) and status bars, of which the one
// holding a tab control is the scenes bar.
void classify_part_before_13(HWND window, const WCHAR* name) {
  if (host_windows.container_count < kContainerCount &&
      (begins_with(name, ORVEN_WIDE("AfxControlBar70u"), 16) ||
       begins_with(name, ORVEN_WIDE("AfxControlBar80u"), 16))) {
    add_container(window);
  } else if (begins_with(name, ORVEN_WIDE("msctls_statusbar32"), 18)) {
    HWND tabs = FindWindowExW(window, nullptr, ORVEN_WIDE("SysTabControl32"), nullptr);
    if (tabs != nullptr) {
      host_windows.scenes_bar = window;
      host_windows.scenes_tab_control = tabs;
    } else {
      host_windows.status_bar = window;
    }
  }
}

// 13 and later: dock panes (toolbar containers, then tray panes), the ribbon status bar, and the scenes
// bar, which is a status-bar window whether or not it holds its tab control yet.
void classify_part_from_13(HWND window, const WCHAR* name) {
  if (begins_with(name, ORVEN_WIDE("Afx:DockPane"), 12)) {
    add_container(window);
  } else if (begins_with(name, ORVEN_WIDE("Afx:RibbonStatusBar"), 19)) {
    host_windows.status_bar = window;
  } else if (begins_with(name, ORVEN_WIDE("msctls_statusbar32"), 18)) {
    host_windows.scenes_bar = window;
    host_windows.scenes_tab_control = FindWindowExW(window, nullptr, ORVEN_WIDE("SysTabControl32"), nullptr);
  }
}

BOOL CALLBACK find_parts_proc(HWND window, LPARAM) {
  if (GetAncestor(window, GA_PARENT) != host_windows.main) return TRUE;
  WCHAR name[61] = {};
  GetClassNameW(window, name, 61);
  if (host_api.major_version < 13) {
    classify_part_before_13(window, name);
  } else {
    classify_part_from_13(window, name);
  }
  return TRUE;
}

// A window of the host's bars: its parent's parent is the main window and it has WS_VISIBLE.
bool is_visible_grandchild(HWND window) {
  return GetAncestor(GetAncestor(window, GA_PARENT), GA_PARENT) == host_windows.main &&
         (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

BOOL CALLBACK find_visible_grandchild_proc(HWND window, LPARAM found) {
  if (!is_visible_grandchild(window)) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

BOOL CALLBACK widen_extent_proc(HWND window, LPARAM data) {
  if (!is_visible_grandchild(window)) return TRUE;
  RECT& extent = *reinterpret_cast<RECT*>(data);
  RECT r{};
  GetWindowRect(window, &r);
  if (r.left < extent.left) extent.left = r.left;
  if (r.top < extent.top) extent.top = r.top;
  if (r.right > extent.right) extent.right = r.right;
  if (r.bottom > extent.bottom) extent.bottom = r.bottom;
  return TRUE;
}

}  // namespace

void find_main_window() {
  EnumWindows(&find_main_window_proc, 0);
}

void find_parts() {
  host_windows.container_count = 0;
  if (host_windows.main != nullptr) EnumChildWindows(host_windows.main, &find_parts_proc, 0);
}

const WCHAR* viewport_class_name() {
  int version = host_api.major_version;
  if (version == 6) return ORVEN_WIDE("AfxFrameOrView70u");
  if (version <= 8) return ORVEN_WIDE("AfxFrameOrView80u");
  if (version <= 16) return ORVEN_WIDE("AfxFrameOrView100u");
  return ORVEN_WIDE("AfxFrameOrView140u");
}

HWND refresh_viewport() {
  if (!IsWindow(host_windows.viewport)) {
    host_windows.viewport = host_windows.main != nullptr
                                ? FindWindowExW(host_windows.main, nullptr, viewport_class_name(), nullptr)
                                : nullptr;
  }
  return host_windows.viewport;
}

RECT viewport_client_rect() {
  HWND viewport = refresh_viewport();
  DWORD style = static_cast<DWORD>(GetWindowLongPtrW(viewport, GWL_STYLE));
  DWORD ex_style = static_cast<DWORD>(GetWindowLongPtrW(viewport, GWL_EXSTYLE));
  RECT window{}, client{};
  GetWindowRect(viewport, &window);
  GetClientRect(viewport, &client);
  RECT adjusted = client;
  AdjustWindowRectEx(&adjusted, style, FALSE, ex_style);
  RECT result;
  result.left = window.left - adjusted.left;
  result.top = window.top - adjusted.top;
  result.right = result.left + client.right;
  result.bottom = result.top + client.bottom;
  return result;
}

bool is_host_window(HWND window) {
  if (window == nullptr) return false;
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  return process_id == host_windows.process_id;
}

bool has_visible_grandchild(HWND window) {
  bool found = false;
  EnumChildWindows(window, &find_visible_grandchild_proc, reinterpret_cast<LPARAM>(&found));
  return found;
}

void widen_to_visible_grandchildren(HWND window, RECT& extent) {
  EnumChildWindows(window, &widen_extent_proc, reinterpret_cast<LPARAM>(&extent));
}

}  // namespace orven::host
