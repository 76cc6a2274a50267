#include "host/keyboard_hooks.hpp"

#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "host/accelerator_table.hpp"
#include "host/callback_names.hpp"
#include "host/host_windows.hpp"
#include "host/observers.hpp"
#include "input/key_argument.hpp"

namespace orven::host {

namespace {

constexpr UINT kReplayDelayMs = 10;
constexpr int kTextUnits = 16;
constexpr LPARAM kReleased = 0x80000000;
constexpr LPARAM kWasDown = 0x40000000;

// ToUnicode's flag that leaves the keyboard's dead-key state alone (bit 2), so that translating a key
// for the observers does not take the accent that the host's own translation of the key waits for
// (^ then e would give the host "^e", not "ê"). Windows has it from Windows 10 1607 (build 14393) on;
// before, the flag is not passed and the translation changes the state as it always did there.
constexpr UINT kKeepKeyboardState = 0x4;
constexpr DWORD kFirstBuildKeepingKeyboardState = 14393;
UINT to_unicode_flags = 0;

// The system's own build number, from ntdll's RtlGetVersion (GetVersionExW answers what the host's
// manifest declares instead); 0 when it cannot be had.
DWORD windows_build() {
  using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  HMODULE ntdll = GetModuleHandleW(ORVEN_WIDE("ntdll.dll"));
  FARPROC found = ntdll != nullptr ? GetProcAddress(ntdll, "RtlGetVersion") : nullptr;
  if (found == nullptr) return 0;
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  auto get_version = reinterpret_cast<GetVersion>(reinterpret_cast<void*>(found));
  return get_version(&info) == 0 ? info.dwBuildNumber : 0;
}

// The keys of the low-level hook, which the thread hook passes on untouched.
bool is_low_level_key(DWORD vk) {
  return vk == VK_F1 || vk == VK_LWIN || vk == VK_RWIN;
}

std::int16_t& low_level_key_state(DWORD vk) {
  SketchupState& s = sketchup_state;
  return vk == VK_F1 ? s.f1_state : vk == VK_LWIN ? s.left_windows_key_state : s.right_windows_key_state;
}

// The key's name (or its code when it has none), its code, and the text it gives with the current key
// state (nil for none); false when the arguments could not be made.
bool key_arguments(UINT vk, UINT scan, VALUE* arguments) {
  BYTE keys[256] = {};
  WCHAR text[kTextUnits] = {};
  GetKeyboardState(keys);
  int units = ToUnicode(vk, scan, keys, text, kTextUnits, to_unicode_flags);
  const WString* name = input::key_names().name_of(static_cast<int>(vk));
  return rescue_callback([&]() {
    arguments[0] = name != nullptr ? from_wide_string(name->c_str()) : INT2FIX(vk);
    arguments[1] = INT2FIX(vk);
    arguments[2] = units > 0 ? from_wide_chars(text, units) : Qnil;
  });
}

// Whether the observers let the key go on.
bool deliver_key(ID event, UINT vk, UINT scan) {
  VALUE arguments[3] = {Qnil, Qnil, Qnil};
  if (!key_arguments(vk, scan, arguments)) return true;
  return notify_observers(event, 3, arguments, true);
}

void CALLBACK replay_timer_procedure(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  SketchupState& s = sketchup_state;
  // The host carried out the shortcut's command itself: nothing to replay.
  if (s.pending_accelerator_command != s.command_seen_while_menu_hidden) {
    SendMessageW(host_windows.main, WM_COMMAND, s.pending_accelerator_command, 0);
  }
  s.pending_accelerator_command = 0;
  s.command_seen_while_menu_hidden = 0;
}

bool is_down(int vk) {
  return (GetKeyState(vk) & 0x8000) != 0;
}

// A shortcut pressed while the menu bar is off the window: its command is sent in 10 ms unless the host
// carries it out by itself meanwhile.
void replay_shortcut_later(WPARAM vk) {
  std::uint64_t command = 0;
  if (!find_accelerator(is_down(VK_CONTROL), is_down(VK_MENU), is_down(VK_SHIFT), static_cast<std::int32_t>(vk),
                        command)) {
    return;
  }
  SketchupState& s = sketchup_state;
  s.pending_accelerator_command = command;
  s.command_seen_while_menu_hidden = 0;
  SetTimer(nullptr, 0, kReplayDelayMs, &replay_timer_procedure);
}

LRESULT CALLBACK low_level_keyboard_procedure(int code, WPARAM wparam, LPARAM lparam) {
  SketchupState& s = sketchup_state;
  const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lparam);
  if (!s.key_events || code != HC_ACTION || !is_low_level_key(info->vkCode)) {
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }
  std::int16_t& state = low_level_key_state(info->vkCode);
  ID event = callbacks.swp_on_key_up;
  if (wparam == WM_KEYUP || wparam == WM_SYSKEYUP) {
    state = -1;
  } else {
    event = state == -1 ? callbacks.swp_on_key_down : callbacks.swp_on_key_extended;
    state = state == -1 ? 0 : 1;
  }
  bool go_on = deliver_key(event, info->vkCode, info->scanCode);
  LRESULT next = CallNextHookEx(nullptr, 0, wparam, lparam);
  return go_on ? next : 1;
}

LRESULT CALLBACK thread_keyboard_procedure(int code, WPARAM wparam, LPARAM lparam) {
  if (code != HC_ACTION || is_low_level_key(static_cast<DWORD>(wparam))) {
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }
  bool released = (lparam & kReleased) != 0;
  if (sketchup_state.key_events) {
    const CallbackIds& c = callbacks;
    ID event = released ? c.swp_on_key_up : (lparam & kWasDown) ? c.swp_on_key_extended : c.swp_on_key_down;
    UINT vk = static_cast<UINT>(wparam);
    if (!deliver_key(event, vk, MapVirtualKeyW(vk, MAPVK_VK_TO_VSC))) {
      CallNextHookEx(nullptr, 0, wparam, lparam);
      return 1;
    }
  }
  if (!released && GetMenu(host_windows.main) != host_windows.menu_bar) replay_shortcut_later(wparam);
  return CallNextHookEx(nullptr, 0, wparam, lparam);
}

}  // namespace

void install_keyboard_hooks() {
  to_unicode_flags = windows_build() >= kFirstBuildKeepingKeyboardState ? kKeepKeyboardState : 0;
  SketchupState& s = sketchup_state;
  s.keyboard_hook_low_level =
      SetWindowsHookExW(WH_KEYBOARD_LL, &low_level_keyboard_procedure, host_windows.module_instance, 0);
  s.keyboard_hook_thread =
      SetWindowsHookExW(WH_KEYBOARD, &thread_keyboard_procedure, nullptr, GetCurrentThreadId());
}

void remove_keyboard_hooks() {
  SketchupState& s = sketchup_state;
  for (HHOOK* hook : {&s.keyboard_hook_low_level, &s.keyboard_hook_thread}) {
    if (*hook != nullptr) UnhookWindowsHookEx(*hook);
    *hook = nullptr;
  }
}

}  // namespace orven::host
