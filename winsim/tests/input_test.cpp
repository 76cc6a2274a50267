// Input as the simulation models it: activation by SetFocus, where keyboard input goes, the US and
// US-International layouts, mouse input, and the control API (what SendInput accepted, key states set by a
// test, the layout).
#include <gtest/gtest.h>
#include <winsim/control.h>
#include <winsim/windows.h>

#include <string>
#include <thread>
#include <utility>

#include "portable/recorder.hpp"

namespace {

// A keyboard record with the given virtual key, scan code and flags. Its time and extra info stay
// zero.
INPUT key(WORD vk, WORD scan, DWORD flags = 0) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags;
  return input;
}

// A mouse record. For MOUSEEVENTF_XDOWN and MOUSEEVENTF_XUP, mouseData names the X button.
INPUT mouse(LONG dx, LONG dy, DWORD flags, DWORD data = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.mouseData = data;
  input.mi.dwFlags = flags;
  return input;
}

// Returns SendInput's count of accepted records, which is 1 or 0.
UINT send(INPUT input) {
  return SendInput(1, &input, sizeof input);
}

class Input : public testing::Test {
 protected:
  // Each test starts with a fresh recorder and an empty log of sent input.
  void SetUp() override {
    r_ = &Recorder::fresh();
    winsim::clear_sent_input();
  }
  // Fetches another fresh recorder at the end, so the next test starts from a new one.
  void TearDown() override { Recorder::fresh(); }

  // A top-level window with a child, the child focused, both painted.
  HWND focused_child() {
    // A visible popup that becomes active through its child's SetFocus.
    main_ = r_->create("main", 0, WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr);
    HWND edit = r_->create("edit", 0, WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, main_, 1);
    SetFocus(edit);
    // Delivers what creation, showing and activation queued. clear then drops it all, so a test
    // compares only what its own input causes.
    r_->pump();
    r_->clear();
    return edit;
  }

  Recorder* r_ = nullptr;
  HWND main_ = nullptr;
};

TEST_F(Input, FirstFocusActivatesTheWindowWhichTakesTheFocusOnTheWay) {
  // Created hidden and then shown with SW_SHOWNA, so no window of the thread is active when
  // SetFocus is called.
  HWND main = r_->create("main", 0, WS_POPUP, 0, 0, 200, 200, nullptr);
  HWND edit = r_->create("edit", 0, WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, main, 1);
  ShowWindow(main, SW_SHOWNA);  // shown without activation
  r_->pump();
  r_->clear();
  EXPECT_EQ(SetFocus(edit), main) << "the window activated took the focus first";
  auto handle = [](HWND hwnd) { return reinterpret_cast<WPARAM>(hwnd); };
  // Activation comes first. WM_ACTIVATE's default handling gives main the focus, then SetFocus
  // moves it to edit, so edit's WM_SETFOCUS names main as the window that lost it.
  Mismatches out = r_->compare("SetFocus on a window of an inactive thread",
                               {
                                   {"main", WM_ACTIVATEAPP, sent | wparam | lparam, TRUE, 0},
                                   {"main", WM_NCACTIVATE, sent | wparam | lparam, TRUE, 0},
                                   {"main", WM_ACTIVATE, sent | wparam | lparam, WA_ACTIVE, 0},
                                   {"main", WM_SETFOCUS, sent | wparam, 0},
                                   {"main", WM_KILLFOCUS, sent | wparam, handle(edit)},
                                   {"edit", WM_SETFOCUS, sent | wparam, handle(main)},
                               });
  for (const std::string& line : out)
    ADD_FAILURE() << line;
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(GetForegroundWindow(), main);
  // Destroying the window clears the thread's focus and active window, and the system's foreground
  // window, together.
  DestroyWindow(main);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetForegroundWindow(), nullptr);
}

