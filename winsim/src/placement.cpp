// GetWindowPlacement and SetWindowPlacement (win32-semantics 2.7).
#include "window_pos.hpp"

using namespace winsim::detail;

extern "C" {

BOOL WINAPI GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hWnd);
  if (!win) return FALSE;
  if (!lpwndpl || lpwndpl->length != sizeof(WINDOWPLACEMENT)) {
    set_error(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  bool minimized = (win->style & WS_MINIMIZE) != 0;
  bool maximized = (win->style & WS_MAXIMIZE) != 0;
  // WPF_RESTORETOMAXIMIZED is reported only while the window is minimized and its
  // restore_maximized flag is set.
  lpwndpl->flags = minimized && win->restore_maximized ? WPF_RESTORETOMAXIMIZED : 0;
  lpwndpl->showCmd = minimized ? SW_SHOWMINIMIZED : maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  lpwndpl->ptMinPosition = win->min_pos;
  lpwndpl->ptMaxPosition = win->max_pos;
  // For a minimized or maximized window the stored normal rectangle is returned; otherwise the
  // current window rectangle is the normal one.
  lpwndpl->rcNormalPosition = minimized || maximized ? win->normal_rect : win->window_rect;
  return TRUE;
}

// Stores the positions, moves the window to the one of its current state, then shows it as asked.
BOOL WINAPI SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* lpwndpl) {
  RECT target{};
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = window_or_fail(s, hWnd);
    if (!win) return FALSE;
    if (!lpwndpl || lpwndpl->length != sizeof(WINDOWPLACEMENT)) {
      set_error(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    win->normal_rect = lpwndpl->rcNormalPosition;
    win->max_pos = lpwndpl->ptMaxPosition;
    if (lpwndpl->flags & WPF_SETMINPOSITION) win->min_pos = lpwndpl->ptMinPosition;
    const RECT& now = win->window_rect;
    // -1,-1 means no stored position: a maximized window with max_pos {-1,-1} keeps its current
    // rectangle, while max_pos {0,0} moves it to 0,0 at its current size.
    POINT at{-1, -1};
    if (win->style & WS_MINIMIZE) at = win->min_pos;
    if (win->style & WS_MAXIMIZE) at = win->max_pos;
    if (!(win->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
      target = win->normal_rect;
    } else if (at.x != -1 || at.y != -1) {
      target = RECT{at.x, at.y, at.x + now.right - now.left, at.y + now.bottom - now.top};
    } else {
      target = now;
    }
  }
  // set_window_pos sends messages to the window, so the lock is released before the move and the
  // show.
  set_window_pos(hWnd, nullptr, target.left, target.top, target.right - target.left,
                 target.bottom - target.top, SWP_NOZORDER | SWP_NOACTIVATE);
  show_window(hWnd, static_cast<int>(lpwndpl->showCmd));
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hWnd);
  // Set only after show_window, and only when the window ends up minimized; this function never
  // clears it.
  if (win && (win->style & WS_MINIMIZE) && (lpwndpl->flags & WPF_RESTORETOMAXIMIZED))
    win->restore_maximized = true;
  return TRUE;
}
}
