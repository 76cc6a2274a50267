// The window table: handles, lookups, Z-order links and silent removal.
#include <algorithm>

#include "state.hpp"

namespace winsim::detail {

// A null handle is answered without a lookup. The pointer returned is owned by the table and stays
// valid only until forget_window erases the entry.
Window* find_window(State& s, HWND hwnd) {
  if (!hwnd) return nullptr;
  auto it = s.windows.find(hwnd);
  return it == s.windows.end() ? nullptr : it->second.get();
}

// This is the lookup for API entry points. On a miss it also sets ERROR_INVALID_WINDOW_HANDLE; on
// a hit it leaves the last error as it was.
Window* window_or_fail(State& s, HWND hwnd) {
  Window* win = find_window(s, hwnd);
  if (!win) set_error(ERROR_INVALID_WINDOW_HANDLE);
  return win;
}

bool is_root(const State& s, HWND hwnd) {
  return hwnd == s.desktop || hwnd == s.message_root;
}

HWND new_handle(State& s) {
  // Handles stay below 2^32 like real window handles, and are never reused.
  HWND hwnd = reinterpret_cast<HWND>(s.next_handle);
  // Each call hands out the current value and then moves on by 4, so two successive handles differ
  // by exactly 4.
  s.next_handle += 4;
  return hwnd;
}

// The parent is recorded even when it is not in the table, and then no child list is touched. The
// front of a child list is the top of the Z-order.
void link_window(State& s, Window& win, HWND parent, bool at_bottom) {
  win.parent = parent;
  Window* p = find_window(s, parent);
  if (!p) return;
  auto& list = p->children;
  if (at_bottom) {
    list.push_back(win.handle);
  } else if (parent == s.desktop && !(win.ex_style & WS_EX_TOPMOST)) {
    // The top of a non-topmost window is just below the band of topmost windows.
    auto first_normal = std::find_if(list.begin(), list.end(), [&](HWND h) {
      // A sibling missing from the table also ends the topmost band. When every sibling is
      // topmost, find_if gives end() and the window goes last.
      Window* sibling = find_window(s, h);
      return !sibling || !(sibling->ex_style & WS_EX_TOPMOST);
    });
    list.insert(first_normal, win.handle);
  } else {
    list.insert(list.begin(), win.handle);
  }
}

void unlink_window(State& s, Window& win) {
  if (Window* p = find_window(s, win.parent)) {
    auto& list = p->children;
    // Removes every occurrence of the handle. win.parent is left as it was.
    list.erase(std::remove(list.begin(), list.end(), win.handle), list.end());
  }
}

void forget_window(State& s, HWND hwnd) {
  Window* win = find_window(s, hwnd);
  if (!win) return;
  // Iterates over a copy because each recursive call unlinks its child from win->children.
  for (HWND child : std::vector<HWND>(win->children))
    forget_window(s, child);
  unlink_window(s, *win);
  kill_window_timers(s, hwnd);
  // The window's queued posted, mouse and key messages are dropped, so no later retrieval hands
  // out its handle.
  if (ThreadQueue* queue = find_queue(s, win->thread_id)) {
    auto& posted = queue->posted;
    posted.erase(std::remove_if(posted.begin(), posted.end(), [&](const MSG& m) { return m.hwnd == hwnd; }),
                 posted.end());
    auto& mouse = queue->mouse_input;
    mouse.erase(
        std::remove_if(mouse.begin(), mouse.end(), [&](const MouseMessage& m) { return m.msg.hwnd == hwnd; }),
        mouse.end());
    auto& input = queue->input;
    input.erase(
        std::remove_if(input.begin(), input.end(), [&](const KeyMessage& m) { return m.msg.hwnd == hwnd; }),
        input.end());
    if (queue->focus == hwnd) queue->focus = nullptr;
    if (queue->active == hwnd) queue->active = nullptr;
  }
  if (s.foreground == hwnd) s.foreground = nullptr;
  if (s.capture == hwnd) s.capture = nullptr;
  if (s.mouse_tracked == hwnd) s.mouse_tracked = nullptr;
  // Owned windows outlive their owner here; only their owner link is cleared.
  for (auto& entry : s.windows) {
    if (entry.second->owner == hwnd) entry.second->owner = nullptr;
  }
  --win->cls->windows;
  // Erased last because win is read above. After this the Window no longer exists.
  s.windows.erase(hwnd);
}

bool is_same_or_descendant(State& s, HWND hwnd, HWND ancestor) {
  // The walk starts at hwnd itself and stops at the first parent not in the table, so a null or
  // unknown hwnd gives false.
  for (Window* win = find_window(s, hwnd); win; win = find_window(s, win->parent)) {
    if (win->handle == ancestor) return true;
  }
  return false;
}

}  // namespace winsim::detail
