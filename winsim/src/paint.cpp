// Update regions (kept as bounding rectangles), InvalidateRect, ValidateRect, GetUpdateRect,
// UpdateWindow, RedrawWindow, LockWindowUpdate, BeginPaint and EndPaint (win32-semantics 12.7). WM_PAINT
// itself is generated when a thread's queue has nothing else for it (retrieve.cpp).
#include <algorithm>

#include "gdi.hpp"
#include "window_pos.hpp"

namespace winsim::detail {
namespace {

HWND g_locked = nullptr;  // LockWindowUpdate's window (guarded by the state's mutex)

// A rectangle with zero or negative width or height counts as empty, so RECT{} and the inverted
// results of intersection both test empty.
bool empty(const RECT& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

// The client rectangle in client coordinates: origin 0,0 with the client's size, e.g. client_rect
// {10,20,110,70} gives {0,0,100,50}.
RECT client_area(const Window& win) {
  return RECT{0, 0, win.client_rect.right - win.client_rect.left,
              win.client_rect.bottom - win.client_rect.top};
}

// Rectangles that do not overlap give an inverted result, which callers reject with empty().
RECT intersection(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// Removes `rect` from the update rectangle where the rest stays a rectangle; a hole in the middle
// leaves the bounding rectangle as it was.
void subtract(RECT& update, const RECT& rect) {
  RECT cut = intersection(update, rect);
  if (empty(cut)) return;
  // Example: update {0,0,100,50} minus {0,0,100,20} is a full-width cut at the top and leaves
  // {0,20,100,50}; minus {40,10,60,20} is neither full width nor full height, so the update stays
  // as it was.
  bool full_width = cut.left == update.left && cut.right == update.right;
  bool full_height = cut.top == update.top && cut.bottom == update.bottom;
  if (full_width && full_height) {
    update = RECT{};
  } else if (full_width && cut.top == update.top) {
    update.top = cut.bottom;
  } else if (full_width && cut.bottom == update.bottom) {
    update.bottom = cut.top;
  } else if (full_height && cut.left == update.left) {
    update.left = cut.right;
  } else if (full_height && cut.right == update.right) {
    update.right = cut.left;
  }
}

void validate(Window& win, const RECT* rect) {
  if (rect) {
    subtract(win.update, *rect);
  } else {
    win.update = RECT{};
  }
  // Once nothing is left to paint, a pending erase is dropped too, so the next BeginPaint does not
  // erase.
  if (empty(win.update)) win.erase = false;
}

// The window and, with `children`, its descendants (pre-order), as a snapshot.
std::vector<HWND> tree(State& s, HWND hwnd, bool children) {
  std::vector<HWND> list{hwnd};
  if (!children) return list;
  // Each window's children are inserted right after it and are visited later in the same loop,
  // which yields pre-order; size() is read each pass because the list grows as it is walked.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (Window* win = find_window(s, list[i])) {
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, win->children.begin(),
                  win->children.end());
    }
  }
  return list;
}

// Sends WM_PAINT to each window of the list that needs it, as UpdateWindow does.
void paint_now(const std::vector<HWND>& windows) {
  for (HWND hwnd : windows) {
    bool due = false;
    {
      State& s = state();
      Lock lock(s.mutex);
      Window* win = find_window(s, hwnd);
      // Only windows of the calling thread are painted here; the internal-paint request is cleared
      // under the lock before the send, so the handler already sees it reset.
      due = win && win->thread_id == current_thread_id() && needs_paint(*win);
      if (due) win->internal_paint = false;
    }
    // Sent outside the lock, so the window procedure can call functions that take the state's
    // mutex.
    if (due) send_message(hwnd, WM_PAINT, 0, 0);
  }
}

}  // namespace

// Invisible windows collect no update region. The area is clipped to the client and merged into
// the bounding rectangle, e.g. update {0,0,10,10} plus {20,20,30,30} becomes {0,0,30,30}. The
// erase request only accumulates here; validation, BeginPaint or RDW_NOERASE clear it.
void invalidate(State& s, Window& win, const RECT* rect, bool erase) {
  if (!is_visible(s, win)) return;
  RECT area = rect ? intersection(*rect, client_area(win)) : client_area(win);
  if (empty(area)) return;
  if (empty(win.update)) {
    win.update = area;
  } else {
    win.update = RECT{std::min(win.update.left, area.left), std::min(win.update.top, area.top),
                      std::max(win.update.right, area.right), std::max(win.update.bottom, area.bottom)};
  }
  win.erase = win.erase || erase;
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
  return RedrawWindow(hWnd, lpRect, nullptr, RDW_INVALIDATE | (bErase ? RDW_ERASE : 0));
}

BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect) {
  return RedrawWindow(hWnd, lpRect, nullptr, RDW_VALIDATE);
}

BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
  RECT update{};
  bool erase = false;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = window_or_fail(s, hWnd);
    if (!win) return FALSE;
    update = win->update;
    erase = win->erase;
  }
  if (lpRect) *lpRect = update;
  // Erasing happens only when the caller asks, an erase is pending and something is left to paint;
  // the flag is cleared under a fresh lock after the send, since the window may be gone by then.
  if (bErase && erase && !empty(update)) {
    HDC hdc = acquire_dc(hWnd);
    send_message(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
    release_dc(hdc);
    State& s = state();
    Lock lock(s.mutex);
    if (Window* win = find_window(s, hWnd)) win->erase = false;
  }
  return !empty(update);
}

BOOL WINAPI UpdateWindow(HWND hWnd) {
  return RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN, UINT flags) {
  std::vector<HWND> windows;
  {
    State& s = state();
    Lock lock(s.mutex);
    // A null handle means the desktop.
    if (!hWnd) hWnd = s.desktop;
    Window* win = window_or_fail(s, hWnd);
    if (!win) return FALSE;
    windows = tree(s, hWnd, (flags & RDW_ALLCHILDREN) != 0);
    for (HWND hwnd : windows) {
      Window* w = find_window(s, hwnd);
      // Root windows are skipped, so a redraw of the desktop with RDW_ALLCHILDREN only touches its
      // descendants.
      if (!w || is_root(s, hwnd)) continue;
      const RECT* area = hwnd == hWnd ? lprcUpdate : nullptr;  // children: all of them
      if (flags & RDW_INVALIDATE) invalidate(s, *w, area, (flags & RDW_ERASE) != 0);
      // The flags are applied in this order, so RDW_NOERASE overrides an RDW_ERASE given in the
      // same call.
      if (flags & RDW_VALIDATE) validate(*w, area);
      if (flags & RDW_NOERASE) w->erase = false;
      if (flags & RDW_INTERNALPAINT) w->internal_paint = is_visible(s, *w);
      if (flags & RDW_NOINTERNALPAINT) w->internal_paint = false;
    }
  }
  // Without an immediate update or erase the call ends here and painting is left to the queue's
  // WM_PAINT.
  if (!(flags & (RDW_UPDATENOW | RDW_ERASENOW))) return TRUE;
  if (flags & RDW_FRAME) {
    for (HWND hwnd : windows) {
      if (IsWindowVisible(hwnd) && GetWindowThreadProcessId(hwnd, nullptr) == GetCurrentThreadId())
        send_message(hwnd, WM_NCPAINT, 1, 0);
    }
  }
  if (flags & RDW_UPDATENOW) {
    paint_now(windows);
  } else {
    // RDW_ERASENOW without RDW_UPDATENOW: GetUpdateRect with bErase sends WM_ERASEBKGND to each
    // window that has an erase pending.
    for (HWND hwnd : windows)
      GetUpdateRect(hwnd, nullptr, TRUE);
  }
  return TRUE;
}

// One window of the system may be locked; unlocking has it painted again.
BOOL WINAPI LockWindowUpdate(HWND hWndLock) {
  State& s = state();
  Lock lock(s.mutex);
  if (!hWndLock) {
    // Unlocking invalidates the whole client of the previously locked window, with erase, if that
    // window still exists.
    if (Window* win = find_window(s, g_locked)) invalidate(s, *win, nullptr, true);
    g_locked = nullptr;
    return TRUE;
  }
  // Fails while another locked window still exists; a handle left by a window destroyed since then
  // does not block a new lock.
  if (!window_or_fail(s, hWndLock) || find_window(s, g_locked)) return FALSE;
  g_locked = hWndLock;
  return TRUE;
}

// WM_ERASEBKGND when the region asks for it, then the whole update region is validated.
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  RECT update{};
  bool erase = false;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = window_or_fail(s, hWnd);
    if (!win || !lpPaint) return nullptr;
    update = win->update;
    erase = win->erase;
    // The update region and both requests are cleared before WM_ERASEBKGND is sent, so any
    // invalidation from the handlers starts a new region.
    win->update = RECT{};
    win->erase = false;
    win->internal_paint = false;
  }
  HDC hdc = acquire_dc(hWnd);
  bool erased = erase && send_message(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
  *lpPaint = PAINTSTRUCT{};
  lpPaint->hdc = hdc;
  // fErase tells the caller to erase only when an erase was due and WM_ERASEBKGND returned zero.
  lpPaint->fErase = erase && !erased;
  lpPaint->rcPaint = update;
  return hdc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* lpPaint) {
  // Only the device context is released; BeginPaint already validated the window.
  if (lpPaint) release_dc(lpPaint->hdc);
  return TRUE;
}
}
