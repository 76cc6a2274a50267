// The cursor (win32-semantics 8): its display counter, position and clip rectangle.
#include <algorithm>

#include "metrics.hpp"
#include "state.hpp"

namespace winsim::detail {
namespace {

constexpr RECT kScreen{0, 0, metrics::kScreenWidth, metrics::kScreenHeight};

// The cursor shows as the thread that has the foreground window counts; without a foreground window,
// as the calling thread counts.
int shown_count(State& s) {
  Window* holder = find_window(s, s.foreground);
  ThreadQueue* queue = holder ? find_queue(s, holder->thread_id) : nullptr;
  return (queue ? *queue : current_queue(s)).cursor_count;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

int WINAPI ShowCursor(BOOL bShow) {
  State& s = state();
  Lock lock(s.mutex);
  int& count = current_queue(s).cursor_count;
  return bShow ? ++count : --count;
}

// The simulation has no cursor resources: hCursor is always NULL.
BOOL WINAPI GetCursorInfo(PCURSORINFO pci) {
  if (!pci || pci->cbSize != sizeof(CURSORINFO)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  State& s = state();
  Lock lock(s.mutex);
  pci->flags = shown_count(s) >= 0 ? CURSOR_SHOWING : 0;
  pci->hCursor = nullptr;
  pci->ptScreenPos = s.cursor;
  return TRUE;
}

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
  if (!lpPoint) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  State& s = state();
  Lock lock(s.mutex);
  *lpPoint = s.cursor;
  return TRUE;
}

BOOL WINAPI SetCursorPos(int X, int Y) {
  State& s = state();
  Lock lock(s.mutex);
  move_cursor_to(s, X, Y);
  return TRUE;
}

// An inverted rectangle is refused. Any other is cut to the screen; one that is then inverted, or NULL,
// frees the cursor. An empty rectangle is kept: it holds the cursor on its edge. A cursor outside the
// new rectangle is moved inside it.
BOOL WINAPI ClipCursor(const RECT* lpRect) {
  if (lpRect && (lpRect->left > lpRect->right || lpRect->top > lpRect->bottom)) return FALSE;
  State& s = state();
  Lock lock(s.mutex);
  RECT clip = kScreen;
  if (lpRect) {
    RECT cut{std::max(lpRect->left, kScreen.left), std::max(lpRect->top, kScreen.top),
             std::min(lpRect->right, kScreen.right), std::min(lpRect->bottom, kScreen.bottom)};
    if (cut.left <= cut.right && cut.top <= cut.bottom) clip = cut;
  }
  s.clip = clip;
  POINT c = s.cursor;
  if (c.x < clip.left || c.x >= clip.right || c.y < clip.top || c.y >= clip.bottom)
    move_cursor_to(s, c.x, c.y);
  return TRUE;
}

BOOL WINAPI GetClipCursor(LPRECT lpRect) {
  if (!lpRect) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  State& s = state();
  Lock lock(s.mutex);
  *lpRect = s.clip;
  return TRUE;
}
}
