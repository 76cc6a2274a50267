// Keyboard hooks (win32-semantics 7.1, 7.3): the low-level chain as input arrives, the thread chain as the
// thread reads the key message (HC_NOREMOVE when it only peeks), CallNextHookEx along the chain, a
// nonzero answer swallowing the key, and a hook that translates keys with ToUnicode's flag that keeps the
// keyboard state (bit 2, Windows 10 1607 and later), after which the thread's own translation
// (TranslateMessage) gives the same character messages, dead keys included, as without the hook.
#include "portable/recorder.hpp"
#include "portable/send_input.hpp"

namespace {

HHOOK g_low_level = nullptr;
HHOOK g_thread = nullptr;
HHOOK g_second = nullptr;
WPARAM g_swallow_low_level = 0;  // the key the low-level hook swallows
WPARAM g_discard = 0;            // the key the thread hook discards
SHORT g_state_in_hook = 0;       // GetKeyState of the key, seen inside the thread hook

LRESULT CALLBACK low_level_proc(int code, WPARAM wp, LPARAM lp) {
  auto* info = reinterpret_cast<KBDLLHOOKSTRUCT*>(lp);
  if (code == HC_ACTION)
    Recorder::get().record("ll", static_cast<UINT>(wp), false, info->vkCode, info->flags);
  if (code == HC_ACTION && info->vkCode == g_swallow_low_level) return 1;
  return CallNextHookEx(g_low_level, code, wp, lp);
}

LRESULT CALLBACK thread_proc(int code, WPARAM wp, LPARAM lp) {
  Recorder::get().record("kb", static_cast<UINT>(code), false, wp, lp);
  if (!(lp & 0x80000000)) g_state_in_hook = GetKeyState(static_cast<int>(wp));
  if (wp == g_discard) return 1;
  return CallNextHookEx(g_thread, code, wp, lp);
}

// Installed after thread_proc, so called before it: passes everything on.
LRESULT CALLBACK second_proc(int code, WPARAM wp, LPARAM lp) {
  Recorder::get().record("kb2", static_cast<UINT>(code), false, wp, lp);
  return CallNextHookEx(g_second, code, wp, lp);
}

constexpr UINT kKeepKeyboardState = 0x4;
constexpr UINT kDeadKey = 0x80000000;  // MapVirtualKeyW's mark of a dead key (MAPVK_VK_TO_CHAR)

HHOOK g_translating = nullptr;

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
  return CallNextHookEx(g_translating, code, wp, lp);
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

HWND focused_child(Recorder& r) {
  HWND main = r.create("main", 0, WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr);
  HWND edit = r.create("edit", 0, WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, main, 1);
  SetFocus(edit);
  r.pump();
  r.clear();
  return edit;
}

}  // namespace

Mismatches check_keyboard_hooks() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  focused_child(r);
  SetLastError(0);
  expect(out,
         !SetWindowsHookExW(WH_KEYBOARD_LL, low_level_proc, nullptr, GetCurrentThreadId()) &&
             GetLastError() == ERROR_INVALID_PARAMETER,
         "a low-level hook is global only");
  g_low_level = SetWindowsHookExW(WH_KEYBOARD_LL, low_level_proc, GetModuleHandleW(nullptr), 0);
  g_thread = SetWindowsHookExW(WH_KEYBOARD, thread_proc, nullptr, GetCurrentThreadId());
  expect(out, g_low_level && g_thread, "both hooks are installed");

  send_key('A', 0x1E);
  send_key('A', 0x1E, KEYEVENTF_KEYUP);
  r.pump();
  append(out, r.compare("a key through both hooks",
                        {
                            {"ll", WM_KEYDOWN, wparam | lparam, 'A', LLKHF_INJECTED},
                            {"ll", WM_KEYUP, wparam | lparam, 'A', LLKHF_INJECTED | LLKHF_UP},
                            {"kb", HC_ACTION, wparam | lparam, 'A', 0x001E0001},
                            {"edit", WM_KEYDOWN, posted | wparam, 'A'},
                            {"kb", HC_ACTION, wparam | lparam, 'A', static_cast<LPARAM>(0xC01E0001u)},
                            {"edit", WM_KEYUP, posted | wparam, 'A'},
                        }));
  expect(out, g_state_in_hook >= 0, "inside the thread hook the key state is as before the press");

  // Peeking runs the thread hook with HC_NOREMOVE; reading it then runs it with HC_ACTION.
  send_key('D', 0x20);
  MSG msg;
  PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
  r.pump();
  append(out, r.compare("a peeked key", {
                                            {"ll", WM_KEYDOWN, wparam, 'D'},
                                            {"kb", HC_NOREMOVE, wparam, 'D'},
                                            {"kb", HC_ACTION, wparam, 'D'},
                                            {"edit", WM_KEYDOWN, posted | wparam, 'D'},
                                        }));
  send_key('D', 0x20, KEYEVENTF_KEYUP);
  r.pump();
  r.clear();

  // Swallowed by the low-level hook: nothing else happens. Discarded by the thread hook: no message.
  g_swallow_low_level = 'B';
  g_discard = 'C';
  send_key('B', 0x30);
  expect(out, GetAsyncKeyState('B') >= 0, "a key the low-level hook swallows leaves the system's key state");
  send_key('C', 0x2E);
  r.pump();
  append(out, r.compare("swallowed and discarded keys", {
                                                            {"ll", WM_KEYDOWN, wparam, 'B'},
                                                            {"ll", WM_KEYDOWN, wparam, 'C'},
                                                            {"kb", HC_ACTION, wparam, 'C'},
                                                        }));
  g_swallow_low_level = 0;
  g_discard = 0;
  send_key('C', 0x2E, KEYEVENTF_KEYUP);
  r.pump();
  r.clear();

  // The newest hook runs first and passes the key on along the chain.
  g_second = SetWindowsHookExW(WH_KEYBOARD, second_proc, nullptr, GetCurrentThreadId());
  expect(out, UnhookWindowsHookEx(g_low_level) == TRUE, "the low-level hook is removed");
  expect(out, !UnhookWindowsHookEx(g_low_level), "a removed hook cannot be removed again");
  send_key('E', 0x12);
  r.pump();
  append(out, r.compare("a chain of two thread hooks", {
                                                           {"kb2", HC_ACTION, wparam, 'E'},
                                                           {"kb", HC_ACTION, wparam, 'E'},
                                                           {"edit", WM_KEYDOWN, posted | wparam, 'E'},
                                                       }));
  UnhookWindowsHookEx(g_second);
  UnhookWindowsHookEx(g_thread);
  send_key('E', 0x12, KEYEVENTF_KEYUP);
  r.pump();
  return out;
}

Mismatches check_translation_in_a_hook() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  focused_child(r);
  g_translating = SetWindowsHookExW(WH_KEYBOARD, translating_proc, nullptr, GetCurrentThreadId());
  expect(out, g_translating != nullptr, "the hook is installed");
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
  UnhookWindowsHookEx(g_translating);
  return out;
}
