// Parent, owner and sibling queries, SetParent, FindWindow(Ex)W and enumeration (win32-semantics 4.2,
// 4.3).

#include <algorithm>

#include "classes.hpp"
#include "text_util.hpp"
#include "window_pos.hpp"

namespace winsim::detail {
namespace {

// NULL names the desktop and HWND_MESSAGE the root of message-only windows.
HWND resolve_parent(State& s, HWND parent) {
  // Any other value passes through unchecked, so callers still validate it with window_or_fail.
  return !parent ? s.desktop : parent == HWND_MESSAGE ? s.message_root : parent;
}

// GetParent's rule: the owner of a popup, the parent of a child, nothing for an overlapped window.
HWND parent_or_owner(const Window& win) {
  // WS_POPUP is tested first, so a window with both WS_POPUP and WS_CHILD reports its owner.
  if (win.style & WS_POPUP) return win.owner;
  if (win.style & WS_CHILD) return win.parent;
  return nullptr;
}

// Climbs parents to the window whose parent is a root (the desktop or the message-only root). A
// broken chain gives NULL.
HWND root_of(State& s, Window* win) {
  while (win && !is_root(s, win->parent))
    win = find_window(s, win->parent);
  return win ? win->handle : nullptr;
}

// The list is a copy taken under the lock, so callbacks and messages can run without it. An
// unknown parent gives an empty list.
std::vector<HWND> children_snapshot(HWND parent) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, parent);
  return win ? win->children : std::vector<HWND>{};
}

// Each window's own children are listed just before it is reported, as Windows does: windows
// destroyed meanwhile are skipped, windows created meanwhile are not visited.
bool enum_windows(const std::vector<HWND>& list, WNDENUMPROC proc, LPARAM param, bool descend) {
  for (HWND hwnd : list) {
    if (!IsWindow(hwnd)) continue;
    std::vector<HWND> children = descend ? children_snapshot(hwnd) : std::vector<HWND>{};
    // A FALSE from the callback stops the whole walk, including outer levels, through the false
    // returns.
    if (!proc(hwnd, param)) return false;
    if (!children.empty() && !enum_windows(children, proc, param, descend)) return false;
  }
  return true;
}

bool title_matches(const Window& win, LPCWSTR title) {
  // A null title matches every window. Otherwise the text must be equal ignoring case.
  return !title || equal_ignore_case(win.text, to_wstring(title));
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

BOOL WINAPI IsWindow(HWND hWnd) {
  State& s = state();
  Lock lock(s.mutex);
  return find_window(s, hWnd) != nullptr;
}

HWND WINAPI GetDesktopWindow(void) {
  return state().desktop;
}

DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hWnd);
  if (!win) return 0;
  // The desktop and message-only roots report kSystemProcessId rather than their stored process
  // id.
  if (lpdwProcessId) *lpdwProcessId = is_root(s, hWnd) ? kSystemProcessId : win->process_id;
  return win->thread_id;
}

HWND WINAPI GetParent(HWND hWnd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hWnd);
  return win ? parent_or_owner(*win) : nullptr;
}

HWND WINAPI GetAncestor(HWND hwnd, UINT gaFlags) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hwnd);
  // GA_PARENT returns the stored parent, which may be the desktop or the message-only root.
  if (!win || is_root(s, hwnd)) return nullptr;
  switch (gaFlags) {
    case GA_PARENT:
      return win->parent;
    case GA_ROOT:
      return root_of(s, win);
    case GA_ROOTOWNER: {
      HWND result = root_of(s, win);
      // From the root, owners and parents are followed until none is found. A popup P owned by
      // overlapped window O gives root P, then O, whose parent_or_owner is NULL, so the result is
      // O.
      for (Window* w = find_window(s, result); w; w = find_window(s, parent_or_owner(*w)))
        result = w->handle;
      return result;
    }
    default:
      return nullptr;
  }
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hWnd);
  if (!win) return nullptr;
  if (uCmd == GW_OWNER) return win->owner;
  if (uCmd == GW_CHILD) return win->children.empty() ? nullptr : win->children.front();
  Window* parent = find_window(s, win->parent);
  // A window in its WM_NCDESTROY is already out of its parent's list, which may then be empty.
  if (!parent || parent->children.empty() || uCmd > GW_HWNDPREV) return nullptr;
  const auto& siblings = parent->children;
  auto self = std::find(siblings.begin(), siblings.end(), hWnd);
  switch (uCmd) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      // A window missing from the list gets NULL for next and previous, while first and last still
      // answer.
      return (self == siblings.end() || self + 1 == siblings.end()) ? nullptr : *(self + 1);
    default:
      return (self == siblings.end() || self == siblings.begin()) ? nullptr : *(self - 1);
  }
}

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hWnd);
  // Only a chain of WS_CHILD windows leads to the parent: owned popups are not children.
  while (win && (win->style & WS_CHILD) && !is_root(s, win->parent)) {
    if (win->parent == hWndParent) return TRUE;
    win = find_window(s, win->parent);
  }
  return FALSE;
}

