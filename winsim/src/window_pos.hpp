// Position, show state and painting, shared by SetWindowPos, ShowWindow, creation, destruction,
// SetParent and message retrieval.
#pragma once

#include "state.hpp"

namespace winsim::detail {

// SetWindowPos's same-thread algorithm (win32-semantics 2.2).
BOOL set_window_pos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags);

// ShowWindow (2.5): the previous visibility.
BOOL show_window(HWND hwnd, int command);

// Makes `top` the active window of the calling thread (5.1 without the focus step); false when it
// did not stay so (focus.cpp).
bool activate(HWND top);

// Is the window and every ancestor up to a root visible? (caller holds the lock)
bool is_visible(State& s, const Window& win);

// Sends WM_GETMINMAXINFO filled with the system's values; false when the window is gone.
bool min_max_info(HWND hwnd, MINMAXINFO& info);
// Clamps a size to the tracking limits of WM_GETMINMAXINFO; false when the window is gone.
bool clamp_to_track_size(HWND hwnd, int& cx, int& cy);

// Adds a rectangle (client coordinates; NULL: the whole client area) to the window's update region,
// when the window is visible (caller holds the lock).
void invalidate(State& s, Window& win, const RECT* rect, bool erase);

// The first window of the calling thread that needs a WM_PAINT and passes `accepts`, parents before
// their children (caller holds the lock).
template <typename Accepts>
HWND window_to_paint(State& s, HWND root, DWORD thread_id, Accepts&& accepts);

}  // namespace winsim::detail

namespace winsim::detail {

inline bool needs_paint(const Window& win) {
  return win.internal_paint || (win.update.right > win.update.left && win.update.bottom > win.update.top);
}

template <typename Accepts>
HWND window_to_paint(State& s, HWND root, DWORD thread_id, Accepts&& accepts) {
  Window* win = find_window(s, root);
  if (!win) return nullptr;
  if (win->thread_id == thread_id && needs_paint(*win) && accepts(root)) return root;
  for (HWND child : win->children) {
    if (HWND found = window_to_paint(s, child, thread_id, accepts)) return found;
  }
  return nullptr;
}

}  // namespace winsim::detail
