// Show-state and menu-bar queries, read from the window record (win32-semantics 2.6, 3.1): the
// minimized and maximized states are the WS_MINIMIZE and WS_MAXIMIZE bits of the style, a window is
// visible when it and every ancestor up to the desktop have WS_VISIBLE, and a top-level window's menu
// bar is the handle in its one id/menu slot.
#include "state.hpp"

using namespace winsim::detail;

namespace {

bool has_style(HWND hWnd, DWORD bits) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hWnd);
  return win && (win->style & bits) != 0;
}

}  // namespace

extern "C" {

BOOL WINAPI IsIconic(HWND hWnd) {
  return has_style(hWnd, WS_MINIMIZE);
}

BOOL WINAPI IsZoomed(HWND hWnd) {
  return has_style(hWnd, WS_MAXIMIZE);
}

BOOL WINAPI IsWindowVisible(HWND hWnd) {
  State& s = state();
  Lock lock(s.mutex);
  for (Window* win = find_window(s, hWnd); win; win = find_window(s, win->parent)) {
    if (!(win->style & WS_VISIBLE)) return FALSE;
    if (is_root(s, win->handle)) return TRUE;
  }
  return FALSE;
}

HMENU WINAPI GetMenu(HWND hWnd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hWnd);
  if (!win || (win->style & WS_CHILD)) return nullptr;
  return reinterpret_cast<HMENU>(win->id);
}
}
