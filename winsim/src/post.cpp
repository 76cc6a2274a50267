// PostMessageW, PostThreadMessageW, PostQuitMessage.
#include "state.hpp"

namespace winsim::detail {
namespace {

// Messages whose parameters point into the sender's memory can only be sent (Windows refuses to
// post them with ERROR_MESSAGE_SYNC_ONLY).
bool is_sync_only(UINT message) {
  // Any message not listed here, including application-defined ones, counts as postable.
  switch (message) {
    case WM_CREATE:
    case WM_NCCREATE:
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETMINMAXINFO:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_NCCALCSIZE:
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_COPYDATA:
    case WM_NOTIFY:
      return true;
    default:
      return false;
  }
}

// Callers hold s.mutex. The message carries the virtual clock cut to a DWORD and a zero cursor
// point, and notify_all wakes whichever thread is blocked waiting on this queue.
void post(State& s, ThreadQueue& queue, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  queue.posted.push_back(MSG{hwnd, message, wparam, lparam, static_cast<DWORD>(s.clock_ms), POINT{0, 0}});
  queue.wake.notify_all();
}

// True means the message is refused and the last error is already set, so callers can return FALSE
// straight away.
bool refuse_sync_only(UINT message) {
  if (!is_sync_only(message)) return false;
  SetLastError(ERROR_MESSAGE_SYNC_ONLY);
  return true;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

BOOL WINAPI PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  // Checked before the lock is taken, so a refused message never touches the shared state.
  if (refuse_sync_only(Msg)) return FALSE;
  State& s = state();
  Lock lock(s.mutex);
  // A null window makes a thread message on the caller's own queue.
  if (!hWnd) {
    post(s, current_queue(s), nullptr, Msg, wParam, lParam);
    return TRUE;
  }
  // Each top-level window (each child of the desktop) whose thread has a queue gets its own copy;
  // windows without a queue are passed over, and the call still succeeds.
  if (hWnd == HWND_BROADCAST) {
    for (HWND hwnd : find_window(s, s.desktop)->children) {
      if (ThreadQueue* queue = find_queue(s, find_window(s, hwnd)->thread_id)) {
        post(s, *queue, hwnd, Msg, wParam, lParam);
      }
    }
    return TRUE;
  }
  Window* win = find_window(s, hWnd);
  if (!win) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // The roots belong to no thread of ours: the message is accepted and dropped.
  if (ThreadQueue* queue = find_queue(s, win->thread_id)) post(s, *queue, hWnd, Msg, wParam, lParam);
  return TRUE;
}

BOOL WINAPI PostThreadMessageW(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (refuse_sync_only(Msg)) return FALSE;
  State& s = state();
  Lock lock(s.mutex);
  ThreadQueue* queue = find_queue(s, idThread);
  if (!queue) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return FALSE;
  }
  post(s, *queue, nullptr, Msg, wParam, lParam);
  return TRUE;
}

void WINAPI PostQuitMessage(int nExitCode) {
  State& s = state();
  Lock lock(s.mutex);
  ThreadQueue& queue = current_queue(s);
  // Nothing is queued: retrieval produces WM_QUIT from this flag once no posted message matches,
  // and a second call replaces the exit code.
  queue.quit = true;
  queue.quit_code = nExitCode;
}
}
