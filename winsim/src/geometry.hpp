// Frame arithmetic and coordinate mapping shared by creation, DefWindowProc and the rect functions.
#pragma once

#include "state.hpp"

namespace winsim::detail {

// AdjustWindowRectEx's arithmetic (win32-semantics 3.2) applied to `rect`.
void adjust_window_rect(RECT& rect, DWORD style, BOOL menu, DWORD ex_style);

// The client rect DefWindowProc's WM_NCCALCSIZE computes for a window rect of this window.
RECT default_client_rect(const RECT& window_rect, DWORD style, DWORD ex_style, bool menu_bar);

bool has_menu_bar(const Window& win);

// Screen position of the origin of hwnd's client area (caller holds the lock).
POINT client_origin_on_screen(State& s, HWND hwnd);

// The values the system fills in before sending WM_GETMINMAXINFO (caller holds the lock).
MINMAXINFO default_min_max_info(State& s, const Window& win);

}  // namespace winsim::detail