TEST_F(Input, WithoutFocusKeysGoToTheActiveWindowAsSystemKeys) {
  focused_child();
  // The focus is removed, but main stays active.
  SetFocus(nullptr);
  r_->clear();
  send(key('B', 0x30));
  send(key('B', 0x30, KEYEVENTF_KEYUP));
  r_->pump();
  // With no focus window, the keys reach the active window as system keys. lParam holds repeat
  // count 1 in its low word and scan code 0x30 in bits 16–23. The key-up also sets bit 30
  // (previously down) and bit 31 (being released), giving 0xC0300001.
  Mismatches out = r_->compare("keys without a focus window",
                               {
                                   {"main", WM_SYSKEYDOWN, posted | wparam | lparam, 'B', 0x00300001},
                                   {"main", WM_SYSKEYUP, posted | wparam | lparam, 'B', 0xC0300001},
                               });
  for (const std::string& line : out)
    ADD_FAILURE() << line;
}

TEST_F(Input, WithoutForegroundWindowKeysAreLostButTheSystemSeesThem) {
  // Expects that no earlier test left a foreground window behind.
  ASSERT_EQ(GetForegroundWindow(), nullptr);
  EXPECT_EQ(send(key('C', 0x2E)), 1u);
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  // The system-wide key state records the press even though no window received it.
  EXPECT_LT(GetAsyncKeyState('C'), 0);
  send(key('C', 0x2E, KEYEVENTF_KEYUP));
  EXPECT_GE(GetAsyncKeyState('C'), 0);
}

TEST_F(Input, KeysGoToTheForegroundThreadWhoeverSendsThem) {
  DWORD me = GetCurrentThreadId();
  MSG msg;
  PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // this thread's queue exists before the worker posts to it
  SHORT seen_by_worker = 0;
  // The worker focuses its own window, which makes its thread the foreground one. It then posts
  // WM_APP, so the main thread sends keys only after that is done.
  std::thread worker([&] {
    HWND w = r_->create("worker", 0, WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr);
    SetFocus(w);
    PostThreadMessageW(me, WM_APP, 0, 0);
    MSG got;
    // Reads messages until the key-down has been retrieved, and only then checks GetKeyState.
    while (GetMessageW(&got, nullptr, 0, 0) > 0 && got.message != WM_KEYDOWN) {
    }
    seen_by_worker = GetKeyState('D');
    while (GetMessageW(&got, nullptr, 0, 0) > 0 && got.message != WM_KEYUP) {
    }
    DestroyWindow(w);
  });
  r_->wait_for(WM_APP);
  send(key('D', 0x20));
  send(key('D', 0x20, KEYEVENTF_KEYUP));
  worker.join();
  // GetKeyState follows the key messages a thread has read. The sender read none, so it sees D up.
  EXPECT_EQ(GetKeyState('D'), 0) << "the sending thread read no key message";
  EXPECT_LT(seen_by_worker, 0) << "the worker read the key-down";
  // No key message reached the sending thread's queue.
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Input, LeftRightAndExtendedKeys) {
  focused_child();
  // Ctrl with the extended flag is the right Ctrl, and scan code 0x36 is the right Shift.
  send(key(VK_CONTROL, 0x1D, KEYEVENTF_EXTENDEDKEY));
  send(key(VK_SHIFT, 0x36));
  r_->pump_translated();
  // The thread's key state tracks the left and right keys separately. The generic key counts as
  // down while either side is down.
  EXPECT_LT(GetKeyState(VK_RCONTROL), 0);
  EXPECT_GE(GetKeyState(VK_LCONTROL), 0);
  EXPECT_LT(GetKeyState(VK_CONTROL), 0);
  EXPECT_LT(GetKeyState(VK_RSHIFT), 0);
  send(key(VK_CONTROL, 0x1D, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP));
  send(key(VK_SHIFT, 0x36, KEYEVENTF_KEYUP));
  r_->pump_translated();
  EXPECT_GE(GetKeyState(VK_CONTROL), 0);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  // Bit 24 of lParam is the extended flag: it is set in 0x011D0001 for right Ctrl and clear in the
  // Shift messages.
  Mismatches out = r_->compare("right Ctrl and right Shift: the messages name the generic keys",
                               {
                                   {"edit", WM_KEYDOWN, posted | wparam | lparam, VK_CONTROL, 0x011D0001},
                                   {"edit", WM_KEYDOWN, posted | wparam | lparam, VK_SHIFT, 0x00360001},
                                   {"edit", WM_KEYUP, posted | wparam | lparam, VK_CONTROL, 0xC11D0001},
                                   {"edit", WM_KEYUP, posted | wparam | lparam, VK_SHIFT, 0xC0360001},
                               });
  for (const std::string& line : out)
    ADD_FAILURE() << line;
}

