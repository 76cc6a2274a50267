// SendInput (win32-semantics 7.1, 7.2), GetCursorPos, and the sent-input part of the control API.
//
// One keyboard event: its message is chosen from the system's key state as it was before the event
// and its lParam built; the low-level hooks would see it next; then the system's key state changes
// and the message joins the input queue of the foreground thread, addressed to that thread's focus
// window. The thread's own key state changes only when it reads the message (retrieve.cpp).
//
// A mouse event moves the cursor and changes the system's button state. Mouse messages (the window
// under the cursor, WM_NCHITTEST, capture) are not delivered yet; hardware events are only accepted.
#include <winsim/control.h>

#include <algorithm>

#include "metrics.hpp"
#include "state.hpp"

namespace winsim::detail {
namespace {

bool is_down(const KeyState& keys, BYTE key) {
  return (keys[key] & 0x80) != 0;
}

struct KeyEvent {
  BYTE key;       // the key whose state changes (left or right for Shift, Ctrl and Alt)
  WPARAM vk;      // the key the message names
  UINT message;   // WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP
  LPARAM lparam;  // repeat count, scan code and keystroke flags
  DWORD time;
};

BYTE event_key(const KEYBDINPUT& ki) {
  bool extended = (ki.dwFlags & KEYEVENTF_EXTENDEDKEY) != 0;
  if (ki.dwFlags & KEYEVENTF_UNICODE) return VK_PACKET;
  if (ki.dwFlags & KEYEVENTF_SCANCODE) {
    return static_cast<BYTE>(map_virtual_key(ki.wScan | (extended ? 0xE000u : 0u), MAPVK_VSC_TO_VK_EX));
  }
  return specific_key(static_cast<BYTE>(ki.wVk), ki.wScan, extended);
}

// Alt turns keys into system keys unless Ctrl is held too; F10 always is one. Alt's own release is a
// system key only when no other key came while it was down.
UINT event_message(State& s, BYTE key, bool up) {
  const KeyState& keys = s.async_key_state;
  bool alt = is_down(keys, VK_MENU);
  bool control = is_down(keys, VK_CONTROL);
  bool system = false;
  if (generic_key(key) == VK_MENU) {
    if (up) {
      system = alt && s.alt_released_alone;
      s.alt_released_alone = false;
    } else if (!control) {
      system = true;
      s.alt_released_alone = true;
    }
  } else {
    if (alt && !control) {
      system = true;
      s.alt_released_alone = false;
    }
    if (key == VK_F10) system = true;
  }
  if (system) return up ? WM_SYSKEYUP : WM_SYSKEYDOWN;
  return up ? WM_KEYUP : WM_KEYDOWN;
}

KeyEvent prepare_key_event(const KEYBDINPUT& ki) {
  State& s = state();
  Lock lock(s.mutex);
  bool up = (ki.dwFlags & KEYEVENTF_KEYUP) != 0;
  KeyEvent e{};
  e.key = event_key(ki);
  e.vk = generic_key(e.key);
  e.message = event_message(s, e.key, up);
  e.time = ki.time ? ki.time : static_cast<DWORD>(s.clock_ms);
  if (ki.dwFlags & KEYEVENTF_UNICODE) {
    e.lparam = static_cast<LPARAM>(static_cast<DWORD>(ki.wScan) << 16 | 1u);
    return e;
  }
  // The scan code is the caller's, never derived from the key.
  DWORD flags = ki.wScan & 0xFF;
  if (ki.dwFlags & KEYEVENTF_EXTENDEDKEY) flags |= KF_EXTENDED;
  bool system = e.message == WM_SYSKEYDOWN || e.message == WM_SYSKEYUP;
  bool alt_after = generic_key(e.key) == VK_MENU ? !up : is_down(s.async_key_state, VK_MENU);
  if (system && alt_after) flags |= KF_ALTDOWN;
  if (up || is_down(s.async_key_state, e.key)) flags |= KF_REPEAT;
  if (up) flags |= KF_UP;
  e.lparam = static_cast<LPARAM>(flags << 16 | 1u);
  return e;
}

// Keyboard input goes to the foreground thread: to its focus window, or as system keys to its
// active window when nothing has the focus; with neither it is lost.
ThreadQueue* keyboard_target(State& s, HWND& hwnd, bool& to_active) {
  Window* foreground = find_window(s, s.foreground);
  ThreadQueue* queue = foreground ? find_queue(s, foreground->thread_id) : nullptr;
  if (!queue) return nullptr;
  hwnd = queue->focus ? queue->focus : queue->active;
  to_active = !queue->focus;
  return hwnd ? queue : nullptr;
}

void deliver_key_event(const KeyEvent& e) {
  State& s = state();
  Lock lock(s.mutex);
  bool down = e.message == WM_KEYDOWN || e.message == WM_SYSKEYDOWN;
  apply_async_key_transition(s, e.key, down);
  HWND hwnd = nullptr;
  bool to_active = false;
  ThreadQueue* queue = keyboard_target(s, hwnd, to_active);
  if (!queue) return;
  UINT message = e.message;
  if (to_active && message == WM_KEYDOWN) message = WM_SYSKEYDOWN;
  if (to_active && message == WM_KEYUP) message = WM_SYSKEYUP;
  queue->input.push_back(KeyMessage{MSG{hwnd, message, e.vk, e.lparam, e.time, s.cursor}, e.key});
  queue->wake.notify_all();
}

void move_cursor(State& s, const MOUSEINPUT& mi) {
  using metrics::kScreenHeight;
  using metrics::kScreenWidth;
  long long x = mi.dx;
  long long y = mi.dy;
  if (mi.dwFlags & MOUSEEVENTF_ABSOLUTE) {
    // Normalised coordinates: 0 to 65535 across the screen (one monitor: the virtual desk is the same).
    x = x * kScreenWidth / 65536;
    y = y * kScreenHeight / 65536;
  } else {
    // Relative moves, without the pointer acceleration Windows may apply.
    x += s.cursor.x;
    y += s.cursor.y;
  }
  s.cursor.x = static_cast<LONG>(std::clamp<long long>(x, 0, kScreenWidth - 1));
  s.cursor.y = static_cast<LONG>(std::clamp<long long>(y, 0, kScreenHeight - 1));
}

void deliver_mouse_event(const MOUSEINPUT& mi) {
  State& s = state();
  Lock lock(s.mutex);
  // The low-level mouse hooks (WH_MOUSE_LL) belong here, before anything changes; a hook that returns
  // nonzero swallows the event.
  if (mi.dwFlags & MOUSEEVENTF_MOVE) move_cursor(s, mi);
  struct Button {
    DWORD down;
    DWORD up;
    BYTE key;
  };
  const Button buttons[] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, VK_LBUTTON},
                            {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, VK_RBUTTON},
                            {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, VK_MBUTTON}};
  for (const Button& b : buttons) {
    if (mi.dwFlags & b.down) apply_async_key_transition(s, b.key, true);
    if (mi.dwFlags & b.up) apply_async_key_transition(s, b.key, false);
  }
  if (mi.dwFlags & (MOUSEEVENTF_XDOWN | MOUSEEVENTF_XUP)) {
    bool down = (mi.dwFlags & MOUSEEVENTF_XDOWN) != 0;
    if (mi.mouseData & XBUTTON1) apply_async_key_transition(s, VK_XBUTTON1, down);
    if (mi.mouseData & XBUTTON2) apply_async_key_transition(s, VK_XBUTTON2, down);
  }
}

