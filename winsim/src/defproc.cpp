// DefWindowProcW and CallWindowProcW.
#include <algorithm>

#include "geometry.hpp"
#include "text_util.hpp"
#include "window_pos.hpp"

namespace winsim::detail {
namespace {

// Nothing happens when the window no longer exists.
void store_text(HWND hwnd, LPCWSTR text) {
  State& s = state();
  Lock lock(s.mutex);
  if (Window* win = find_window(s, hwnd)) win->text = to_wstring(text);
}

LRESULT copy_text(HWND hwnd, WPARAM size, LPWSTR buf) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  // A size of 0 answers 0 and leaves the buffer untouched.
  if (!win || size == 0) return 0;
  // The size is capped at 0x7FFFFFFF so the cast to int stays positive.
  return copy_truncated(win->text, buf, static_cast<int>(std::min<WPARAM>(size, 0x7FFFFFFF)));
}

LRESULT text_length(HWND hwnd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  // The length counts the elements of the stored text, without a terminator.
  return win ? static_cast<LRESULT>(win->text.size()) : 0;
}

// Both forms compute the client rect from the proposed window rect in place.
void calc_client_rect(HWND hwnd, RECT& rect) {
  State& s = state();
  Lock lock(s.mutex);
  if (Window* win = find_window(s, hwnd)) {
    rect = default_client_rect(rect, win->style, win->ex_style, has_menu_bar(*win));
  }
}

// DefWindowProc's answer to WM_WINDOWPOSCHANGED (win32-semantics 2.3): WM_MOVE with the client
// origin unless SWP_NOCLIENTMOVE, then WM_SIZE unless SWP_NOCLIENTSIZE (or on SWP_STATECHANGED).
constexpr UINT kNoClientSize = 0x0800;
constexpr UINT kNoClientMove = 0x1000;
constexpr UINT kStateChanged = 0x8000;

// Style and client rect are copied under the lock and the messages sent after it is released,
// WM_MOVE before WM_SIZE: a client rect of {10, 20, 110, 70} gives WM_MOVE (10, 20) then WM_SIZE
// (100, 50).
void position_changed(HWND hwnd, const WINDOWPOS& pos) {
  RECT client{};
  DWORD style = 0;
  {
    State& s = state();
    Lock lock(s.mutex);
    Window* win = find_window(s, hwnd);
    if (!win) return;
    client = win->client_rect;
    style = win->style;
  }
  if (!(pos.flags & kNoClientMove)) send_message(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
  if (!(pos.flags & kNoClientSize) || (pos.flags & kStateChanged)) {
    WPARAM kind = SIZE_RESTORED;
    LPARAM size = MAKELPARAM(client.right - client.left, client.bottom - client.top);
    // A minimized window reports SIZE_MINIMIZED with a zero size; a maximized one keeps its size.
    if (style & WS_MINIMIZE) {
      kind = SIZE_MINIMIZED;
      size = 0;
    } else if (style & WS_MAXIMIZE) {
      kind = SIZE_MAXIMIZED;
    }
    send_message(hwnd, WM_SIZE, kind, size);
  }
}

// Sizable and overlapped windows keep within the tracking sizes of WM_GETMINMAXINFO.
void position_changing(HWND hwnd, WINDOWPOS& pos) {
  DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  bool tracked = (style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD));
  // A move without a size, or a minimized or maximized window, is left unclamped.
  if (!tracked || (pos.flags & SWP_NOSIZE) || (style & (WS_MINIMIZE | WS_MAXIMIZE))) return;
  // pos.cx and pos.cy are clamped in place, so the sender of WM_WINDOWPOSCHANGING sees the clamped
  // size.
  clamp_to_track_size(hwnd, pos.cx, pos.cy);
}

void paint(HWND hwnd) {
  PAINTSTRUCT ps;
  // EndPaint is called only when BeginPaint succeeded.
  if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
}

// Fills the update area with the class's background brush; nonzero when there is one.
LRESULT erase_background(HWND hwnd, HDC hdc) {
  // The brush comes from the class, so every window of that class fills with the same background.
  auto brush = reinterpret_cast<HBRUSH>(GetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND));
  if (!brush) return 0;
  RECT client{};
  GetClientRect(hwnd, &client);
  FillRect(hdc, &client, brush);
  return 1;
}

