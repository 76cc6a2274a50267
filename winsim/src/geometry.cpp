// AdjustWindowRectEx, window and client rectangles, ClientToScreen/ScreenToClient.
#include "geometry.hpp"

#include <algorithm>

#include "metrics.hpp"

namespace winsim::detail {
namespace {

void inflate(RECT& r, int dx, int dy) {
  r.left -= dx;
  r.top -= dy;
  r.right += dx;
  r.bottom += dy;
}

// Adds the client origin for ClientToScreen (sign 1) or subtracts it for ScreenToClient (sign -1).
// It fails on an unknown window or a null point. The lock is held through the walk up the parents.
BOOL offset_by_client_origin(HWND hwnd, LPPOINT point, int sign) {
  State& s = state();
  Lock lock(s.mutex);
  if (!window_or_fail(s, hwnd) || !point) return FALSE;
  POINT origin = client_origin_on_screen(s, hwnd);
  point->x += sign * origin.x;
  point->y += sign * origin.y;
  return TRUE;
}

}  // namespace

// The border width is picked in steps. WS_EX_STATICEDGE alone gives 1. A modal frame,
// WS_THICKFRAME or WS_DLGFRAME gives 2. A thick frame then adds the sizing border and padding, and
// WS_BORDER, WS_DLGFRAME or a modal frame adds 1. For example, WS_BORDER alone gives 1, so
// {0,0,100,50} becomes {-1,-1,101,51}.
void adjust_window_rect(RECT& rect, DWORD style, BOOL menu, DWORD ex_style) {
  int border = 0;
  if ((ex_style & WS_EX_STATICEDGE) && !(ex_style & WS_EX_DLGMODALFRAME)) {
    border = 1;
  } else if ((ex_style & WS_EX_DLGMODALFRAME) || (style & (WS_THICKFRAME | WS_DLGFRAME))) {
    border = 2;
  }
  if (style & WS_THICKFRAME) border += metrics::kBorderWidth + metrics::kPaddedBorderWidth;
  if ((style & (WS_BORDER | WS_DLGFRAME)) || (ex_style & WS_EX_DLGMODALFRAME)) border += 1;
  inflate(rect, border, border);
  // The caption is added only when both WS_CAPTION bits are set, and only to the top, with one
  // extra line.
  if ((style & WS_CAPTION) == WS_CAPTION) {
    rect.top -= ((ex_style & WS_EX_TOOLWINDOW) ? metrics::kSmCaptionHeight : metrics::kCaptionHeight) + 1;
  }
  if (menu) rect.top -= metrics::kMenuHeight + 1;
  // The client edge is applied after the caption and menu, so it widens all four sides.
  if (ex_style & WS_EX_CLIENTEDGE) inflate(rect, metrics::kEdge, metrics::kEdge);
}

// The frame is measured on an empty rect, so its sides are the negative or positive insets, and
// subtracting them moves each window edge inward. With frame {-3,-3,3,3}, window {10,10,110,60}
// gives client {13,13,107,57}. Scroll bars are then taken off the right and bottom.
RECT default_client_rect(const RECT& window_rect, DWORD style, DWORD ex_style, bool menu_bar) {
  RECT frame{0, 0, 0, 0};
  adjust_window_rect(frame, style, menu_bar, ex_style);
  RECT client{window_rect.left - frame.left, window_rect.top - frame.top, window_rect.right - frame.right,
              window_rect.bottom - frame.bottom};
  if (style & WS_VSCROLL) client.right -= metrics::kScrollBar;
  if (style & WS_HSCROLL) client.bottom -= metrics::kScrollBar;
  // Never inverted: a frame larger than the window leaves an empty client area.
  client.right = std::max(client.right, client.left);
  client.bottom = std::max(client.bottom, client.top);
  return client;
}

// For a non-child window the id slot holds the menu, so a nonzero slot means a menu bar.
bool has_menu_bar(const Window& win) {
  return !(win.style & WS_CHILD) && win.id != 0;
}

// Adds the client rect's left and top of the window and of every ancestor that can be found. A
// null or unknown hwnd gives {0,0}.
POINT client_origin_on_screen(State& s, HWND hwnd) {
  POINT origin{0, 0};
  for (Window* win = find_window(s, hwnd); win; win = find_window(s, win->parent)) {
    origin.x += win->client_rect.left;
    origin.y += win->client_rect.top;
  }
  return origin;
}

// The rect starts as the parent's client size, or empty without a parent, and is grown by the
// frame. Only a popup with a nonzero id slot counts a menu. With parent client 800x600 and insets
// of 4, the result is ptMaxSize {808,608} and ptMaxPosition {-4,-4}, which puts the client area at
// the parent's origin. A window without WS_BORDER or WS_DLGFRAME gets a minimum of twice the left
// and top insets.
MINMAXINFO default_min_max_info(State& s, const Window& win) {
  // A full caption counts once: WS_CAPTION includes WS_BORDER.
  DWORD style = (win.style & WS_CAPTION) == WS_CAPTION ? win.style & ~WS_BORDER : win.style;
  RECT rect{0, 0, 0, 0};
  if (Window* parent = find_window(s, win.parent)) {
    rect = RECT{0, 0, parent->client_rect.right - parent->client_rect.left,
                parent->client_rect.bottom - parent->client_rect.top};
  }
  adjust_window_rect(rect, style, (win.style & WS_POPUP) && win.id != 0, win.ex_style);
  int xinc = -rect.left;
  int yinc = -rect.top;
  MINMAXINFO info{};
  info.ptReserved = POINT{win.window_rect.left, win.window_rect.top};
  info.ptMaxSize = POINT{rect.right - rect.left, rect.bottom - rect.top};
  info.ptMaxPosition = POINT{-xinc, -yinc};
  if (win.style & (WS_DLGFRAME | WS_BORDER)) {
    info.ptMinTrackSize = POINT{metrics::kMinTrackWidth, metrics::kMinTrackHeight};
  } else {
    info.ptMinTrackSize = POINT{2 * xinc, 2 * yinc};
  }
  info.ptMaxTrackSize = POINT{metrics::kMaxTrackWidth, metrics::kMaxTrackHeight};
  return info;
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle) {
  // A null rect fails without setting an error.
  if (!lpRect) return FALSE;
  adjust_window_rect(*lpRect, dwStyle, bMenu, dwExStyle);
  return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu) {
  return AdjustWindowRectEx(lpRect, dwStyle, bMenu, 0);
}

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hWnd);
  if (!win || !lpRect) return FALSE;
  // window_rect is relative to the parent's client area, so adding the parent's client origin
  // gives screen coordinates.
  POINT origin = client_origin_on_screen(s, win->parent);
  *lpRect = RECT{win->window_rect.left + origin.x, win->window_rect.top + origin.y,
                 win->window_rect.right + origin.x, win->window_rect.bottom + origin.y};
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = window_or_fail(s, hWnd);
  if (!win || !lpRect) return FALSE;
  *lpRect = RECT{0, 0, win->client_rect.right - win->client_rect.left,
                 win->client_rect.bottom - win->client_rect.top};
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
  return offset_by_client_origin(hWnd, lpPoint, 1);
}
BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
  return offset_by_client_origin(hWnd, lpPoint, -1);
}
}
