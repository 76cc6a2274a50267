// SendInput (win32-semantics 7.1, 7.2) and the sent-input part of the control API.
//
// One keyboard event: its message is chosen from the system's key state as it was before the event
// and its lParam built; the low-level hooks would see it next; then the system's key state changes
// and the message joins the input queue of the foreground thread, addressed to that thread's focus
// window. The thread's own key state changes only when it reads the message (retrieve.cpp).
//
// A keyboard event that a low-level hook swallows changes nothing. Mouse events: mouse_input.cpp;
// hardware events are only accepted.
#include <winsim/control.h>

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
  queue->input.push_back(
      KeyMessage{MSG{hwnd, message, e.vk, e.lparam, e.time, s.cursor}, e.key, ++s.input_serial});
  queue->wake.notify_all();
}

// What the low-level hooks are told of a key event: the key (left or right for Shift, Ctrl and Alt),
// the caller's scan code, and the extended, Alt and release bits of the keystroke flags.
KBDLLHOOKSTRUCT low_level_info(const KeyEvent& e, const KEYBDINPUT& ki) {
  DWORD keystroke = static_cast<DWORD>(e.lparam) >> 24;
  DWORD flags = LLKHF_INJECTED | (keystroke & (LLKHF_EXTENDED | LLKHF_ALTDOWN | LLKHF_UP));
  return KBDLLHOOKSTRUCT{e.key, ki.wScan, flags, e.time, ki.dwExtraInfo};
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
      // The low-level hooks run while the system's key state still shows the state before the event.
      if (!low_level_keyboard_hooks_swallow(event.message, low_level_info(event, input.ki)))
        deliver_key_event(event);
    } else if (input.type == INPUT_MOUSE) {
      send_mouse_input(input.mi);
    }
  }
  return cInputs;
}
}
