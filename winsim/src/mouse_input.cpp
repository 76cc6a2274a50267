// Mouse records of SendInput (win32-semantics 7.2), SetCursorPos, and TrackMouseEvent's WM_MOUSELEAVE.
//
// Each change of a mouse event, in the order of its flags' bits (move, buttons, wheels), updates the
// system's state (cursor, button keys) and queues one message for the thread of the window it goes to:
// the capture window, else the window under the cursor (wheel messages too, as Windows 10 and Wine send
// them). A move queued while the last input message of that thread is a move to the
// same window replaces it, as Windows coalesces moves. A move that takes the cursor off the window
// tracked for leaving posts WM_MOUSELEAVE to it and ends the tracking.
#include <algorithm>

#include "metrics.hpp"
#include "state.hpp"

namespace winsim::detail {
namespace {

bool is_down(const State& s, BYTE key) {
  return (s.async_key_state[key] & 0x80) != 0;
}

WORD mouse_key_state(const State& s) {
  struct Flag {
    BYTE key;
    WORD flag;
  };
  const Flag flags[] = {{VK_LBUTTON, MK_LBUTTON},  {VK_RBUTTON, MK_RBUTTON}, {VK_SHIFT, MK_SHIFT},
                        {VK_CONTROL, MK_CONTROL},  {VK_MBUTTON, MK_MBUTTON}, {VK_XBUTTON1, MK_XBUTTON1},
                        {VK_XBUTTON2, MK_XBUTTON2}};
  WORD state = 0;
  for (const Flag& f : flags) {
    if (is_down(s, f.key)) state |= f.flag;
  }
  return state;
}

void queue_message(State& s, UINT message, WORD high, DWORD time) {
  bool captured = find_window(s, s.capture) != nullptr;
  HWND target = captured ? s.capture : window_under(s, s.cursor);
  Window* win = find_window(s, target);
  ThreadQueue* queue = win ? find_queue(s, win->thread_id) : nullptr;
  if (!queue) return;
  MSG msg{target, message, MAKEWPARAM(mouse_key_state(s), high), 0, time, s.cursor};
  auto& pending = queue->mouse_input;
  bool last_is_mouse = !pending.empty() && pending.back().serial == s.input_serial;
  if (message == WM_MOUSEMOVE && last_is_mouse && pending.back().msg.message == WM_MOUSEMOVE &&
      pending.back().msg.hwnd == target) {
    pending.back().msg = msg;
  } else {
    pending.push_back(MouseMessage{msg, captured, ++s.input_serial});
  }
  queue->wake.notify_all();
}

// The tracked window is left when the cursor is no longer over its client area.
void check_mouse_leave(State& s) {
  Window* tracked = find_window(s, s.mouse_tracked);
  if (!tracked) {
    s.mouse_tracked = nullptr;
    return;
  }
  if (window_under(s, s.cursor) == s.mouse_tracked) {
    POINT client = s.cursor;
    for (Window* w = tracked; w; w = find_window(s, w->parent)) {
      client.x -= w->client_rect.left;
      client.y -= w->client_rect.top;
    }
    const RECT& r = tracked->client_rect;
    if (client.x >= 0 && client.y >= 0 && client.x < r.right - r.left && client.y < r.bottom - r.top) return;
  }
  HWND left = s.mouse_tracked;
  s.mouse_tracked = nullptr;
  if (ThreadQueue* queue = find_queue(s, tracked->thread_id)) {
    queue->posted.push_back(MSG{left, WM_MOUSELEAVE, 0, 0, static_cast<DWORD>(s.clock_ms), s.cursor});
    queue->wake.notify_all();
  }
}

LONG clamp_to(long long v, LONG low, LONG high) {
  return static_cast<LONG>(std::clamp<long long>(v, low, std::max(low, high - 1)));
}

void queue_move(State& s, DWORD time) {
  queue_message(s, WM_MOUSEMOVE, 0, time);
  check_mouse_leave(s);
}

void place_cursor(State& s, long long x, long long y) {
  s.cursor = POINT{clamp_to(x, s.clip.left, s.clip.right), clamp_to(y, s.clip.top, s.clip.bottom)};
}

void move_cursor(State& s, const MOUSEINPUT& mi, DWORD time) {
  long long x = mi.dx;
  long long y = mi.dy;
  if (mi.dwFlags & MOUSEEVENTF_ABSOLUTE) {
    // Normalised coordinates: 0 to 65535 across the screen (one monitor: the virtual desk is the same).
    x = x * metrics::kScreenWidth / 65536;
    y = y * metrics::kScreenHeight / 65536;
  } else {
    // Relative moves, without the pointer acceleration Windows may apply.
    x += s.cursor.x;
    y += s.cursor.y;
  }
  place_cursor(s, x, y);
  queue_move(s, time);
}

struct Button {
  DWORD down_flag;
  DWORD up_flag;
  BYTE key;
  UINT down_message;
};

void press_buttons(State& s, const MOUSEINPUT& mi, DWORD time) {
  const Button buttons[] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, VK_LBUTTON, WM_LBUTTONDOWN},
                            {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, VK_RBUTTON, WM_RBUTTONDOWN},
                            {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, VK_MBUTTON, WM_MBUTTONDOWN}};
  for (const Button& b : buttons) {
    if (mi.dwFlags & b.down_flag) {
      apply_async_key_transition(s, b.key, true);
      queue_message(s, b.down_message, 0, time);
    }
    if (mi.dwFlags & b.up_flag) {
      apply_async_key_transition(s, b.key, false);
      queue_message(s, b.down_message + 1, 0, time);
    }
  }
  for (DWORD flag : {DWORD{MOUSEEVENTF_XDOWN}, DWORD{MOUSEEVENTF_XUP}}) {
    if (!(mi.dwFlags & flag)) continue;
    bool down = flag == MOUSEEVENTF_XDOWN;
    WORD which = static_cast<WORD>(mi.mouseData & (XBUTTON1 | XBUTTON2));
    if (which & XBUTTON1) apply_async_key_transition(s, VK_XBUTTON1, down);
    if (which & XBUTTON2) apply_async_key_transition(s, VK_XBUTTON2, down);
    queue_message(s, down ? WM_XBUTTONDOWN : WM_XBUTTONUP, which, time);
  }
}

}  // namespace

