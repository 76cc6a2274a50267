// Recognising the host's floating windows. Class names are compared as case-sensitive prefixes; those
// of dialogs are read cut to 9 characters, all others to 59.
#include "host/floating_windows.hpp"

#include <cstddef>
#include <vector>

#include "core/host_api_cache.hpp"
#include "host/host_windows.hpp"
#include "host/window_sets.hpp"
#include "system/window_search.hpp"

namespace orven::host {

namespace {

constexpr int kDialogClassLength = 9;
constexpr int kClassLength = 59;

class ClassName {
 public:
  ClassName(HWND window, int length) { GetClassNameW(window, text_, length + 1); }
  template <std::size_t N>
  bool begins_with(const WCHAR (&prefix)[N]) const {
    return StrCmpNW(text_, prefix, static_cast<int>(N - 1)) == 0;
  }
  bool contains(const WCHAR* part) const { return StrStrW(text_, part) != nullptr; }

 private:
  WCHAR text_[kClassLength + 1] = {};
};

bool is_visible(HWND window) {
  return IsWindowVisible(window) == TRUE;
}

HWND first_child(HWND window) {
  return GetWindow(window, GW_CHILD);
}

bool is_dialog(HWND window) {
  ClassName name(window, kDialogClassLength);
  return name.begins_with(ORVEN_WIDE("#32770")) || name.begins_with(ORVEN_WIDE("QWidget")) ||
         name.begins_with(ORVEN_WIDE("QTool"));
}

// Before 13 a floating toolbar's frame has an MFC class of class style CS_DBLCLKS ("Afx:...:8:..."); from
// 13 on it is a mini frame, and from 16 on the mini frames that hold a control bar are trays instead.
bool is_toolbar(HWND window) {
  ClassName name(window, kClassLength);
  int version = host_api.major_version;
  if (version < 13) return name.contains(ORVEN_WIDE("Afx:")) && name.contains(ORVEN_WIDE(":8:"));
  if (!name.begins_with(ORVEN_WIDE("Afx:MiniFrame:"))) return false;
  if (version < 16) return true;
  HWND child = first_child(window);
  return child != nullptr && !ClassName(child, kClassLength).begins_with(ORVEN_WIDE("Afx:ControlBar:"));
}

// A control bar whose first child holds tray tabs or a tray dialog.
bool is_tray_bar(HWND window) {
  if (!ClassName(window, kClassLength).begins_with(ORVEN_WIDE("Afx:ControlBar"))) return false;
  HWND content = first_child(window);
  if (content == nullptr) return false;
  ClassName name(content, kClassLength);
  return name.begins_with(ORVEN_WIDE("Afx:TabWnd")) || name.begins_with(ORVEN_WIDE("#32770"));
}

// The tray of a mini frame, or null.
HWND floating_tray_of(HWND window) {
  if (!ClassName(window, kClassLength).begins_with(ORVEN_WIDE("Afx:MiniFrame"))) return nullptr;
  HWND bar = first_child(window);
  return bar != nullptr && is_tray_bar(bar) ? bar : nullptr;
}

std::vector<HWND> host_top_level_windows() {
  std::vector<HWND> windows = system::top_level_windows();
  std::vector<HWND> own;
  for (HWND window : windows) {
    if (is_host_window(window)) own.push_back(window);
  }
  return own;
}

// The host's top-level windows of one kind that are not ignored.
WindowSet find_top_level(Shown shown, bool (*is_kind)(HWND), const WindowSet& ignored) {
  WindowSet found;
  for (HWND window : host_top_level_windows()) {
    if (shown == Shown::visible && !is_visible(window)) continue;
    if (is_kind(window) && ignored.count(window) == 0) found.insert(window);
  }
  return found;
}

std::vector<HWND> main_window_children() {
  std::vector<HWND> children;
  if (host_windows.main == nullptr) return children;
  std::vector<HWND> descendants = system::child_windows(host_windows.main);
  for (HWND window : descendants) {
    if (GetAncestor(window, GA_PARENT) == host_windows.main) children.push_back(window);
  }
  return children;
}

bool is_empty(const RECT& r) {
  return r.left == r.right || r.top == r.bottom;
}

// Whether a tray's window rectangle lines up with tray pane `index` (top, bottom, left, right): the
// edge it shares with the pane's outer side and the one across.
bool lines_up(const RECT& tray, const RECT& pane, int index) {
  switch (index) {
    case 0:
      return tray.bottom == pane.bottom && tray.left == pane.left;
    case 1:
      return tray.top == pane.top && tray.left == pane.left;
    case 2:
      return tray.right == pane.right && tray.top == pane.top;
    default:
      return tray.left == pane.left && tray.top == pane.top;
  }
}

bool is_stacked(HWND tray) {
  RECT r{};
  GetWindowRect(tray, &r);
  for (int i = 0; i < kTrayPaneCount; ++i) {
    HWND pane = host_windows.tray_panes[i];
    if (first_child(pane) == nullptr) continue;
    RECT pane_rect{};
    GetWindowRect(pane, &pane_rect);
    if (!is_empty(pane_rect) && lines_up(r, pane_rect, i)) return true;
  }
  return false;
}

}  // namespace

WindowSet find_dialogs(Shown shown) {
  return find_top_level(shown, is_dialog, ignored_dialogs);
}

WindowSet find_toolbars(Shown shown) {
  return find_top_level(shown, is_toolbar, ignored_toolbars);
}

WindowSet find_floating_trays(Shown shown) {
  WindowSet found;
  for (HWND window : host_top_level_windows()) {
    if (shown == Shown::visible && IsWindowVisible(window) == 0) continue;
    if (HWND tray = floating_tray_of(window)) found.insert(tray);
  }
  return found;
}

WindowSet find_docked_trays(Shown shown) {
  WindowSet found;
  for (HWND window : main_window_children()) {
    if (shown == Shown::visible && IsWindowVisible(window) == 0) continue;
    if (is_tray_bar(window)) found.insert(window);
  }
  return found;
}

WindowSet find_stacked_trays() {
  WindowSet found;
  for (HWND tray : find_docked_trays(Shown::any)) {
    if (!is_visible(tray) && is_stacked(tray)) found.insert(tray);
  }
  return found;
}

bool is_docked(HWND tray) {
  return GetAncestor(tray, GA_PARENT) == host_windows.main;
}

HWND tray_representative(HWND tray) {
  return is_docked(tray) ? tray : GetAncestor(tray, GA_PARENT);
}

WindowSet find_sliders() {
  WindowSet found;
  for (HWND window : main_window_children()) {
    if (IsWindowVisible(window) != 0 && ClassName(window, kClassLength).begins_with(ORVEN_WIDE("Afx:Slider")))
      found.insert(window);
  }
  return found;
}

}  // namespace orven::host