// A visible window is hidden, re-linked at the top of the new parent's Z order keeping its
// parent-relative position, positioned again and shown (4.2). Styles are the caller's to fix.
HWND WINAPI SetParent(HWND hWndChild, HWND hWndNewParent) {
  HWND old = nullptr;
  bool visible = false;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = window_or_fail(s, hWndChild);
    if (!win) return nullptr;
    HWND parent = resolve_parent(s, hWndNewParent);
    if (!window_or_fail(s, parent)) return nullptr;
    // The check rejects a root and any new parent that is the window itself or one of its
    // descendants, which would form a cycle.
    if (is_root(s, hWndChild) || is_same_or_descendant(s, parent, hWndChild)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    old = win->parent;
    visible = (win->style & WS_VISIBLE) != 0;
  }
  // Hiding sends messages that may destroy either window, so both are looked up again afterwards.
  if (visible) show_window(hWndChild, SW_HIDE);
  RECT rect{};
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = find_window(s, hWndChild);
    HWND parent = resolve_parent(s, hWndNewParent);
    if (!win || !find_window(s, parent)) return nullptr;
    unlink_window(s, *win);
    link_window(s, *win, parent, false);
    rect = win->window_rect;
  }
  // The old parent-relative position is kept as the position in the new parent, and SWP_NOSIZE
  // keeps the size.
  set_window_pos(hWndChild, HWND_TOP, rect.left, rect.top, 0, 0, SWP_NOSIZE);
  if (visible) show_window(hWndChild, SW_SHOW);
  // The old value is the stored parent, so a top-level window returns the desktop handle, not
  // NULL.
  return old;
}

HWND WINAPI FindWindowExW(HWND hWndParent, HWND hWndChildAfter, LPCWSTR lpszClass, LPCWSTR lpszWindow) {
  State& s = state();
  Lock lock(s.mutex);
  Window* p = window_or_fail(s, resolve_parent(s, hWndParent));
  if (!p) return nullptr;
  const auto& list = p->children;
  auto start = list.begin();
  if (hWndChildAfter) {
    start = std::find(list.begin(), list.end(), hWndChildAfter);
    // An hWndChildAfter that is not a direct child gives NULL with no error set. Only direct
    // children are searched.
    if (start == list.end()) return nullptr;
    ++start;
  }
  for (auto it = start; it != list.end(); ++it) {
    Window* win = find_window(s, *it);
    if ((!lpszClass || class_matches(s, *win->cls, lpszClass)) && title_matches(*win, lpszWindow)) return *it;
  }
  return nullptr;
}

HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
  State& s = state();
  Lock lock(s.mutex);
  Window* dialog = window_or_fail(s, hDlg);
  if (!dialog) return nullptr;
  // Only direct children are searched, and the first one with a matching id wins.
  for (HWND child : dialog->children) {
    if (find_window(s, child)->id == nIDDlgItem) return child;
  }
  set_error(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}

HWND WINAPI FindWindowW(LPCWSTR lpClassName, LPCWSTR lpWindowName) {
  return FindWindowExW(nullptr, nullptr, lpClassName, lpWindowName);
}

BOOL WINAPI EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam) {
  if (!lpEnumFunc) return FALSE;
  // This returns TRUE whenever the callback never stops it, including when there are no top-level
  // windows.
  return enum_windows(children_snapshot(GetDesktopWindow()), lpEnumFunc, lParam, false);
}

BOOL WINAPI EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) {
  if (!lpEnumFunc) return FALSE;
  std::vector<HWND> list = children_snapshot(hWndParent ? hWndParent : GetDesktopWindow());
  // An unknown parent also yields an empty snapshot, and either case returns FALSE without calling
  // the callback.
  if (list.empty()) return FALSE;
  return enum_windows(list, lpEnumFunc, lParam, true);
}
}
