// SetWindowPos, MoveWindow and BringWindowToTop (win32-semantics 2.2, 2.4, 5.2), in Wine's order:
// WM_WINDOWPOSCHANGING, the new rectangles, the flag fix-ups, WM_NCCALCSIZE, the new state, activation,
// WM_WINDOWPOSCHANGED with the final rectangle and the system's NOCLIENTSIZE/NOCLIENTMOVE bits.
#include <algorithm>

#include "geometry.hpp"
#include "window_pos.hpp"

namespace winsim::detail {
namespace {

// The bits of the final flags that tell whether anything changed; when they equal kNothingChanged,
// WM_WINDOWPOSCHANGED is not sent.
constexpr UINT kChangeFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE | SWP_NOZORDER |
                              SWP_FRAMECHANGED | SWP_HIDEWINDOW | SWP_SHOWWINDOW;
constexpr UINT kNothingChanged = SWP_NOSIZE | SWP_NOMOVE | SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE | SWP_NOZORDER;

// WS_CHILD without WS_POPUP; a style with both counts as top-level here.
bool is_pure_child(DWORD style) {
  return (style & (WS_CHILD | WS_POPUP)) == WS_CHILD;
}

bool is_special_after(HWND after) {
  return after == HWND_TOP || after == HWND_BOTTOM || after == HWND_TOPMOST || after == HWND_NOTOPMOST;
}

int width(const RECT& r) {
  return r.right - r.left;
}
int height(const RECT& r) {
  return r.bottom - r.top;
}

// The Z-order slot the window would move to already holds it.
bool already_in_slot(State& s, const Window& win, HWND after) {
  // Without a parent or siblings there is no other slot, so the move counts as already done.
  Window* parent = find_window(s, win.parent);
  if (!parent || parent->children.empty()) return true;
  const auto& list = parent->children;
  auto self = std::find(list.begin(), list.end(), win.handle);
  if (after == HWND_BOTTOM) return list.back() == win.handle;
  if (after == HWND_TOP) {
    // The top of a normal top-level window is just below the topmost band.
    auto first = std::find_if(list.begin(), list.end(), [&](HWND h) {
      // For a topmost window the slot is the first sibling; for any other it is the first sibling
      // that is not topmost or no longer exists.
      Window* w = find_window(s, h);
      return (win.ex_style & WS_EX_TOPMOST) || !w || !(w->ex_style & WS_EX_TOPMOST);
    });
    return first != list.end() && *first == win.handle;
  }
  if (after == HWND_TOPMOST) return (win.ex_style & WS_EX_TOPMOST) && list.front() == win.handle;
  // Leaving the topmost band counts as done whenever the window is not topmost, wherever it sits.
  if (after == HWND_NOTOPMOST) return !(win.ex_style & WS_EX_TOPMOST);
  // For a sibling handle the slot is the position right after that sibling in the children list.
  return self != list.begin() && *(self - 1) == after;
}

void move_in_z_order(State& s, Window& win, HWND after) {
  Window* parent = find_window(s, win.parent);
  if (!parent) return;
  if (after == HWND_TOPMOST) win.ex_style |= WS_EX_TOPMOST;
  if (after == HWND_NOTOPMOST) win.ex_style &= ~WS_EX_TOPMOST;
  unlink_window(s, win);
  if (after == HWND_BOTTOM) {
    link_window(s, win, win.parent, true);
  } else if (is_special_after(after)) {
    link_window(s, win, win.parent, false);
  } else {
    auto& list = parent->children;
    // The window goes right after `after` in its parent's children list.
    list.insert(std::find(list.begin(), list.end(), after) + 1, win.handle);
  }
}

// Carries one SetWindowPos call through its steps: the WINDOWPOS whose flags plan and calc_client
// adjust, the rectangles before and after, and the style read while planning.
struct Move {
  WINDOWPOS pos;
  RECT old_window;
  RECT old_client;
  RECT new_window;
  RECT new_client;
  DWORD style;
};

// Steps 4 and 5: the new window rectangle and the flags that say what really changes. False when the
// window is gone.
bool plan(Move& m) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, m.pos.hwnd);
  if (!win) return false;
  m.style = win->style;
  m.old_window = m.new_window = win->window_rect;
  m.old_client = m.new_client = win->client_rect;
  UINT& flags = m.pos.flags;
  // Size applies first and keeps the old corner, then a move keeps the new size; e.g. window
  // {10,10,110,60} with cx 200, cy 50, x 50, y 10 gives {50,10,250,60}.
  if (!(flags & SWP_NOSIZE)) {
    m.new_window.right = m.new_window.left + m.pos.cx;
    m.new_window.bottom = m.new_window.top + m.pos.cy;
  }
  if (!(flags & SWP_NOMOVE)) {
    m.new_window = RECT{m.pos.x, m.pos.y, m.pos.x + width(m.new_window), m.pos.y + height(m.new_window)};
  }
  // Both client bits start set; calc_client clears each one that turns out to change.
  flags |= SWP_NOCLIENTMOVE | SWP_NOCLIENTSIZE;
  Window* parent = find_window(s, win->parent);
  // A window whose parent is hidden or missing is not redrawn.
  if (!parent || !is_visible(s, *parent)) flags |= SWP_NOREDRAW;
  if (win->style & WS_VISIBLE) {
    flags &= ~SWP_SHOWWINDOW;
  } else {
    flags &= ~SWP_HIDEWINDOW;
    // A hidden window gets no redraw unless this call shows it.
    if (!(flags & SWP_SHOWWINDOW)) flags |= SWP_NOREDRAW;
  }
  // A size or position that ends up equal is reported unchanged even when the caller asked for it.
  if (width(m.new_window) == width(m.old_window) && height(m.new_window) == height(m.old_window))
    flags |= SWP_NOSIZE;
  if (m.new_window.left == m.old_window.left && m.new_window.top == m.old_window.top) flags |= SWP_NOMOVE;
  // A top-level window that will be activated is also brought to the top, unless the call changes
  // its topmost state.
  if (!is_pure_child(win->style) && !(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) &&
      m.pos.hwndInsertAfter != HWND_TOPMOST && m.pos.hwndInsertAfter != HWND_NOTOPMOST) {
    flags &= ~SWP_NOZORDER;
    m.pos.hwndInsertAfter = HWND_TOP;
  }
  // A Z-order change that would leave the window where it is gets dropped.
  if (!(flags & SWP_NOZORDER) && already_in_slot(s, *win, m.pos.hwndInsertAfter)) flags |= SWP_NOZORDER;
  return true;
}

