// SetMenu and DrawMenuBar (win32-semantics 3.1). The menu handle lives in the GWLP_ID slot of a top-level
// window (GetMenu reads it, with the window-state queries); adding or removing it changes the frame, and so
// the client area, through SetWindowPos(SWP_FRAMECHANGED).
#include "window_pos.hpp"

namespace winsim::detail {
namespace {

constexpr UINT kFrameChange = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER | SWP_FRAMECHANGED;

bool is_pure_child(const Window& win) {
  return (win.style & (WS_CHILD | WS_POPUP)) == WS_CHILD;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

BOOL WINAPI SetMenu(HWND hWnd, HMENU hMenu) {
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = window_or_fail(s, hWnd);
    if (!win) return FALSE;
    if (is_pure_child(*win)) {
      set_error(ERROR_CHILD_WINDOW_MENU);
      return FALSE;
    }
    lock.unlock();
    if (hMenu && !IsMenu(hMenu)) return FALSE;
    lock.lock();
    win = find_window(s, hWnd);
    if (!win) return FALSE;
    win->id = reinterpret_cast<LONG_PTR>(hMenu);
  }
  set_window_pos(hWnd, nullptr, 0, 0, 0, 0, kFrameChange);
  return TRUE;
}

// The bar is laid out again through a frame change; a window without a menu has nothing to draw.
BOOL WINAPI DrawMenuBar(HWND hWnd) {
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = window_or_fail(s, hWnd);
    if (!win) return FALSE;
    if (is_pure_child(*win) || !win->id) return TRUE;
  }
  set_window_pos(hWnd, nullptr, 0, 0, 0, 0, kFrameChange);
  return TRUE;
}
}
