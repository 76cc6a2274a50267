// Translating keys inside a keyboard hook (win32-semantics 7.3): a hook that calls ToUnicode with the
// flag that keeps the keyboard state (bit 2, Windows 10 1607 and later) sees each key's characters, and
// the thread's own translation (TranslateMessage) still gives the same character messages, dead keys
// included, as without the hook.
#include "portable/recorder.hpp"
#include "portable/send_input.hpp"

namespace {

constexpr UINT kKeepKeyboardState = 0x4;
constexpr UINT kDeadKey = 0x80000000;  // MapVirtualKeyW's mark of a dead key (MAPVK_VK_TO_CHAR)

HHOOK g_hook = nullptr;

// Records, for every key going down, what ToUnicode answers in the hook: "hook" with the count as the
// message and the first unit as wParam.
LRESULT CALLBACK translating_proc(int code, WPARAM wp, LPARAM lp) {
  if (code == HC_ACTION && !(lp & 0x80000000)) {
    BYTE keys[256];
    GetKeyboardState(keys);
    WCHAR text[16] = {};
    UINT scan = MapVirtualKeyW(static_cast<UINT>(wp), MAPVK_VK_TO_VSC);
    int count = ToUnicode(static_cast<UINT>(wp), scan, keys, text, 16, kKeepKeyboardState);
    Recorder::get().record("hook", static_cast<UINT>(count), false, text[0], 0);
  }
  return CallNextHookEx(g_hook, code, wp, lp);
}

void type_key(WORD vk) {
  WORD scan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  send_key(vk, scan);
  send_key(vk, scan, KEYEVENTF_KEYUP);
}

// A key of the thread's layout that is a dead key without modifiers; 0 when the layout has none.
WORD unshifted_dead_key() {
  for (UINT vk = 1; vk < 0xFF; ++vk) {
    if (MapVirtualKeyW(vk, MAPVK_VK_TO_CHAR) & kDeadKey) return static_cast<WORD>(vk);
  }
  return 0;
}

}  // namespace

Mismatches check_translation_in_a_hook() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND main = r.create("main", 0, WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr);
  HWND edit = r.create("edit", 0, WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, main, 1);
  SetFocus(edit);
  r.pump();
  // Only the hook's records and the character messages matter here.
  r.set_hook([](HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
    result = 0;
    return message == WM_KEYDOWN || message == WM_KEYUP;
  });
  g_hook = SetWindowsHookExW(WH_KEYBOARD, translating_proc, nullptr, GetCurrentThreadId());
  expect(out, g_hook != nullptr, "the hook is installed");
  r.clear();

  type_key('A');
  r.pump_translated();
  append(out, r.compare("a letter: the flag is accepted and the letter typed once",
                        {
                            {"hook", 1, wparam, 'a'},
                            {"edit", WM_KEYDOWN, posted},
                            {"edit", WM_CHAR, posted | wparam, 'a'},
                            {"edit", WM_KEYUP, posted},
                        }));

  // Where the layout has a dead key: the dead key and a space give its accent alone, as without the
  // hook, whose translations leave the accent waiting for the thread's own.
  if (WORD dead = unshifted_dead_key()) {
    const WPARAM accent = MapVirtualKeyW(dead, MAPVK_VK_TO_CHAR) & 0xFFFF;
    type_key(dead);
    type_key(VK_SPACE);
    r.pump_translated();
    append(out, r.compare("a dead key and a space", {
                                                        {"hook", static_cast<UINT>(-1), wparam, accent},
                                                        {"edit", WM_KEYDOWN, posted},
                                                        {"edit", WM_DEADCHAR, posted | wparam, accent},
                                                        {"edit", WM_KEYUP, posted},
                                                        {"hook", 1, wparam, accent},
                                                        {"edit", WM_KEYDOWN, posted},
                                                        {"edit", WM_CHAR, posted | wparam, accent},
                                                        {"edit", WM_KEYUP, posted},
                                                    }));
  }
  UnhookWindowsHookEx(g_hook);
  r.set_hook(nullptr);
  return out;
}