TEST_F(Input, ScanCodeAndUnicodeInput) {
  focused_child();
  send(key(0, 0x2C, KEYEVENTF_SCANCODE));  // Z, known by its scan code only
  send(key(0, 0x2C, KEYEVENTF_SCANCODE | KEYEVENTF_KEYUP));
  send(key(0, 0x00E9, KEYEVENTF_UNICODE));  // é, which no key of the layout gives
  send(key(0, 0x00E9, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
  r_->pump_translated();
  // A record with only a scan code gets its virtual key from the layout, so 0x2C gives 'Z'. A
  // Unicode record comes through as VK_PACKET, and its WM_CHAR carries the character itself.
  Mismatches out = r_->compare("keys by scan code and characters by code",
                               {
                                   {"edit", WM_KEYDOWN, posted | wparam | lparam, 'Z', 0x002C0001},
                                   {"edit", WM_CHAR, posted | wparam, 'z'},
                                   {"edit", WM_KEYUP, posted | wparam, 'Z'},
                                   {"edit", WM_KEYDOWN, posted | wparam, VK_PACKET},
                                   {"edit", WM_CHAR, posted | wparam, 0x00E9},
                                   {"edit", WM_KEYUP, posted | wparam, VK_PACKET},
                               });
  for (const std::string& line : out)
    ADD_FAILURE() << line;
}

TEST_F(Input, PressesToggleAndAreRememberedUntilAsked) {
  focused_child();
  // Reads Caps Lock's toggle bit first, so the test works whatever state it starts in.
  SHORT before = GetKeyState(VK_CAPITAL);
  send(key(VK_CAPITAL, 0x3A));
  send(key(VK_CAPITAL, 0x3A, KEYEVENTF_KEYUP));
  EXPECT_EQ(GetAsyncKeyState(VK_CAPITAL), 1) << "up now, pressed since the last question";
  // Reading GetAsyncKeyState clears its low bit, so asking a second time answers 0.
  EXPECT_EQ(GetAsyncKeyState(VK_CAPITAL), 0);
  r_->pump_translated();
  // The thread's toggle flips only once the key messages are read. A second press and release
  // brings it back to its starting value.
  EXPECT_EQ(GetKeyState(VK_CAPITAL), (before & 1) ^ 1);
  BYTE keys[256];
  ASSERT_TRUE(GetKeyboardState(keys));
  // GetKeyboardState reports the same toggle in the low bit of the key's byte.
  EXPECT_EQ(keys[VK_CAPITAL], (before & 1) ^ 1);
  send(key(VK_CAPITAL, 0x3A));
  send(key(VK_CAPITAL, 0x3A, KEYEVENTF_KEYUP));
  r_->pump_translated();
  EXPECT_EQ(GetKeyState(VK_CAPITAL), before);
}

TEST_F(Input, SentInputRecordsEveryAcceptedRecordAsGiven) {
  INPUT records[4] = {key(0x41, 7, 0), mouse(-5, 3, MOUSEEVENTF_MOVE), {}, {}};
  records[1].mi.time = 99;
  records[2].type = INPUT_HARDWARE;
  records[2].hi = HARDWAREINPUT{0x1234, 5, 6};
  records[3].type = 7;  // no such type: SendInput stops there
  SetLastError(0);
  // The first three records are accepted. The fourth stops the call, which answers 3 and sets
  // ERROR_INVALID_PARAMETER.
  EXPECT_EQ(SendInput(4, records, sizeof(INPUT)), 3u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // The log keeps each accepted record's fields as given, including the caller's time of 99 and
  // the hardware record.
  std::vector<INPUT> sent = winsim::sent_input();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].ki.wVk, 0x41);
  EXPECT_EQ(sent[0].ki.wScan, 7);
  EXPECT_EQ(sent[1].mi.dx, -5);
  EXPECT_EQ(sent[1].mi.time, 99u);
  EXPECT_EQ(sent[2].hi.uMsg, 0x1234u);
  EXPECT_EQ(sent[2].hi.wParamH, 6);
  winsim::clear_sent_input();
  EXPECT_TRUE(winsim::sent_input().empty());
  // Releases the 'A' that the first record pressed, so later tests do not see it down.
  send(key(0x41, 7, KEYEVENTF_KEYUP));
}

TEST_F(Input, MouseInputMovesTheCursorAndPressesButtons) {
  POINT start{};
  ASSERT_TRUE(GetCursorPos(&start));
  // A relative move shifts the cursor by dx and dy.
  send(mouse(-5, 7, MOUSEEVENTF_MOVE));
  POINT p{};
  GetCursorPos(&p);
  EXPECT_EQ(p.x, start.x - 5);
  EXPECT_EQ(p.y, start.y + 7);
  // A very large negative move is clamped to the screen's top-left corner.
  send(mouse(-100000, -100000, MOUSEEVENTF_MOVE));
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 0) << "the cursor stays on the screen";
  EXPECT_EQ(p.y, 0);
  // Absolute coordinates run from 0 to 65535 across the 1920×1080 screen. 32768 lands on x = 960,
  // and 65535 lands on the last row, y = 1079.
  send(mouse(32768, 65535, MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE));
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 960);
  EXPECT_EQ(p.y, 1079);
  // One record can press several buttons. mouseData selects XBUTTON2 for the X flags, so XBUTTON1
  // stays up.
  send(mouse(0, 0, MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_XDOWN, XBUTTON2));
  EXPECT_LT(GetAsyncKeyState(VK_LBUTTON), 0);
  EXPECT_LT(GetAsyncKeyState(VK_XBUTTON2), 0);
  EXPECT_GE(GetAsyncKeyState(VK_XBUTTON1), 0);
  send(mouse(0, 0, MOUSEEVENTF_LEFTUP | MOUSEEVENTF_XUP, XBUTTON2));
  EXPECT_GE(GetAsyncKeyState(VK_LBUTTON), 0);
  EXPECT_GE(GetAsyncKeyState(VK_XBUTTON2), 0);
  // A null POINT is refused.
  EXPECT_FALSE(GetCursorPos(nullptr));
}

