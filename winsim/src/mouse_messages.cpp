// What a thread receives for a mouse message it reads (win32-semantics 6.2 step 4), as Windows works it
// out at that moment: WM_NCHITTEST to the window chosen when the event happened (a window answering
// HTTRANSPARENT lets its parent answer) unless the mouse is captured; the client form with client
// coordinates for HTCLIENT, the non-client form (WM_NC..., wParam the hit code, screen coordinates)
// otherwise; a second press of the same button on the same window within the double-click time and
// distance becomes a double-click, when the window's class has CS_DBLCLKS or the press is non-client.
// Taking a press off the queue also sends WM_PARENTNOTIFY up the chain of child windows and
// WM_MOUSEACTIVATE when the window is not the active one (activating its top-level window unless the
// answer says not to, eating the press when it says so); taking any uncaptured message off the queue
// sends WM_SETCURSOR. Wheel messages keep screen coordinates. Coordinates in lParam are sign-extended
// from 32 bits, as Wine delivers them.
#include <algorithm>
#include <cstdlib>

#include "geometry.hpp"

namespace winsim::detail {
namespace {

constexpr UINT kDoubleClickTime = 500;   // GetDoubleClickTime
constexpr int kDoubleClickDistance = 4;  // SM_CXDOUBLECLK, SM_CYDOUBLECLK

LPARAM point_lparam(LONG x, LONG y) {
  return static_cast<LONG>(MAKELONG(x, y));
}

bool is_press(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_XBUTTONDOWN;
}

struct WindowFacts {
  bool valid = false;
  bool child = false;
  HWND parent = nullptr;
  bool notifies_parent = false;
  bool double_clicks = false;
  POINT client_origin{};
};

WindowFacts facts_of(HWND hwnd) {
  State& s = state();
  Lock lock(s.mutex);
  WindowFacts f;
  Window* win = find_window(s, hwnd);
  if (!win) return f;
  f.valid = true;
  f.child = (win->style & WS_CHILD) && !is_root(s, win->parent);
  f.parent = win->parent;
  f.notifies_parent = f.child && !(win->ex_style & WS_EX_NOPARENTNOTIFY);
  f.double_clicks = (win->cls->style & CS_DBLCLKS) != 0;
  f.client_origin = client_origin_on_screen(s, hwnd);
  return f;
}

// The window that takes the message and its hit code; NULL when none does.
HWND hit_test(HWND hwnd, POINT pt, LRESULT& hit) {
  while (hwnd) {
    hit = send_message(hwnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
    if (hit != HTTRANSPARENT) return IsWindow(hwnd) ? hwnd : nullptr;
    WindowFacts f = facts_of(hwnd);
    hwnd = f.child ? f.parent : nullptr;
  }
  return nullptr;
}

// A press that repeats the last one within the double-click time and distance becomes a double-click;
// a press taken off the queue is remembered, except the one that completes a double-click.
UINT double_click(MSG& msg, bool eligible, bool remove) {
  State& s = state();
  Lock lock(s.mutex);
  MSG& last = s.last_click;
  bool repeat = eligible && last.message == msg.message && last.hwnd == msg.hwnd &&
                HIWORD(last.wParam) == HIWORD(msg.wParam) && msg.time - last.time < kDoubleClickTime &&
                std::abs(msg.pt.x - last.pt.x) < kDoubleClickDistance / 2 &&
                std::abs(msg.pt.y - last.pt.y) < kDoubleClickDistance / 2;
  if (remove) last = repeat ? MSG{} : msg;
  return repeat ? msg.message + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN) : msg.message;
}

void notify_parents(HWND hwnd, UINT raw, POINT pt) {
  for (WindowFacts f = facts_of(hwnd); f.notifies_parent; f = facts_of(hwnd)) {
    hwnd = f.parent;
    POINT origin = facts_of(hwnd).client_origin;
    send_message(hwnd, WM_PARENTNOTIFY, MAKEWPARAM(raw, 0), MAKELPARAM(pt.x - origin.x, pt.y - origin.y));
  }
}

// WM_MOUSEACTIVATE for a press on a window that is not the active window itself (a child of the active
// window is asked too); true when the press is eaten.
bool mouse_activate(HWND hwnd, LRESULT hit, UINT raw) {
  HWND top = GetAncestor(hwnd, GA_ROOT);
  if (!top || hwnd == GetActiveWindow()) return false;
  LRESULT answer = send_message(hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(hit, raw));
  bool eat = answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
  if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT && top != GetActiveWindow()) SetFocus(top);
  return eat;
}

// A message that a peek found undeliverable leaves the queue all the same.
void drop(ThreadQueue& queue, std::uint64_t serial) {
  auto& pending = queue.mouse_input;
  pending.erase(std::remove_if(pending.begin(), pending.end(),
                               [&](const MouseMessage& m) { return m.serial == serial; }),
                pending.end());
}

}  // namespace

bool read_mouse_message(Lock& lock, ThreadQueue& queue, std::deque<MouseMessage>::iterator message,
                        bool remove, MSG& out) {
  MouseMessage m = *message;
  if (remove) queue.mouse_input.erase(message);
  lock.unlock();
  MSG msg = m.msg;
  const UINT raw = msg.message;
  const bool wheel = raw == WM_MOUSEWHEEL || raw == WM_MOUSEHWHEEL;
  LRESULT hit = HTCLIENT;
  if (!m.captured) msg.hwnd = hit_test(msg.hwnd, msg.pt, hit);
  WindowFacts f = facts_of(msg.hwnd);
  bool delivered = f.valid;
  if (delivered && (hit == HTERROR || hit == HTNOWHERE)) {
    send_message(msg.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(msg.hwnd), MAKELPARAM(hit, raw));
    delivered = false;
  }
  if (delivered) {
    if (wheel) {
      msg.lParam = point_lparam(msg.pt.x, msg.pt.y);
    } else if (hit == HTCLIENT) {
      msg.lParam = point_lparam(msg.pt.x - f.client_origin.x, msg.pt.y - f.client_origin.y);
    } else {
      msg.message = raw - (WM_MOUSEMOVE - WM_NCMOUSEMOVE);
      msg.wParam = MAKEWPARAM(hit, HIWORD(msg.wParam));
      msg.lParam = point_lparam(msg.pt.x, msg.pt.y);
    }
    if (is_press(raw)) msg.message = double_click(msg, hit != HTCLIENT || f.double_clicks, remove);
    if (remove && !m.captured) {
      bool eaten = false;
      if (is_press(raw)) {
        notify_parents(msg.hwnd, raw, msg.pt);
        eaten = mouse_activate(msg.hwnd, hit, raw);
      }
      if (IsWindow(msg.hwnd)) {
        send_message(msg.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(msg.hwnd), MAKELPARAM(hit, raw));
      }
      delivered = !eaten && IsWindow(msg.hwnd);
    }
  }
  lock.lock();
  if (!delivered) {
    if (!remove) drop(queue, m.serial);
    return false;
  }
  out = msg;
  return true;
}

}  // namespace winsim::detail

extern "C" UINT WINAPI GetDoubleClickTime(void) {
  return winsim::detail::kDoubleClickTime;
}