// Step 7: WM_NCCALCSIZE when the size or the frame changes; otherwise the client moves with the window.
void calc_client(Move& m) {
  UINT& flags = m.pos.flags;
  if (!(flags & SWP_NOSIZE) || (flags & SWP_FRAMECHANGED)) {
    // WM_NCCALCSIZE gets the new window, old window and old client rectangles, and its answer in
    // rgrc[0] becomes the new client rectangle; the handler sees a copy of the WINDOWPOS, not
    // m.pos.
    WINDOWPOS copy = m.pos;
    NCCALCSIZE_PARAMS params{{m.new_window, m.old_window, m.old_client}, &copy};
    send_message(m.pos.hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    m.new_client = params.rgrc[0];
  } else {
    // Without a resize or frame change the client shifts with the window: moving {0,0,100,50} by
    // 10,5 moves client {4,24,96,46} to {14,29,106,51}.
    int dx = m.new_window.left - m.old_window.left;
    int dy = m.new_window.top - m.old_window.top;
    m.new_client = RECT{m.old_client.left + dx, m.old_client.top + dy, m.old_client.right + dx,
                        m.old_client.bottom + dy};
  }
  // Both client bits are judged by comparing rectangles only, so a handler answer equal to the old
  // client keeps them set.
  if (m.new_client.left != m.old_client.left || m.new_client.top != m.old_client.top)
    flags &= ~SWP_NOCLIENTMOVE;
  if (width(m.new_client) != width(m.old_client) || height(m.new_client) != height(m.old_client))
    flags &= ~SWP_NOCLIENTSIZE;
}

// Step 8: rectangles, Z order and visibility applied, and what must be painted again. False when the
// window is gone.
bool apply(const Move& m) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, m.pos.hwnd);
  if (!win) return false;
  UINT flags = m.pos.flags;
  win->window_rect = m.new_window;
  win->client_rect = m.new_client;
  if (!(flags & SWP_NOZORDER)) move_in_z_order(s, *win, m.pos.hwndInsertAfter);
  if (flags & SWP_SHOWWINDOW) win->style |= WS_VISIBLE;
  if (flags & SWP_HIDEWINDOW) {
    win->style &= ~WS_VISIBLE;
    // Hiding drops any pending update and erase.
    win->update = RECT{};
    win->erase = false;
  }
  // SWP_NOREDRAW still applies the geometry, Z order and visibility above; only the invalidation
  // below is skipped.
  if (flags & SWP_NOREDRAW) return true;
  bool resized = !(flags & SWP_NOCLIENTSIZE) || (flags & SWP_FRAMECHANGED);
  // Showing, a client resize or a frame change invalidates the whole client with erase.
  if ((flags & SWP_SHOWWINDOW) || resized) invalidate(s, *win, nullptr, true);
  // What the window uncovered in its parent (its rectangle is in the parent's client coordinates).
  Window* parent = find_window(s, win->parent);
  // Hiding invalidates the parent at the window's old rectangle; a root parent is left alone.
  if (parent && !is_root(s, parent->handle) && (flags & SWP_HIDEWINDOW))
    invalidate(s, *parent, &m.old_window, true);
  return true;
}

