// ShowWindow with its minimize, maximize and restore transitions (win32-semantics 2.5), and the state
// queries IsWindowVisible, IsIconic, IsZoomed (2.6).
#include "window_pos.hpp"

namespace winsim::detail {
namespace {

constexpr int kMinimizedWidth = 160;  // SM_CXMINIMIZED
constexpr int kMinimizedHeight = 28;  // SM_CYMINIMIZED
// A minimized window whose min_pos is still unset (-1, -1) goes to this point, so its 160 by 28
// rectangle lies far off the screen.
constexpr POINT kHiddenMinimized{-32000, -32000};

// WS_CHILD without WS_POPUP; a window with both bits counts as top-level.
bool is_pure_child(DWORD style) {
  return (style & (WS_CHILD | WS_POPUP)) == WS_CHILD;
}

bool is_normal(DWORD style) {
  return !(style & (WS_MINIMIZE | WS_MAXIMIZE));
}

enum class Transition { minimize, maximize, restore };

// Changes the minimized and maximized bits (without WM_STYLECHANGING/CHANGED) and gives the rectangle
// that goes with the new state. False when the window is gone or refused to leave the minimized state.
bool min_maximize(HWND hwnd, Transition to, RECT& rect, UINT& swp) {
  DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  if ((style & WS_MINIMIZE) && to != Transition::minimize) {
    // Before leaving the minimized state the window is asked first, and a zero answer to
    // WM_QUERYOPEN aborts before any style or rectangle has changed.
    if (!send_message(hwnd, WM_QUERYOPEN, 0, 0)) return false;
    swp |= SWP_NOCOPYBITS;
  }
  bool maximize = to == Transition::maximize;
  // Restoring from minimized goes back to maximized when the window was maximized as it was
  // minimized; restoring a maximized window always goes to normal.
  if (to == Transition::restore && (style & WS_MINIMIZE)) {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = find_window(s, hwnd);
    maximize = win && win->restore_maximized;
  }
  MINMAXINFO info{};
  // min_max_info is called with no lock held, and the window is looked up again afterwards, so one
  // destroyed in the meantime gives false.
  if (maximize && !min_max_info(hwnd, info)) return false;
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  if (!win) return false;
  // Only a window in the normal state saves its rectangle, so minimizing a maximized window keeps
  // the rectangle from before the maximize, which a later restore to normal brings back.
  if (is_normal(win->style)) win->normal_rect = win->window_rect;
  if (to == Transition::minimize) {
    win->restore_maximized = (win->style & WS_MAXIMIZE) != 0;
    win->style = (win->style & ~WS_MAXIMIZE) | WS_MINIMIZE;
    POINT at = win->min_pos.x == -1 && win->min_pos.y == -1 ? kHiddenMinimized : win->min_pos;
    rect = RECT{at.x, at.y, at.x + kMinimizedWidth, at.y + kMinimizedHeight};
  } else if (maximize) {
    win->restore_maximized = false;
    win->style = (win->style & ~WS_MINIMIZE) | WS_MAXIMIZE;
    rect = RECT{info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
                info.ptMaxPosition.y + info.ptMaxSize.y};
  } else {
    win->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    rect = win->normal_rect;
  }
  swp |= SWP_STATECHANGED | SWP_FRAMECHANGED;
  return true;
}

// The focus leaves a window that is hidden or minimized: to its parent for a child, to nobody for a
// top-level window.
void move_focus_out(HWND hwnd, DWORD style) {
  HWND focus = GetFocus();
  {
    State& s = state();
    Lock lock(s.mutex);
    // Nothing moves unless the focus is on this window or one of its descendants.
    if (!focus || !is_same_or_descendant(s, focus, hwnd)) return;
  }
  // SetFocus runs with the lock released, because the lock is never held while a window procedure
  // may run.
  SetFocus(is_pure_child(style) ? GetAncestor(hwnd, GA_PARENT) : nullptr);
}

// A hidden active window hands activation to the next visible top-level window of its thread, or to
// none.
void activate_other(HWND leaving) {
  HWND next = nullptr;
  {
    State& s = state();
    Lock lock(s.mutex);
    ThreadQueue& queue = current_queue(s);
    if (queue.active != leaving) return;
    // The desktop's children are kept in Z order, topmost first, so this picks the highest
    // visible, enabled top-level window of the calling thread.
    for (HWND hwnd : find_window(s, s.desktop)->children) {
      Window* w = find_window(s, hwnd);
      if (hwnd != leaving && w->thread_id == current_thread_id() && (w->style & WS_VISIBLE) &&
          !(w->style & WS_DISABLED)) {
        next = hwnd;
        break;
      }
    }
  }
  // When there is no candidate or activating it fails, the leaving window is deactivated by hand
  // and cleared as the active and foreground window.
  if (next && activate(next)) return;
  send_message(leaving, WM_NCACTIVATE, FALSE, 0);
  send_message(leaving, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
  State& s = state();
  Lock lock(s.mutex);
  ThreadQueue& queue = current_queue(s);
  if (queue.active == leaving) queue.active = nullptr;
  if (s.foreground == leaving) s.foreground = nullptr;
}

// An overlapped window gets the WM_SIZE and WM_MOVE of its creation at its first show (4.4 step 7).
void send_deferred_size(HWND hwnd) {
  RECT client{};
  DWORD style = 0;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = find_window(s, hwnd);
    // need_size is cleared under the lock, so the creation WM_SIZE and WM_MOVE are sent once, and
    // only while the window is visible.
    if (!win || !win->need_size || !(win->style & WS_VISIBLE)) return;
    win->need_size = false;
    client = win->client_rect;
    style = win->style;
  }
  WPARAM kind = (style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                : (style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                        : SIZE_RESTORED;
  send_message(hwnd, WM_SIZE, kind, MAKELPARAM(client.right - client.left, client.bottom - client.top));
  send_message(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
}

}  // namespace

// Returns the previous visibility on most exits, and FALSE for a handle that names no window.
BOOL show_window(HWND hwnd, int command) {
  DWORD style = 0;
  bool parent_visible = true;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = window_or_fail(s, hwnd);
    if (!win) return FALSE;
    style = win->style;
    Window* parent = find_window(s, win->parent);
    parent_visible = parent && is_visible(s, *parent);
  }
  const bool was_visible = (style & WS_VISIBLE) != 0;
  const bool child = is_pure_child(style);
  const bool show = command != SW_HIDE;
  UINT swp = 0;
  RECT rect{};
  switch (command) {
    case SW_HIDE:
      // Hiding a window that is already hidden sends nothing and returns FALSE, its previous
      // visibility.
      if (!was_visible) return FALSE;
      swp |= SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE;
      if (child) swp |= SWP_NOACTIVATE | SWP_NOZORDER;
      break;
    case SW_SHOWMINNOACTIVE:
    case SW_MINIMIZE:
    case SW_FORCEMINIMIZE:
      swp |= SWP_NOACTIVATE | SWP_NOZORDER;
      [[fallthrough]];
    case SW_SHOWMINIMIZED:
      swp |= SWP_SHOWWINDOW | SWP_FRAMECHANGED;
      // A window that is already minimized and visible returns TRUE with no message.
      if ((style & WS_MINIMIZE) && was_visible) return TRUE;
      // A refused or failed transition stops here with the previous visibility and no show.
      if (!min_maximize(hwnd, Transition::minimize, rect, swp)) return was_visible;
      break;
    case SW_SHOWMAXIMIZED:
      if ((style & WS_MAXIMIZE) && was_visible) return TRUE;
      swp |= SWP_SHOWWINDOW | SWP_FRAMECHANGED;
      if (!min_maximize(hwnd, Transition::maximize, rect, swp)) return was_visible;
      break;
    case SW_SHOWNA:
      swp |= SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE;
      if (child) swp |= SWP_NOZORDER;
      break;
    case SW_SHOW:
      if (was_visible) return TRUE;
      swp |= SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE;
      if (child) swp |= SWP_NOACTIVATE | SWP_NOZORDER;
      break;
    case SW_SHOWNOACTIVATE:
      // SW_SHOWNOACTIVATE first clears restore_maximized, so a minimized window restores to its
      // normal rectangle even if it was maximized before.
      swp |= SWP_NOACTIVATE | SWP_NOZORDER;
      {
        State& s = state();
        Lock lock(s.mutex);
        if (Window* win = find_window(s, hwnd)) win->restore_maximized = false;
      }
      [[fallthrough]];
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
    case SW_RESTORE:
      swp |= SWP_SHOWWINDOW;
      if (!is_normal(style)) {
        if (!min_maximize(hwnd, Transition::restore, rect, swp)) return was_visible;
      } else {
        if (was_visible) return TRUE;
        swp |= SWP_NOSIZE | SWP_NOMOVE;
      }
      // A child whose state did not change is neither activated nor moved in the Z order.
      if (child && !(swp & SWP_STATECHANGED)) swp |= SWP_NOACTIVATE | SWP_NOZORDER;
      break;
    default:
      return was_visible;
  }
  // WM_SHOWWINDOW goes out only when the visibility changes, or always for SW_SHOWNA, and never
  // for SW_SHOWMAXIMIZED or a state change.
  if ((show != was_visible || command == SW_SHOWNA) && command != SW_SHOWMAXIMIZED &&
      !(swp & SWP_STATECHANGED)) {
    send_message(hwnd, WM_SHOWWINDOW, show, 0);
    if (!IsWindow(hwnd)) return was_visible;
  }
  if (child && !parent_visible && (swp & (SWP_NOSIZE | SWP_NOMOVE)) == (SWP_NOSIZE | SWP_NOMOVE)) {
    // Under a hidden parent only the bit changes.
    State& s = state();
    Lock lock(s.mutex);
    if (Window* win = find_window(s, hwnd))
      win->style = show ? win->style | WS_VISIBLE : win->style & ~WS_VISIBLE;
  } else {
    set_window_pos(hwnd, HWND_TOP, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, swp);
  }
  if (!IsWindow(hwnd)) return was_visible;
  // The focus leaves on a hide or on any minimizing command, judged by the style from before the
  // call.
  if (!show || (command == SW_MINIMIZE || command == SW_SHOWMINNOACTIVE || command == SW_SHOWMINIMIZED ||
                command == SW_FORCEMINIMIZE)) {
    move_focus_out(hwnd, style);
  }
  if (!show) activate_other(hwnd);
  // This runs last, so an overlapped window's deferred creation size and move arrive after it has
  // become visible.
  send_deferred_size(hwnd);
  return was_visible;
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
  return show_window(hWnd, nCmdShow);
}
}
