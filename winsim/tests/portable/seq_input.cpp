// Keyboard input through SendInput (win32-semantics 7.1, 7.2): the messages the focus window reads,
// their lParams, and when the thread's and the system's key states change.
#include "portable/recorder.hpp"
#include "portable/send_input.hpp"

namespace {

// A window with a focused child, ready for keyboard input.
HWND focused_child(Recorder& r) {
  HWND main = r.create("main", 0, WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr);
  HWND edit = r.create("edit", 0, WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, main, 1);
  // Pumping and then clearing after SetFocus keeps the messages from creating and focusing the
  // windows out of every later comparison.
  SetFocus(edit);
  r.pump();
  r.clear();
  return edit;
}

bool down(SHORT state) {
  // GetKeyState and GetAsyncKeyState mark a down key by the high bit of the SHORT, so a down key
  // reads negative; the low toggle bit plays no part here.
  return state < 0;
}

}  // namespace

Mismatches check_send_input_refusals() {
  Mismatches out;
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = VK_F24;
  SetLastError(0);
  // Eight bytes short of sizeof(INPUT): any record size other than the exact one must fail with
  // ERROR_INVALID_PARAMETER.
  expect(out, SendInput(1, &input, sizeof input - 8) == 0 && GetLastError() == ERROR_INVALID_PARAMETER,
         "SendInput refuses a record size other than sizeof(INPUT)");
  SetLastError(0);
  expect(out, SendInput(0, &input, sizeof input) == 0 && GetLastError() == ERROR_INVALID_PARAMETER,
         "SendInput refuses a count of 0");
  // For a null array only the zero return is checked; the last error is not part of this
  // expectation.
  expect(out, SendInput(1, nullptr, sizeof input) == 0, "SendInput refuses a null array");
  return out;
}

Mismatches check_key_input() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  focused_child(r);
  expect(out, send_key('A', 0x1E) == 1, "SendInput inserts one event");
  expect(out, down(GetAsyncKeyState('A')), "the system's key state changes as the input arrives");
  MSG msg;
  // PM_NOREMOVE leaves the key-down queued for pump_translated below; the next check expects even
  // this peek to leave the thread's key state as it was.
  expect(out, PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) && msg.message == WM_KEYDOWN,
         "the key message waits in the focus thread's queue");
  expect(out, !down(GetKeyState('A')), "the thread's key state waits until the message is read");
  r.pump_translated();
  expect(out, down(GetKeyState('A')), "reading the message changes the thread's key state");
  send_key('A', 0x1E, KEYEVENTF_KEYUP);
  r.pump_translated();
  expect(out, !down(GetKeyState('A')) && !down(GetAsyncKeyState('A')), "the key is up again");
  // lParam 0x001E0001 is repeat count 1 in the low word and scan code 0x1E in bits 16-23; the
  // key-up's 0xC01E0001 adds bit 30 (key was down) and bit 31 (released). WM_CHAR carries the
  // key-down's lParam and is 'a' because Shift is not down.
  append(out, r.compare("a key pressed and released",
                        {
                            {"edit", WM_KEYDOWN, posted | wparam | lparam, 'A', 0x001E0001},
                            {"edit", WM_CHAR, posted | wparam | lparam, 'a', 0x001E0001},
                            {"edit", WM_KEYUP, posted | wparam | lparam, 'A', 0xC01E0001},
                        }));

  // Only the scan code 0x2A goes with VK_SHIFT, and the check expects it to read as VK_LSHIFT,
  // never VK_RSHIFT.
  send_key(VK_SHIFT, 0x2A);
  r.pump_translated();
  expect(out, down(GetKeyState(VK_SHIFT)) && down(GetKeyState(VK_LSHIFT)) && !down(GetKeyState(VK_RSHIFT)),
         "Shift reads down as the generic key and as the left one");
  // All three events are queued before one pump, so each message is read with the state left by
  // those before it: Shift is still down when the 'A' key-down is translated, giving 'A' instead
  // of 'a'.
  send_key('A', 0x1E);
  send_key('A', 0x1E, KEYEVENTF_KEYUP);
  send_key(VK_SHIFT, 0x2A, KEYEVENTF_KEYUP);
  r.pump_translated();
  expect(out, !down(GetKeyState(VK_SHIFT)) && !down(GetKeyState(VK_LSHIFT)), "Shift is up again");
  // The 'A' entries leave lParam unchecked; only Shift's down and up have their full lParam
  // compared, the up adding bits 30 and 31.
  append(out, r.compare("a capital letter",
                        {
                            {"edit", WM_KEYDOWN, posted | wparam | lparam, VK_SHIFT, 0x002A0001},
                            {"edit", WM_KEYDOWN, posted | wparam, 'A'},
                            {"edit", WM_CHAR, posted | wparam, 'A'},
                            {"edit", WM_KEYUP, posted | wparam, 'A'},
                            {"edit", WM_KEYUP, posted | wparam | lparam, VK_SHIFT, 0xC02A0001},
                        }));
  return out;
}

