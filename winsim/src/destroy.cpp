// DestroyWindow in the order of win32-semantics 4.5: WM_PARENTNOTIFY to the parent first, owned
// windows destroyed completely, WM_DESTROY parent-first, WM_NCDESTROY children-first; each handle
// becomes invalid after its WM_NCDESTROY, and a top-level window's menu is destroyed last. Every step
// re-reads the window table, because the procedures may destroy windows (or create them) while they receive
// these messages.
#include "window_pos.hpp"

namespace winsim::detail {
namespace {

std::vector<HWND> children_of(HWND hwnd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  return win ? win->children : std::vector<HWND>{};
}

// 4.5 step 3: a child is hidden with ShowWindow, a top-level window with SetWindowPos (so without
// WM_SHOWWINDOW).
void hide_before_destroy(HWND hwnd) {
  DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  if (!(style & WS_VISIBLE)) return;
  if (style & WS_CHILD) {
    show_window(hwnd, SW_HIDE);
  } else {
    set_window_pos(hwnd, nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Owned windows of this thread are destroyed (in Z order); those of other threads lose their owner.
void destroy_owned_windows(HWND owner) {
  for (;;) {
    std::vector<HWND> owned;
    {
      State& s = state();
      Lock lock(s.mutex);
      DWORD me = current_thread_id();
      for (HWND root : {s.desktop, s.message_root}) {
        for (HWND hwnd : find_window(s, root)->children) {
          Window* win = find_window(s, hwnd);
          if (win->owner != owner) continue;
          if (win->thread_id != me) {
            win->owner = nullptr;
          } else if (!win->destroying) {
            owned.push_back(hwnd);
          }
        }
      }
    }
    if (owned.empty()) return;
    for (HWND hwnd : owned)
      DestroyWindow(hwnd);
  }
}

// False when the window is already gone.
bool mark_destroying(HWND hwnd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  if (win) win->destroying = true;
  return win != nullptr;
}

void send_destroy_messages(HWND hwnd) {
  if (!mark_destroying(hwnd)) return;
  send_message(hwnd, WM_DESTROY, 0, 0);
  for (HWND child : children_of(hwnd)) {
    if (IsWindow(child)) send_destroy_messages(child);
  }
}

}  // namespace

void free_window(HWND hwnd) {
  if (!mark_destroying(hwnd)) return;
  for (HWND child : children_of(hwnd)) {
    DWORD owner_thread = 0;
    {
      State& s = state();
      Lock lock(s.mutex);
      Window* win = find_window(s, child);
      if (!win) continue;
      owner_thread = win->thread_id;
    }
    if (owner_thread == current_thread_id()) {
      free_window(child);
    } else {
      send_destroy_request(child);
    }
  }
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = find_window(s, hwnd);
    if (!win) return;
    unlink_window(s, *win);  // out of its parent's list: enumeration no longer sees it
  }
  send_message(hwnd, WM_NCDESTROY, 0, 0);
  State& s = state();
  Lock lock(s.mutex);
  forget_window(s, hwnd);
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" BOOL WINAPI DestroyWindow(HWND hWnd) {
  HWND parent = nullptr;
  LONG_PTR id = 0;
  DWORD style = 0;
  DWORD ex_style = 0;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = find_window(s, hWnd);
    if (!win) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    if (is_root(s, hWnd) || win->thread_id != current_thread_id()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    // A DestroyWindow nested in the window's own destruction leaves it to the outer call.
    if (win->destroying) return TRUE;
    win->destroying = true;
    parent = win->parent;
    id = win->id;
    style = win->style;
    ex_style = win->ex_style;
  }
  bool child = (style & WS_CHILD) != 0;
  if ((style & (WS_CHILD | WS_POPUP)) == WS_CHILD && !(ex_style & WS_EX_NOPARENTNOTIFY)) {
    send_message(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, id), reinterpret_cast<LPARAM>(hWnd));
  }
  if (!IsWindow(hWnd)) return TRUE;
  hide_before_destroy(hWnd);
  if (!child) destroy_owned_windows(hWnd);
  send_destroy_messages(hWnd);
  if (!IsWindow(hWnd)) return TRUE;
  // A top-level window's menu goes with it (a child's slot holds its id).
  HMENU menu = child ? nullptr : GetMenu(hWnd);
  free_window(hWnd);
  if (menu) DestroyMenu(menu);
  return TRUE;
}
