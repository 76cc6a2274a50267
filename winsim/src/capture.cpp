// Mouse capture: SetCapture, ReleaseCapture, GetCapture. The capture window receives every mouse
// message whatever window is under the cursor; the window that loses the capture receives
// WM_CAPTURECHANGED (lParam: the window that takes it, or NULL), and ReleaseCapture queues a mouse move
// so that the window under the cursor learns of it (as Wine does).
#include "state.hpp"

namespace winsim::detail {
namespace {

// The capture, when it belongs to the calling thread.
HWND own_capture(State& s) {
  Window* win = find_window(s, s.capture);
  return win && win->thread_id == current_thread_id() ? s.capture : nullptr;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

HWND WINAPI SetCapture(HWND hWnd) {
  HWND previous = nullptr;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = window_or_fail(s, hWnd);
    if (!win) return nullptr;
    if (win->thread_id != current_thread_id()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return nullptr;
    }
    previous = own_capture(s);
    s.capture = hWnd;
  }
  if (previous && previous != hWnd)
    send_message(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
  return previous;
}

BOOL WINAPI ReleaseCapture(void) {
  HWND previous = nullptr;
  {
    State& s = state();
    Lock lock(s.mutex);
    previous = own_capture(s);
    if (!previous) return TRUE;
    s.capture = nullptr;
  }
  send_message(previous, WM_CAPTURECHANGED, 0, 0);
  State& s = state();
  Lock lock(s.mutex);
  move_cursor_to(s, s.cursor.x, s.cursor.y);
  return TRUE;
}

HWND WINAPI GetCapture(void) {
  State& s = state();
  Lock lock(s.mutex);
  return own_capture(s);
}
}
