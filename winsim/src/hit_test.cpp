// The window under a point (WindowFromPoint, win32-semantics 3.3), DefWindowProc's WM_NCHITTEST, and its
// answers to the mouse messages it passes up to the parent of a child window (WM_SETCURSOR,
// WM_MOUSEACTIVATE, the wheel messages).
#include "geometry.hpp"
#include "metrics.hpp"

namespace winsim::detail {
namespace {

bool contains(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT on_screen(const RECT& r, POINT origin) {
  return RECT{r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
}

// The deepest visible child of `parent` under the point, or `parent` itself.
HWND deepest_under(State& s, HWND parent, POINT screen) {
  Window* p = find_window(s, parent);
  POINT origin = client_origin_on_screen(s, parent);
  if (!p || !contains(on_screen(p->client_rect, client_origin_on_screen(s, p->parent)), screen))
    return parent;
  for (HWND child : p->children) {
    Window* c = find_window(s, child);
    if (c && (c->style & WS_VISIBLE) && contains(on_screen(c->window_rect, origin), screen)) {
      return deepest_under(s, child, screen);
    }
  }
  return parent;
}

struct Target {
  HWND parent;
  DWORD thread_id;
  bool child;
};

Target target_of(HWND hwnd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  if (!win) return Target{nullptr, 0, false};
  return Target{win->parent, win->thread_id, (win->style & WS_CHILD) != 0 && !is_root(s, win->parent)};
}

}  // namespace

HWND window_under(State& s, POINT screen) {
  for (HWND top : find_window(s, s.desktop)->children) {
    Window* win = find_window(s, top);
    if (win && (win->style & WS_VISIBLE) && contains(win->window_rect, screen))
      return deepest_under(s, top, screen);
  }
  return nullptr;
}

LRESULT default_hit_test(HWND hwnd, LPARAM screen_point) {
  POINT p{static_cast<short>(LOWORD(screen_point)), static_cast<short>(HIWORD(screen_point))};
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  if (!win) return HTNOWHERE;
  POINT origin = client_origin_on_screen(s, win->parent);
  RECT window = on_screen(win->window_rect, origin);
  RECT client = on_screen(win->client_rect, origin);
  if (!contains(window, p)) return HTNOWHERE;
  if (contains(client, p)) return HTCLIENT;
  if (p.x >= client.left && p.x < client.right && p.y < client.top) {
    // Above the client area: the menu bar just over it, the caption over that.
    if (has_menu_bar(*win) && p.y >= client.top - (metrics::kMenuHeight + 1)) return HTMENU;
    if ((win->style & WS_CAPTION) == WS_CAPTION) return HTCAPTION;
  }
  return HTBORDER;
}

LRESULT default_mouse_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Target target = target_of(hwnd);
  // A child passes these on to its parent first; a parent that answers decides.
  LRESULT parent = target.child ? send_message(target.parent, message, wparam, lparam) : 0;
  switch (message) {
    case WM_SETCURSOR:
      return parent ? parent : LOWORD(lparam) == HTCLIENT;
    case WM_MOUSEACTIVATE:
      return parent ? parent : MA_ACTIVATE;
    default:  // the wheel messages
      return parent;
  }
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" HWND WINAPI WindowFromPoint(POINT Point) {
  HWND hwnd = nullptr;
  {
    State& s = state();
    Lock lock(s.mutex);
    hwnd = window_under(s, Point);
  }
  // Windows of the calling thread are asked; one that is transparent there lets its parent answer.
  while (hwnd) {
    Target target = target_of(hwnd);
    if (target.thread_id != current_thread_id()) return hwnd;
    if (send_message(hwnd, WM_NCHITTEST, 0, MAKELPARAM(Point.x, Point.y)) != HTTRANSPARENT) return hwnd;
    hwnd = target.child ? target.parent : nullptr;
  }
  return nullptr;
}