void send_mouse_input(const MOUSEINPUT& mi) {
  State& s = state();
  Lock lock(s.mutex);
  DWORD time = mi.time ? mi.time : static_cast<DWORD>(s.clock_ms);
  // The low-level mouse hooks (WH_MOUSE_LL) would run here, before anything changes.
  if (mi.dwFlags & MOUSEEVENTF_MOVE) move_cursor(s, mi, time);
  press_buttons(s, mi, time);
  if (mi.dwFlags & MOUSEEVENTF_WHEEL) queue_message(s, WM_MOUSEWHEEL, static_cast<WORD>(mi.mouseData), time);
  if (mi.dwFlags & MOUSEEVENTF_HWHEEL)
    queue_message(s, WM_MOUSEHWHEEL, static_cast<WORD>(mi.mouseData), time);
}

void move_cursor_to(State& s, long long x, long long y) {
  place_cursor(s, x, y);
  queue_move(s, static_cast<DWORD>(s.clock_ms));
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

// Leave tracking only: hover tracking and non-client tracking are refused (ERROR_INVALID_FLAGS).
BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack) {
  if (!lpEventTrack || lpEventTrack->cbSize != sizeof(TRACKMOUSEEVENT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  TRACKMOUSEEVENT& tme = *lpEventTrack;
  State& s = state();
  Lock lock(s.mutex);
  if (tme.dwFlags & TME_QUERY) {
    tme.dwFlags = find_window(s, s.mouse_tracked) ? TME_LEAVE : 0;
    tme.hwndTrack = tme.dwFlags ? s.mouse_tracked : nullptr;
    tme.dwHoverTime = 0;
    return TRUE;
  }
  if (tme.dwFlags & (TME_HOVER | TME_NONCLIENT)) {
    SetLastError(ERROR_INVALID_FLAGS);
    return FALSE;
  }
  if (!window_or_fail(s, tme.hwndTrack)) return FALSE;
  if (tme.dwFlags & TME_CANCEL) {
    if ((tme.dwFlags & TME_LEAVE) && s.mouse_tracked == tme.hwndTrack) s.mouse_tracked = nullptr;
    return TRUE;
  }
  if (tme.dwFlags & TME_LEAVE) {
    // Tracking a window the cursor is not over posts WM_MOUSELEAVE at once.
    s.mouse_tracked = tme.hwndTrack;
    check_mouse_leave(s);
  }
  return TRUE;
}
}