TEST_F(Input, SetKeyStateSetsTheThreadAndTheSystem) {
  // The arguments are the key, whether it is down, and whether it is toggled, as the NUM LOCK
  // cases below show. Setting a left or right key also sets the generic key.
  winsim::set_key_state(VK_RMENU, true, false);
  EXPECT_LT(GetKeyState(VK_RMENU), 0);
  EXPECT_LT(GetKeyState(VK_MENU), 0) << "the generic key follows";
  EXPECT_LT(GetAsyncKeyState(VK_MENU), 0);
  winsim::set_key_state(VK_RMENU, false, false);
  EXPECT_GE(GetKeyState(VK_MENU), 0);
  winsim::set_key_state(VK_NUMLOCK, false, true);
  // A key that is toggled but up reads 1.
  EXPECT_EQ(GetKeyState(VK_NUMLOCK), 1);
  winsim::set_key_state(VK_NUMLOCK, true, true);
  EXPECT_EQ(GetKeyState(VK_NUMLOCK), static_cast<SHORT>(0xFF81)) << "down reads negative, as on Windows";
  winsim::set_key_state(VK_NUMLOCK, false, false);
  EXPECT_EQ(GetKeyState(VK_NUMLOCK), 0);
}

// A code, the MapVirtualKeyW type to apply to it, and the answer expected.
struct Mapping {
  UINT code;
  UINT type;
  UINT expected;
};

