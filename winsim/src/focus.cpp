// SetFocus and GetFocus (win32-semantics 5.3), with the activation that SetFocus does first when the
// window's top-level ancestor is not the active window of its thread (5.1 without the focus step), and
// GetActiveWindow and GetForegroundWindow.
//
// The foreground window is the one whose thread receives keyboard input. A thread activating a
// window takes the foreground when no window has it or when its own window has it, as a process
// that is in the foreground may on Windows; otherwise the window becomes active in its thread only.
#include "window_pos.hpp"

namespace winsim::detail {
namespace {

// The top-level ancestor of a window that may take the focus: NULL when the window or one of its
// ancestors is disabled or minimized, or when it is a child below the message-only root.
HWND focusable_top_level(State& s, Window* win) {
  for (;;) {
    if (win->style & (WS_MINIMIZE | WS_DISABLED)) return nullptr;
    if (!(win->style & WS_CHILD)) return win->handle;
    if (win->parent == s.message_root) return nullptr;
    win = find_window(s, win->parent);
    if (!win || is_root(s, win->handle)) return nullptr;
  }
}

bool is_minimized(HWND hwnd) {
  return (GetWindowLongW(hwnd, GWL_STYLE) & WS_MINIMIZE) != 0;
}

std::vector<HWND> top_level_windows_of_thread(DWORD thread_id) {
  State& s = state();
  Lock lock(s.mutex);
  std::vector<HWND> windows;
  for (HWND hwnd : find_window(s, s.desktop)->children) {
    if (find_window(s, hwnd)->thread_id == thread_id) windows.push_back(hwnd);
  }
  return windows;
}

}  // namespace

bool activate(HWND top) {
  HWND previous = nullptr;
  {
    State& s = state();
    Lock lock(s.mutex);
    previous = current_queue(s).active;
  }
  if (previous) {
    send_message(previous, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(top));
    send_message(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, is_minimized(previous)),
                 reinterpret_cast<LPARAM>(top));
  }
  bool foreground = false;
  {
    State& s = state();
    Lock lock(s.mutex);
    if (!find_window(s, top)) return false;
    current_queue(s).active = top;
    Window* holder = find_window(s, s.foreground);
    if (!holder || holder->thread_id == current_thread_id()) s.foreground = top;
    foreground = s.foreground == top;
  }
  // The application becomes active: its thread had no active window (lParam: the thread that had one).
  if (!previous) {
    for (HWND hwnd : top_level_windows_of_thread(current_thread_id()))
      send_message(hwnd, WM_ACTIVATEAPP, TRUE, 0);
  }
  if (!IsWindow(top)) return false;
  send_message(top, WM_NCACTIVATE, foreground, reinterpret_cast<LPARAM>(previous));
  send_message(top, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, is_minimized(top)),
               reinterpret_cast<LPARAM>(previous));
  State& s = state();
  Lock lock(s.mutex);
  return current_queue(s).active == top;
}

namespace {

// Moves the calling thread's focus to `hwnd` (or nowhere); returns the window that had it.
HWND move_focus(HWND hwnd) {
  HWND previous = nullptr;
  {
    State& s = state();
    Lock lock(s.mutex);
    ThreadQueue& queue = current_queue(s);
    previous = queue.focus;
    if (previous == hwnd) return previous;
    queue.focus = hwnd;
  }
  if (previous) send_message(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (!hwnd) return previous;
  {
    // A WM_KILLFOCUS handler that moved the focus elsewhere ends the sequence.
    State& s = state();
    Lock lock(s.mutex);
    if (current_queue(s).focus != hwnd) return previous;
  }
  send_message(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

HWND WINAPI SetFocus(HWND hWnd) {
  if (!hWnd) return move_focus(nullptr);
  HWND top = nullptr;
  HWND active = nullptr;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = window_or_fail(s, hWnd);
    if (!win) return nullptr;
    ThreadQueue& queue = current_queue(s);
    if (queue.focus == hWnd) return hWnd;
    // Only a window of the calling thread's own input can take its focus.
    if (win->thread_id != current_thread_id()) {
      set_error(ERROR_ACCESS_DENIED);
      return nullptr;
    }
    top = focusable_top_level(s, win);
    if (!top) return nullptr;
    active = queue.active;
  }
  if (top != active && (!activate(top) || !IsWindow(hWnd))) return nullptr;
  return move_focus(hWnd);
}

HWND WINAPI GetFocus(void) {
  State& s = state();
  Lock lock(s.mutex);
  return current_queue(s).focus;
}

HWND WINAPI GetActiveWindow(void) {
  State& s = state();
  Lock lock(s.mutex);
  return current_queue(s).active;
}

HWND WINAPI GetForegroundWindow(void) {
  State& s = state();
  Lock lock(s.mutex);
  return s.foreground;
}
}