// WM_SETICON stores the big or small icon and answers the one it replaces; WM_GETICON reads them.
LRESULT icon(HWND hwnd, UINT message, WPARAM kind, LPARAM new_icon) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  if (!win) return 0;
  if (message == WM_GETICON) {
    // ICON_BIG reads the big icon and any other kind the small one; ICON_SMALL2 falls back to the
    // big icon when no small icon is set.
    HICON found = kind == ICON_BIG ? win->big_icon : win->small_icon;
    if (kind == ICON_SMALL2 && !found) found = win->big_icon;
    return reinterpret_cast<LRESULT>(found);
  }
  // Only ICON_BIG and ICON_SMALL can be set; any other kind changes nothing and answers 0.
  if (kind != ICON_BIG && kind != ICON_SMALL) return 0;
  HICON& slot = kind == ICON_BIG ? win->big_icon : win->small_icon;
  HICON old = slot;
  slot = reinterpret_cast<HICON>(new_icon);
  return reinterpret_cast<LRESULT>(old);
}

LRESULT system_command(HWND hwnd, WPARAM command) {
  // The low four bits of wParam are masked off before the command is compared, so SC_CLOSE | 3
  // still closes.
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      // The answer is whatever the window's WM_CLOSE handling returns.
      return send_message(hwnd, WM_CLOSE, 0, 0);
    case SC_MINIMIZE:
      show_window(hwnd, SW_MINIMIZE);
      return 0;
    case SC_MAXIMIZE:
      show_window(hwnd, SW_MAXIMIZE);
      return 0;
    case SC_RESTORE:
      show_window(hwnd, SW_RESTORE);
      return 0;
    default:
      return 0;
  }
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

LRESULT WINAPI DefWindowProcW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  switch (Msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      // A title given as a resource ordinal is not stored.
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) store_text(hWnd, cs->lpszName);
      return TRUE;
    }
    case WM_NCCALCSIZE:
      if (lParam) {
        // With wParam nonzero lParam is an NCCALCSIZE_PARAMS and its first rectangle is adjusted;
        // otherwise lParam is the RECT itself.
        RECT& rect =
            wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<RECT*>(lParam);
        calc_client_rect(hWnd, rect);
      }
      return 0;
    case WM_SETTEXT:
      store_text(hWnd, reinterpret_cast<LPCWSTR>(lParam));
      return TRUE;
    case WM_GETTEXT:
      return copy_text(hWnd, wParam, reinterpret_cast<LPWSTR>(lParam));
    case WM_GETTEXTLENGTH:
      return text_length(hWnd);
    case WM_CLOSE:
      DestroyWindow(hWnd);
      return 0;
    case WM_WINDOWPOSCHANGING:
      if (lParam) position_changing(hWnd, *reinterpret_cast<WINDOWPOS*>(lParam));
      return 0;
    case WM_PAINT:
      paint(hWnd);
      return 0;
    case WM_ERASEBKGND:
      return erase_background(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_SETICON:
    case WM_GETICON:
      return icon(hWnd, Msg, wParam, lParam);
    case WM_SYSCOMMAND:
      return system_command(hWnd, wParam);
    case WM_WINDOWPOSCHANGED:
      if (lParam) position_changed(hWnd, *reinterpret_cast<const WINDOWPOS*>(lParam));
      return 0;
    case WM_ACTIVATE:
      // A window being activated takes the focus, unless it is minimized.
      if (LOWORD(wParam) != WA_INACTIVE && !(GetWindowLongW(hWnd, GWL_STYLE) & WS_MINIMIZE)) SetFocus(hWnd);
      return 0;
    case WM_NCHITTEST:
      return default_hit_test(hWnd, lParam);
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      return default_mouse_message(hWnd, Msg, wParam, lParam);
    // These three messages always answer TRUE.
    case WM_NCACTIVATE:
    case WM_QUERYOPEN:
    case WM_QUERYENDSESSION:
      return TRUE;
    default:
      return 0;
  }
}

LRESULT WINAPI CallWindowProcW(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  // A null procedure answers 0 without calling anything.
  return lpPrevWndFunc ? lpPrevWndFunc(hWnd, Msg, wParam, lParam) : 0;
}
}