TEST(KeyboardLayout, MapVirtualKey) {
  // The _EX types add the 0xE0 prefix for extended keys, so right Ctrl gives 0xE01D. Numpad 4
  // shares scan code 0x4B with the left arrow but is not extended. MAPVK_VSC_TO_VK gives the
  // generic Shift for 0x36, while _EX gives the right Shift. Codes the layout lacks, and the
  // unknown type 9, answer 0.
  const Mapping cases[] = {
      {'A', MAPVK_VK_TO_VSC, 0x1E},
      {VK_SHIFT, MAPVK_VK_TO_VSC, 0x2A},
      {VK_RSHIFT, MAPVK_VK_TO_VSC, 0x36},
      {VK_RCONTROL, MAPVK_VK_TO_VSC, 0x1D},
      {VK_RCONTROL, MAPVK_VK_TO_VSC_EX, 0xE01D},
      {VK_LEFT, MAPVK_VK_TO_VSC_EX, 0xE04B},
      {VK_NUMPAD4, MAPVK_VK_TO_VSC_EX, 0x4B},
      {VK_F12, MAPVK_VK_TO_VSC, 0x58},
      {VK_SPACE, MAPVK_VK_TO_VSC, 0x39},
      {VK_BROWSER_BACK, MAPVK_VK_TO_VSC, 0},
      {0x36, MAPVK_VSC_TO_VK, VK_SHIFT},
      {0x36, MAPVK_VSC_TO_VK_EX, VK_RSHIFT},
      {0xE038, MAPVK_VSC_TO_VK_EX, VK_RMENU},
      {0x47, MAPVK_VSC_TO_VK, VK_HOME},
      {0x53, MAPVK_VSC_TO_VK, VK_DELETE},
      {0x35, MAPVK_VSC_TO_VK, VK_OEM_2},
      {0xE035, MAPVK_VSC_TO_VK, VK_DIVIDE},
      {0x7F, MAPVK_VSC_TO_VK, 0},
      {'A', MAPVK_VK_TO_CHAR, 'A'},
      {VK_OEM_1, MAPVK_VK_TO_CHAR, ';'},
      {VK_F1, MAPVK_VK_TO_CHAR, 0},
      {'A', 9, 0},
  };
  for (const Mapping& c : cases) {
    EXPECT_EQ(MapVirtualKeyW(c.code, c.type), c.expected) << "code " << c.code << " type " << c.type;
  }
}

// A key, the keys held with it, and the count and first character ToUnicode should give.
struct Translation {
  UINT vk;
  std::initializer_list<BYTE> held;  // keys down (Caps Lock: toggled)
  int count;
  char16_t expected;
};

TEST(KeyboardLayout, ToUnicode) {
  const Translation cases[] = {
      {'A', {}, 1, u'a'},
      {'A', {VK_SHIFT}, 1, u'A'},
      {'A', {VK_CAPITAL}, 1, u'A'},
      {'A', {VK_SHIFT, VK_CAPITAL}, 1, u'a'},
      {'1', {VK_CAPITAL}, 1, u'1'},
      {'1', {VK_SHIFT}, 1, u'!'},
      {'A', {VK_CONTROL}, 1, 0x01},
      {'A', {VK_CONTROL, VK_MENU}, 0, 0},
      {VK_SPACE, {}, 1, u' '},
      {VK_RETURN, {}, 1, u'\r'},
      {VK_OEM_2, {VK_SHIFT}, 1, u'?'},
      {VK_NUMPAD7, {}, 1, u'7'},
      {VK_F5, {}, 0, 0},
      {VK_LEFT, {}, 0, 0},
      {VK_SHIFT, {VK_SHIFT}, 0, 0},
  };
  for (const Translation& c : cases) {
    // Held keys are marked down with 0x80. Caps Lock is instead marked toggled with 0x01.
    BYTE keys[256] = {};
    for (BYTE k : c.held)
      keys[k] = k == VK_CAPITAL ? 0x01 : 0x80;
    // Prefilled with 0xFFFF, so a character that was never written stands out.
    char16_t buffer[4] = {0xFFFF, 0xFFFF};
    // Ctrl+A gives the control character 0x01. Ctrl+Alt+A, and keys without a character, answer 0.
    EXPECT_EQ(ToUnicode(c.vk, 0, keys, buffer, 4, 0), c.count) << "key " << c.vk;
    if (c.count == 1) {
      EXPECT_EQ(buffer[0], c.expected) << "key " << c.vk;
    }
  }
  BYTE keys[256] = {};
  char16_t buffer[4];
  // Bit 15 of the scan code (0x8000) marks a release; 0x1E is A's own scan code.
  EXPECT_EQ(ToUnicode('A', 0x801E, keys, buffer, 4, 0), 0) << "a key going up gives nothing";
  // With no keyboard state, nothing is translated.
  EXPECT_EQ(ToUnicode('A', 0, nullptr, buffer, 4, 0), 0);
}