// Step 9: activation of a top-level window, WM_CHILDACTIVATE for a child.
void activate_after_move(const Move& m) {
  if (m.pos.flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) return;
  if (is_pure_child(m.style)) {
    send_message(m.pos.hwnd, WM_CHILDACTIVATE, 0, 0);
    return;
  }
  HWND active = nullptr;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = find_window(s, m.pos.hwnd);
    // Only a top-level window of the calling thread that is not minimized is activated, and only
    // when it is not already the thread's active window.
    if (!win || (win->style & WS_MINIMIZE) || win->thread_id != current_thread_id()) return;
    active = current_queue(s).active;
  }
  if (active != m.pos.hwnd) activate(m.pos.hwnd);
}

}  // namespace

bool is_visible(State& s, const Window& win) {
  // Walks up the parents: every window up to the desktop needs WS_VISIBLE; reaching the
  // message-only root, or a missing parent before the desktop, means not visible.
  for (const Window* w = &win; w; w = find_window(s, w->parent)) {
    if (!(w->style & WS_VISIBLE) || w->handle == s.message_root) return false;
    if (w->handle == s.desktop) return true;
  }
  return false;
}

bool min_max_info(HWND hwnd, MINMAXINFO& info) {
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = find_window(s, hwnd);
    if (!win) return false;
    info = default_min_max_info(s, *win);
  }
  // The handler's answer is fixed so the maximum track size is at least the minimum; false when
  // the window was destroyed during the message.
  send_message(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  info.ptMaxTrackSize.x = std::max(info.ptMaxTrackSize.x, info.ptMinTrackSize.x);
  info.ptMaxTrackSize.y = std::max(info.ptMaxTrackSize.y, info.ptMinTrackSize.y);
  return IsWindow(hwnd);
}

bool clamp_to_track_size(HWND hwnd, int& cx, int& cy) {
  MINMAXINFO info{};
  if (!min_max_info(hwnd, info)) return false;
  // The minimum wins over the maximum; e.g. cx 50 with track sizes 100 to 800 becomes 100.
  cx = std::max(std::min(cx, static_cast<int>(info.ptMaxTrackSize.x)),
                static_cast<int>(info.ptMinTrackSize.x));
  cy = std::max(std::min(cy, static_cast<int>(info.ptMaxTrackSize.y)),
                static_cast<int>(info.ptMinTrackSize.y));
  return true;
}

BOOL set_window_pos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = window_or_fail(s, hwnd);
    if (!win) return FALSE;
    if (is_root(s, hwnd)) {
      set_error(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    if (!(flags & SWP_NOZORDER)) {
      if (after == reinterpret_cast<HWND>(0xFFFF)) after = HWND_TOPMOST;
      if (after == reinterpret_cast<HWND>(0xFFFE)) after = HWND_NOTOPMOST;
      if (!is_special_after(after)) {
        Window* sibling = window_or_fail(s, after);
        if (!sibling) return FALSE;
        if (after == hwnd || sibling->parent != win->parent) return TRUE;  // not a sibling: nothing to do
      }
    }
  }
  Move m{};
  // Positions are clamped to -32768..32767 and sizes to 0..32767 before WM_WINDOWPOSCHANGING; e.g.
  // cx -5 becomes 0.
  m.pos = WINDOWPOS{hwnd,
                    after,
                    std::clamp(x, -32768, 32767),
                    std::clamp(y, -32768, 32767),
                    std::clamp(cx, 0, 32767),
                    std::clamp(cy, 0, 32767),
                    flags & ~(SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE | SWP_STATECHANGED)};
  m.pos.flags |= flags & SWP_STATECHANGED;  // ShowWindow's state changes pass it on
  // The handler may change the WINDOWPOS; plan works from its position, size, insert-after and
  // flags as they are afterwards.
  if (!(flags & SWP_NOSENDCHANGING))
    send_message(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&m.pos));
  // Each step takes the lock on its own and messages are sent between them, so plan and apply
  // check again that the window still exists.
  if (!plan(m)) return FALSE;
  calc_client(m);
  if (!apply(m)) return FALSE;
  activate_after_move(m);
  // Nothing moved, resized, changed Z order, frame or visibility, so WM_WINDOWPOSCHANGED is not
  // sent.
  if ((m.pos.flags & kChangeFlags) == kNothingChanged) return TRUE;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = find_window(s, hwnd);
    if (!win) return TRUE;
    // The reported position and size are read back from the window, not taken from the request.
    m.pos.x = win->window_rect.left;
    m.pos.y = win->window_rect.top;
    m.pos.cx = width(win->window_rect);
    m.pos.cy = height(win->window_rect);
  }
  send_message(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&m.pos));
  return TRUE;
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
  // The system's own bits are not the caller's to set.
  return set_window_pos(hWnd, hWndInsertAfter, X, Y, cx, cy,
                        uFlags & ~(SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE | SWP_STATECHANGED));
}

// MoveWindow never changes Z order or activation; bRepaint false adds SWP_NOREDRAW.
BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
  return set_window_pos(hWnd, nullptr, X, Y, nWidth, nHeight,
                        SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

BOOL WINAPI BringWindowToTop(HWND hWnd) {
  // Without SWP_NOACTIVATE, a top-level window of the calling thread that is not minimized is also
  // activated after the move.
  return set_window_pos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
}
