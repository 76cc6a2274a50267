// CreateWindowExW, in the order of win32-semantics 4.4: WM_GETMINMAXINFO (sizable or overlapped
// windows), WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE/WM_MOVE (child and popup windows; an
// overlapped window gets them at its first show), WM_PARENTNOTIFY to the parent of a child window.
#include <algorithm>

#include "classes.hpp"
#include "geometry.hpp"
#include "metrics.hpp"
#include "window_pos.hpp"

namespace winsim::detail {
namespace {

bool is_pure_child(DWORD style) {
  return (style & (WS_CHILD | WS_POPUP)) == WS_CHILD;
}

DWORD fix_ex_style(DWORD style, DWORD ex_style) {
  bool edge = (ex_style & WS_EX_DLGMODALFRAME) ||
              (!(ex_style & WS_EX_STATICEDGE) && (style & (WS_DLGFRAME | WS_THICKFRAME)));
  return edge ? ex_style | WS_EX_WINDOWEDGE : ex_style & ~WS_EX_WINDOWEDGE;
}

// CW_USEDEFAULT: child and popup windows get 0; overlapped windows the top-left of the work area
// and three quarters of its size.
void apply_default_position(CREATESTRUCTW& cs) {
  if (cs.style & (WS_CHILD | WS_POPUP)) {
    if (cs.x == CW_USEDEFAULT) cs.x = cs.y = 0;
    if (cs.cx == CW_USEDEFAULT) cs.cx = cs.cy = 0;
    return;
  }
  if (cs.x == CW_USEDEFAULT) cs.x = cs.y = 0;
  if (cs.cx == CW_USEDEFAULT) {
    cs.cx = metrics::kScreenWidth * 3 / 4 - cs.x;
    cs.cy = metrics::kScreenHeight * 3 / 4 - cs.y;
  } else if (cs.cy == CW_USEDEFAULT) {
    cs.cy = metrics::kScreenHeight * 3 / 4 - cs.y;
  }
}

// Creates the window record; NULL (with the last error set) when the arguments are refused.
HWND create_record(CREATESTRUCTW& cs, DWORD ex_style, DWORD style) {
  State& s = state();
  Lock lock(s.mutex);
  auto cls = find_class(s, cs.lpszClass, cs.hInstance);
  if (!cls) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  HWND parent = s.desktop;
  HWND owner = nullptr;
  if (cs.hwndParent == HWND_MESSAGE) {
    parent = s.message_root;
  } else if (cs.hwndParent) {
    Window* given = find_window(s, cs.hwndParent);
    if (!given) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    if (is_pure_child(style)) {
      parent = cs.hwndParent;
    } else if (!is_root(s, cs.hwndParent)) {
      // A top-level window given a parent is owned by that window's top-level ancestor.
      while (is_pure_child(given->style) && !is_root(s, given->parent))
        given = find_window(s, given->parent);
      owner = given->handle;
    }
  } else if (is_pure_child(style)) {
    SetLastError(ERROR_TLW_WITH_WSCHILD);
    return nullptr;
  }
  if (!is_pure_child(style)) {
    style |= WS_CLIPSIBLINGS;
    if (!(style & WS_POPUP)) style |= WS_CAPTION;
  }
  auto win = std::make_unique<Window>();
  HWND hwnd = win->handle = new_handle(s);
  win->cls = cls;
  ++cls->windows;
  win->style = style & ~WS_VISIBLE;  // invisible until creation is over
  win->ex_style = fix_ex_style(style, ex_style);
  win->owner = owner;
  win->id = reinterpret_cast<LONG_PTR>(cs.hMenu);
  win->instance = cs.hInstance;
  win->proc = cls->proc;
  win->extra.assign(static_cast<std::size_t>(cls->window_extra), 0);
  win->thread_id = current_thread_id();
  win->process_id = current_process_id();
  win->need_size = !(style & (WS_CHILD | WS_POPUP));
  win->window_rect = win->client_rect = RECT{cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy};
  current_queue(s);
  Window& record = *win;
  s.windows.emplace(hwnd, std::move(win));
  link_window(s, record, parent, is_pure_child(style));
  return hwnd;
}

// Reads a window under the lock; false when it is gone (destroyed by one of its procedures).
template <typename F>
bool with_window(HWND hwnd, F&& f) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  if (!win) return false;
  f(s, *win);
  return true;
}

// WM_NCCALCSIZE with the window rect in screen coordinates; the answer becomes the client rect.
bool send_initial_nccalcsize(HWND hwnd) {
  RECT rect{};
  POINT origin{};
  if (!with_window(hwnd, [&](State& s, Window& win) {
        origin = client_origin_on_screen(s, win.parent);
        rect = win.window_rect;
      })) {
    return false;
  }
  RECT screen{rect.left + origin.x, rect.top + origin.y, rect.right + origin.x, rect.bottom + origin.y};
  send_message(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&screen));
  return with_window(hwnd, [&](State& s, Window& win) {
    POINT now = client_origin_on_screen(s, win.parent);
    win.client_rect =
        RECT{screen.left - now.x, screen.top - now.y, screen.right - now.x, screen.bottom - now.y};
  });
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName,
                                       DWORD dwStyle, int X, int Y, int nWidth, int nHeight, HWND hWndParent,
                                       HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam) {
  // What WM_NCCREATE and WM_CREATE receive: the caller's arguments, defaults applied.
  CREATESTRUCTW cs{};
  cs.lpCreateParams = lpParam;
  cs.hInstance = hInstance;
  cs.hMenu = hMenu;
  cs.hwndParent = hWndParent;
  cs.cy = nHeight;
  cs.cx = nWidth;
  cs.y = Y;
  cs.x = X;
  cs.style = static_cast<LONG>(dwStyle);
  cs.lpszName = lpWindowName;
  cs.lpszClass = lpClassName;
  cs.dwExStyle = dwExStyle;
  apply_default_position(cs);
  HWND hwnd = create_record(cs, dwExStyle, dwStyle);
  if (!hwnd) return nullptr;

  int cx = cs.cx;
  int cy = cs.cy;
  if (((dwStyle & WS_THICKFRAME) || !(dwStyle & (WS_POPUP | WS_CHILD))) &&
      !clamp_to_track_size(hwnd, cx, cy)) {
    return nullptr;
  }
  if (!with_window(hwnd, [&](State&, Window& win) {
        win.window_rect = win.client_rect = RECT{cs.x, cs.y, cs.x + std::max(cx, 0), cs.y + std::max(cy, 0)};
      })) {
    return nullptr;
  }
  if (!send_message(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    free_window(hwnd);
    return nullptr;
  }
  if (!send_initial_nccalcsize(hwnd)) return nullptr;
  if (send_message(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    free_window(hwnd);
    return nullptr;
  }

  Window created;  // a copy: the procedures below may change or destroy the window
  if (!with_window(hwnd, [&](State&, Window& win) { created = win; })) return nullptr;
  const RECT& client = created.client_rect;
  if (!created.need_size) {
    send_message(hwnd, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(client.right - client.left, client.bottom - client.top));
    send_message(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
  }
  if (is_pure_child(created.style) && !(created.ex_style & WS_EX_NOPARENTNOTIFY)) {
    send_message(created.parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, created.id),
                 reinterpret_cast<LPARAM>(hwnd));
  }
  if (!IsWindow(hwnd)) return nullptr;
  if (dwStyle & WS_VISIBLE) show_window(hwnd, SW_SHOW);  // 4.4 step 10
  return hwnd;
}
