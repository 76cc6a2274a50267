// EnableWindow and IsWindowEnabled (win32-semantics 5.4), SetActiveWindow (5.1) and IsWindowUnicode.
#include "window_pos.hpp"

using namespace winsim::detail;

extern "C" {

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