Mismatches check_system_keys() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  focused_child(r);
  // DefWindowProcW would enter the menu loop on these; the table is about the keys alone.
  r.set_hook([](HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
    // The three system-key messages are answered here with 0 and never reach DefWindowProcW; every
    // other message goes on as usual.
    result = 0;
    return message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR;
  });
  send_key(VK_MENU, 0x38);
  send_key('A', 0x1E);
  send_key('A', 0x1E, KEYEVENTF_KEYUP);
  send_key(VK_MENU, 0x38, KEYEVENTF_KEYUP);
  r.pump();
  // Bit 29 (0x20000000) is the context code, set while Alt is down: Alt's own down and A's down
  // and up carry it. Alt's release after another key is a plain WM_KEYUP without bit 29.
  append(out, r.compare("Alt with a key: the release of Alt is a plain key-up",
                        {
                            {"edit", WM_SYSKEYDOWN, posted | wparam | lparam, VK_MENU, 0x20380001},
                            {"edit", WM_SYSKEYDOWN, posted | wparam | lparam, 'A', 0x201E0001},
                            {"edit", WM_SYSKEYUP, posted | wparam | lparam, 'A', 0xE01E0001},
                            {"edit", WM_KEYUP, posted | wparam | lparam, VK_MENU, 0xC0380001},
                        }));
  send_key(VK_MENU, 0x38);
  send_key(VK_MENU, 0x38, KEYEVENTF_KEYUP);
  send_key(VK_F10, 0x44);
  send_key(VK_F10, 0x44, KEYEVENTF_KEYUP);
  r.pump();
  // Alt pressed and released alone ends in WM_SYSKEYUP, unlike the case above. F10 gives
  // WM_SYSKEYDOWN and WM_SYSKEYUP without Alt, so bit 29 stays clear in 0x00440001.
  append(out, r.compare("Alt alone, and F10",
                        {
                            {"edit", WM_SYSKEYDOWN, posted | wparam | lparam, VK_MENU, 0x20380001},
                            {"edit", WM_SYSKEYUP, posted | wparam | lparam, VK_MENU, 0xC0380001},
                            {"edit", WM_SYSKEYDOWN, posted | wparam | lparam, VK_F10, 0x00440001},
                            {"edit", WM_SYSKEYUP, posted | wparam | lparam, VK_F10, 0xC0440001},
                        }));
  r.set_hook(nullptr);
  return out;
}

// Codes outside 0..255 while 'A' is down: GetKeyState reads a non-negative code by its low byte, as Wine's
// server does; a negative code, and any code outside 0..255 for GetAsyncKeyState, reads as a key that is up.
Mismatches check_key_state_codes() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  focused_child(r);
  send_key('A', 0x1E);
  r.pump_translated();
  struct Code {
    int code;
    bool thread_down;
    bool async_down;
  };
  // Each row is a code and whether each call should see it as the down 'A': 'A' + 0x100 keeps low
  // byte 'A' and is down for GetKeyState alone; 'A' - 0x100 is negative and reads up for both.
  const Code codes[] = {
      {'A', true, true},
      {'A' + 0x100, true, false},
      {'A' + 0x10000, true, false},
      {0x7FFFFF00 + 'A', true, false},
      {'A' - 0x100, false, false},
      {static_cast<int>(0x80000000u + 'A'), false, false},
  };
  for (const Code& c : codes) {
    std::string what = "code " + std::to_string(c.code) + ": ";
    expect(out, down(GetKeyState(c.code)) == c.thread_down, what + "GetKeyState reads it as 'A'");
    expect(out, down(GetAsyncKeyState(c.code)) == c.async_down, what + "GetAsyncKeyState reads it as 'A'");
  }
  // -1 and 0x100 have low bytes that are not 'A', and every one of these reads must give the whole
  // value 0, not only a clear high bit.
  expect(out, GetKeyState(-1) == 0 && GetAsyncKeyState(-1) == 0 && GetAsyncKeyState(0x100) == 0,
         "codes outside 0..255 that name no key that is down read 0");
  send_key('A', 0x1E, KEYEVENTF_KEYUP);
  r.pump_translated();
  return out;
}