// US-International: a dead key answers -1 with its accent and leaves it waiting; the next key with a
// character combines with it, or follows it when they do not combine; a key without a character, or
// going up, leaves it waiting. With bit 2 of the flags nothing of that changes the waiting accent.
class DeadKeys : public testing::Test {
 protected:
  // TearDown puts US back, so later tests see the layout they expect.
  void SetUp() override { winsim::set_keyboard_layout(winsim::KeyboardLayout::us_international); }
  void TearDown() override { winsim::set_keyboard_layout(winsim::KeyboardLayout::us); }

  // ToUnicode's count and text for a key with Shift down or not.
  std::pair<int, std::u16string> type(UINT vk, bool shift = false, UINT flags = 0, UINT scan = 0) {
    // Only Shift can be held. The scan code lets a caller mark a release.
    BYTE keys[256] = {};
    if (shift) keys[VK_SHIFT] = 0x80;
    char16_t buffer[4] = {};
    int count = ToUnicode(vk, scan, keys, buffer, 4, flags);
    // A dead key's -1 still wrote its accent, so one character is kept in that case; otherwise
    // count characters are kept.
    return {count, std::u16string(buffer, count == 0 ? 0 : count < 0 ? 1 : count)};
  }
};

using Typed = std::pair<int, std::u16string>;
// Bit 2 of ToUnicode's flags.
constexpr UINT kKeep = 0x4;

TEST_F(DeadKeys, AccentsCombineWithTheNextCharacter) {
  // Shift+6 is the dead circumflex. The next E combines with it into ê and uses it up.
  EXPECT_EQ(type('6', true), Typed(-1, u"^"));
  EXPECT_EQ(type('E'), Typed(1, u"\u00ea"));
  EXPECT_EQ(type('E'), Typed(1, u"e")) << "the accent was taken";
  // Shift+' leaves the diaeresis waiting, and Shift+U combines with it into Ü.
  EXPECT_EQ(type(VK_OEM_7, true), Typed(-1, u"\""));
  EXPECT_EQ(type('U', true), Typed(1, u"\u00dc"));
  EXPECT_EQ(type(VK_OEM_7), Typed(-1, u"'"));
  EXPECT_EQ(type(VK_SPACE), Typed(1, u"'")) << "a space gives the accent alone";
  EXPECT_EQ(type(VK_OEM_3, true), Typed(-1, u"~"));
  EXPECT_EQ(type(VK_OEM_3, true), Typed(1, u"~")) << "the same dead key twice";
  EXPECT_EQ(type(VK_OEM_3), Typed(-1, u"`"));
  EXPECT_EQ(type('X'), Typed(2, u"`x")) << "no combination: the accent, then the letter";
  EXPECT_EQ(type(VK_OEM_3), Typed(-1, u"`"));
  EXPECT_EQ(type(VK_OEM_7), Typed(2, u"`'")) << "another dead key that does not combine";
  EXPECT_EQ(type(VK_OEM_7), Typed(-1, u"'"));
  EXPECT_EQ(type(VK_SHIFT, true), Typed(0, u"")) << "Shift alone keeps the accent waiting";
  EXPECT_EQ(type('A', false, 0, 0x801E), Typed(0, u"")) << "so does a key going up";
  EXPECT_EQ(type('A', true), Typed(1, u"\u00c1"));
}

TEST_F(DeadKeys, TheKeepFlagLeavesTheStateAlone) {
  // With the keep flag, a dead key still answers -1, but it leaves no accent waiting.
  EXPECT_EQ(type('6', true, kKeep), Typed(-1, u"^"));
  EXPECT_EQ(type('E'), Typed(1, u"e")) << "nothing was left waiting";
  EXPECT_EQ(type('6', true), Typed(-1, u"^"));
  // With an accent waiting, the keep flag lets E combine with it without taking it.
  EXPECT_EQ(type('E', false, kKeep), Typed(1, u"\u00ea"));
  // The same dead key twice gives the accent alone. With the keep flag, the circumflex stays
  // waiting even so, and the next E still combines.
  EXPECT_EQ(type('6', true, kKeep), Typed(1, u"^"));
  EXPECT_EQ(type('E'), Typed(1, u"\u00ea")) << "the accent still waited";
}

