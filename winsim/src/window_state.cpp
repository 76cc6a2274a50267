// Show-state queries (win32-semantics 2.6), GetMenu (3.1), EnableWindow and IsWindowEnabled (5.4),
// SetActiveWindow (5.1) and IsWindowUnicode. The minimized and maximized states are the WS_MINIMIZE and
// WS_MAXIMIZE bits of the style, a window is visible when it and every ancestor up to the desktop have
// WS_VISIBLE, and a top-level window's menu bar is the handle in its one id/menu slot.
#include "window_pos.hpp"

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
  Window* win = find_window(s, hWnd);
  return win && is_visible(s, *win);
}

// A child window's slot holds its control id, which Windows leaves undefined as a menu.
HMENU WINAPI GetMenu(HWND hWnd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hWnd);
  return win ? reinterpret_cast<HMENU>(win->id) : nullptr;
}

// The result is the previous disabled state, not success.
BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
  bool was_disabled = false;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = window_or_fail(s, hWnd);
    if (!win) return FALSE;
    was_disabled = (win->style & WS_DISABLED) != 0;
    if (bEnable) win->style &= ~WS_DISABLED;
  }
  if (bEnable) {
    if (was_disabled) send_message(hWnd, WM_ENABLE, TRUE, 0);
    return was_disabled;
  }
  // Disabling always cancels modes (capture, menus) first.
  send_message(hWnd, WM_CANCELMODE, 0, 0);
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = find_window(s, hWnd);
    if (!win) return was_disabled;
    win->style |= WS_DISABLED;
  }
  if (!was_disabled) {
    if (GetFocus() == hWnd) SetFocus(nullptr);
    send_message(hWnd, WM_ENABLE, FALSE, 0);
  }
  return was_disabled;
}

BOOL WINAPI IsWindowEnabled(HWND hWnd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hWnd);
  return win && !(win->style & WS_DISABLED);
}

// Every window procedure of the simulation is a W procedure.
BOOL WINAPI IsWindowUnicode(HWND hWnd) {
  State& s = state();
  Lock lock(s.mutex);
  return window_or_fail(s, hWnd) != nullptr;
}

HWND WINAPI SetActiveWindow(HWND hWnd) {
  HWND previous = nullptr;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = window_or_fail(s, hWnd);
    if (!win) return nullptr;
    previous = current_queue(s).active;
    // A child cannot be active; a window of another thread's input is not this thread's to activate.
    if ((win->style & (WS_CHILD | WS_POPUP)) == WS_CHILD || previous == hWnd) return previous;
    if (win->thread_id != current_thread_id()) {
      set_error(ERROR_ACCESS_DENIED);
      return nullptr;
    }
  }
  if (!activate(hWnd)) return nullptr;
  // The focus moves into the window unless it is already there (DefWindowProc's WM_ACTIVATE does it).
  return previous;
}
}