// Takes one record: false for a record of no known type.
bool accept(const INPUT& input) {
  if (input.type != INPUT_MOUSE && input.type != INPUT_KEYBOARD && input.type != INPUT_HARDWARE) return false;
  State& s = state();
  Lock lock(s.mutex);
  s.sent_input.push_back(input);
  return true;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

namespace winsim {

std::vector<INPUT> sent_input() {
  State& s = state();
  Lock lock(s.mutex);
  return s.sent_input;
}

void clear_sent_input() {
  State& s = state();
  Lock lock(s.mutex);
  s.sent_input.clear();
}

}  // namespace winsim

extern "C" {

UINT WINAPI SendInput(UINT cInputs, LPINPUT pInputs, int cbSize) {
  if (cbSize != static_cast<int>(sizeof(INPUT)) || cInputs == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (!pInputs) {
    SetLastError(ERROR_NOACCESS);
    return 0;
  }
  for (UINT i = 0; i < cInputs; ++i) {
    const INPUT& input = pInputs[i];
    if (!accept(input)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return i;
    }
    if (input.type == INPUT_KEYBOARD) {
      KeyEvent event = prepare_key_event(input.ki);
      // The low-level keyboard hooks (WH_KEYBOARD_LL) run here, outside the lock, while the system's
      // key state still shows the state before the event; a hook that returns nonzero swallows it.
      deliver_key_event(event);
    } else if (input.type == INPUT_MOUSE) {
      deliver_mouse_event(input.mi);
    }
  }
  return cInputs;
}

BOOL WINAPI GetCursorPos(LPPOINT lpPoint) {
  if (!lpPoint) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  State& s = state();
  Lock lock(s.mutex);
  *lpPoint = s.cursor;
  return TRUE;
}
}