TEST_F(DeadKeys, MapVirtualKeyMarksDeadKeysAndUsHasNone) {
  // A dead key's character comes back with the top bit set: 0x27 is the apostrophe and 0x60 the
  // grave accent.
  EXPECT_EQ(MapVirtualKeyW(VK_OEM_7, MAPVK_VK_TO_CHAR), 0x80000027u);
  EXPECT_EQ(MapVirtualKeyW(VK_OEM_3, MAPVK_VK_TO_CHAR), 0x80000060u);
  EXPECT_EQ(MapVirtualKeyW('6', MAPVK_VK_TO_CHAR), static_cast<UINT>('6')) << "its dead key needs Shift";
  winsim::set_keyboard_layout(winsim::KeyboardLayout::us);
  EXPECT_EQ(MapVirtualKeyW(VK_OEM_7, MAPVK_VK_TO_CHAR), static_cast<UINT>('\''));
  // Under US, Shift+6 is a plain ^ and leaves nothing waiting for E.
  EXPECT_EQ(type('6', true), Typed(1, u"^"));
  EXPECT_EQ(type('E'), Typed(1, u"e"));
}

// The portable check of a translating hook, with a layout that has dead keys (on Wine it runs with
// whatever layout the prefix has).
TEST_F(DeadKeys, ATranslatingHookLeavesDeadKeysToTheThread) {
  // check_translation_in_a_hook returns one line per mismatch, and they are joined here into the
  // failure message.
  Mismatches mismatches = check_translation_in_a_hook();
  std::string report;
  for (const std::string& line : mismatches)
    report += line + "\n";
  EXPECT_TRUE(mismatches.empty()) << report;
}

// A low-level hook runs in the thread that installed it, which runs it while it waits for messages; the
// thread that sends the input waits for the answer.
DWORD g_hook_thread = 0;
// Records which thread runs the hook, then passes the event on.
LRESULT CALLBACK record_hook_thread(int code, WPARAM wp, LPARAM lp) {
  g_hook_thread = GetCurrentThreadId();
  return CallNextHookEx(nullptr, code, wp, lp);
}

TEST(Hooks, LowLevelHookRunsInItsInstallingThread) {
  // Installed by the main thread, with no module and 0 as the thread id.
  HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, record_hook_thread, nullptr, 0);
  ASSERT_NE(hook, nullptr);
  std::thread sender([] {
    INPUT input = key(VK_F24, 0);
    SendInput(1, &input, sizeof input);
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
  });
  MSG msg;
  // The main thread keeps retrieving messages so the hook can run inside PeekMessageW. The loop
  // ends once the hook has recorded its thread.
  while (g_hook_thread == 0 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) >= 0) {
    std::this_thread::yield();
  }
  sender.join();
  EXPECT_EQ(g_hook_thread, GetCurrentThreadId());
  EXPECT_TRUE(UnhookWindowsHookEx(hook));
  INPUT up = key(VK_F24, 0, KEYEVENTF_KEYUP);
  // Releases F24 so no later test sees it down.
  send(up);
}

// Windows checks the size of CURSORINFO (Wine does not); the simulation tracks the mouse for leaving only.
TEST(Cursor, SimulationRefusals) {
  CURSORINFO info{};
  // One byte short of the structure's real size.
  info.cbSize = sizeof info - 1;
  EXPECT_FALSE(GetCursorInfo(&info));
  HWND main = CreateWindowExW(0, u"Static", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                              nullptr, nullptr);
  // A hover request is refused with ERROR_INVALID_FLAGS.
  TRACKMOUSEEVENT hover{sizeof hover, TME_HOVER, main, HOVER_DEFAULT};
  EXPECT_FALSE(TrackMouseEvent(&hover));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
  DestroyWindow(main);
}

}  // namespace
