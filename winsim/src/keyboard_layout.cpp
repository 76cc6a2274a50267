// The keyboard layouts (win32-semantics 7.2, 7.3): MapVirtualKeyW, ToUnicode, and TranslateMessage,
// which turns key-down messages into character messages with it. Two layouts: US, without dead keys,
// and US-International, which is US with five dead keys (' and " on the quote key, ` and ~ on the key
// left of 1, ^ on Shift+6; its AltGr characters are left out). A dead key gives no character by itself:
// ToUnicode answers -1 and keeps the accent in the thread's keyboard state, and the next key that gives
// a character combines with it (an accented letter, or the accent alone after a space or after the
// same dead key) or, when they do not combine, comes after the accent (2 characters). Bit 2 of
// ToUnicode's flags (Windows 10 1607 and later) translates without changing that state.
#include <winsim/control.h>

#include <algorithm>
#include <atomic>

#include "state.hpp"

namespace winsim::detail {
namespace {

constexpr WORD kExtended = 0xE000;  // the E0 prefix of an extended scan code

struct LayoutKey {
  BYTE vk;
  WORD scan;         // set-1 scan code, with the E0 prefix for extended keys
  char16_t plain;    // character without modifiers (0: none)
  char16_t shifted;  // with Shift
  char16_t control;  // with Ctrl
  bool keypad_only;  // its scan code maps back to the navigation key that shares it
};

constexpr char16_t kEsc = 0x1B;

// clang-format off
constexpr LayoutKey kKeys[] = {
    {VK_ESCAPE, 0x01, kEsc, kEsc, kEsc, false},
    {'1', 0x02, u'1', u'!', 0, false}, {'2', 0x03, u'2', u'@', 0, false}, {'3', 0x04, u'3', u'#', 0, false},
    {'4', 0x05, u'4', u'$', 0, false}, {'5', 0x06, u'5', u'%', 0, false}, {'6', 0x07, u'6', u'^', 0, false},
    {'7', 0x08, u'7', u'&', 0, false}, {'8', 0x09, u'8', u'*', 0, false}, {'9', 0x0A, u'9', u'(', 0, false},
    {'0', 0x0B, u'0', u')', 0, false},
    {VK_OEM_MINUS, 0x0C, u'-', u'_', 0, false}, {VK_OEM_PLUS, 0x0D, u'=', u'+', 0, false},
    {VK_BACK, 0x0E, u'\b', u'\b', 0x7F, false}, {VK_TAB, 0x0F, u'\t', u'\t', 0, false},
    {'Q', 0x10, 0, 0, 0, false}, {'W', 0x11, 0, 0, 0, false}, {'E', 0x12, 0, 0, 0, false},
    {'R', 0x13, 0, 0, 0, false}, {'T', 0x14, 0, 0, 0, false}, {'Y', 0x15, 0, 0, 0, false},
    {'U', 0x16, 0, 0, 0, false}, {'I', 0x17, 0, 0, 0, false}, {'O', 0x18, 0, 0, 0, false},
    {'P', 0x19, 0, 0, 0, false},
    {VK_OEM_4, 0x1A, u'[', u'{', 0x1B, false}, {VK_OEM_6, 0x1B, u']', u'}', 0x1D, false},
    {VK_RETURN, 0x1C, u'\r', u'\r', u'\n', false}, {VK_LCONTROL, 0x1D, 0, 0, 0, false},
    {'A', 0x1E, 0, 0, 0, false}, {'S', 0x1F, 0, 0, 0, false}, {'D', 0x20, 0, 0, 0, false},
    {'F', 0x21, 0, 0, 0, false}, {'G', 0x22, 0, 0, 0, false}, {'H', 0x23, 0, 0, 0, false},
    {'J', 0x24, 0, 0, 0, false}, {'K', 0x25, 0, 0, 0, false}, {'L', 0x26, 0, 0, 0, false},
    {VK_OEM_1, 0x27, u';', u':', 0, false}, {VK_OEM_7, 0x28, u'\'', u'"', 0, false},
    {VK_OEM_3, 0x29, u'`', u'~', 0, false}, {VK_LSHIFT, 0x2A, 0, 0, 0, false},
    {VK_OEM_5, 0x2B, u'\\', u'|', 0x1C, false},
    {'Z', 0x2C, 0, 0, 0, false}, {'X', 0x2D, 0, 0, 0, false}, {'C', 0x2E, 0, 0, 0, false},
    {'V', 0x2F, 0, 0, 0, false}, {'B', 0x30, 0, 0, 0, false}, {'N', 0x31, 0, 0, 0, false},
    {'M', 0x32, 0, 0, 0, false},
    {VK_OEM_COMMA, 0x33, u',', u'<', 0, false}, {VK_OEM_PERIOD, 0x34, u'.', u'>', 0, false},
    {VK_OEM_2, 0x35, u'/', u'?', 0, false}, {VK_RSHIFT, 0x36, 0, 0, 0, false},
    {VK_MULTIPLY, 0x37, u'*', u'*', 0, false}, {VK_LMENU, 0x38, 0, 0, 0, false},
    {VK_SPACE, 0x39, u' ', u' ', u' ', false}, {VK_CAPITAL, 0x3A, 0, 0, 0, false},
    {VK_F1, 0x3B, 0, 0, 0, false}, {VK_F2, 0x3C, 0, 0, 0, false}, {VK_F3, 0x3D, 0, 0, 0, false},
    {VK_F4, 0x3E, 0, 0, 0, false}, {VK_F5, 0x3F, 0, 0, 0, false}, {VK_F6, 0x40, 0, 0, 0, false},
    {VK_F7, 0x41, 0, 0, 0, false}, {VK_F8, 0x42, 0, 0, 0, false}, {VK_F9, 0x43, 0, 0, 0, false},
    {VK_F10, 0x44, 0, 0, 0, false}, {VK_NUMLOCK, kExtended | 0x45, 0, 0, 0, false},
    {VK_SCROLL, 0x46, 0, 0, 0, false},
    {VK_NUMPAD7, 0x47, u'7', u'7', 0, true}, {VK_NUMPAD8, 0x48, u'8', u'8', 0, true},
    {VK_NUMPAD9, 0x49, u'9', u'9', 0, true}, {VK_SUBTRACT, 0x4A, u'-', u'-', 0, false},
    {VK_NUMPAD4, 0x4B, u'4', u'4', 0, true}, {VK_NUMPAD5, 0x4C, u'5', u'5', 0, true},
    {VK_NUMPAD6, 0x4D, u'6', u'6', 0, true}, {VK_ADD, 0x4E, u'+', u'+', 0, false},
    {VK_NUMPAD1, 0x4F, u'1', u'1', 0, true}, {VK_NUMPAD2, 0x50, u'2', u'2', 0, true},
    {VK_NUMPAD3, 0x51, u'3', u'3', 0, true}, {VK_NUMPAD0, 0x52, u'0', u'0', 0, true},
    {VK_DECIMAL, 0x53, u'.', u'.', 0, true}, {VK_CLEAR, 0x4C, 0, 0, 0, false},
    {VK_OEM_102, 0x56, u'\\', u'|', 0x1C, false}, {VK_F11, 0x57, 0, 0, 0, false},
    {VK_F12, 0x58, 0, 0, 0, false},
    {VK_F13, 0x64, 0, 0, 0, false}, {VK_F14, 0x65, 0, 0, 0, false}, {VK_F15, 0x66, 0, 0, 0, false},
    {VK_F16, 0x67, 0, 0, 0, false}, {VK_F17, 0x68, 0, 0, 0, false}, {VK_F18, 0x69, 0, 0, 0, false},
    {VK_F19, 0x6A, 0, 0, 0, false}, {VK_F20, 0x6B, 0, 0, 0, false}, {VK_F21, 0x6C, 0, 0, 0, false},
    {VK_F22, 0x6D, 0, 0, 0, false}, {VK_F23, 0x6E, 0, 0, 0, false}, {VK_F24, 0x76, 0, 0, 0, false},
    {VK_RETURN, kExtended | 0x1C, u'\r', u'\r', u'\n', false},  // keypad Enter
    {VK_RCONTROL, kExtended | 0x1D, 0, 0, 0, false}, {VK_DIVIDE, kExtended | 0x35, u'/', u'/', 0, false},
    {VK_RMENU, kExtended | 0x38, 0, 0, 0, false}, {VK_HOME, kExtended | 0x47, 0, 0, 0, false},
    {VK_UP, kExtended | 0x48, 0, 0, 0, false}, {VK_PRIOR, kExtended | 0x49, 0, 0, 0, false},
    {VK_LEFT, kExtended | 0x4B, 0, 0, 0, false}, {VK_RIGHT, kExtended | 0x4D, 0, 0, 0, false},
    {VK_END, kExtended | 0x4F, 0, 0, 0, false}, {VK_DOWN, kExtended | 0x50, 0, 0, 0, false},
    {VK_NEXT, kExtended | 0x51, 0, 0, 0, false}, {VK_INSERT, kExtended | 0x52, 0, 0, 0, false},
    {VK_DELETE, kExtended | 0x53, 0, 0, 0, false}, {VK_LWIN, kExtended | 0x5B, 0, 0, 0, false},
    {VK_RWIN, kExtended | 0x5C, 0, 0, 0, false}, {VK_APPS, kExtended | 0x5D, 0, 0, 0, false},
};
// clang-format on

bool is_letter(UINT vk) {
  return vk >= 'A' && vk <= 'Z';
}

std::atomic<KeyboardLayout> active_layout{KeyboardLayout::us};

// The accent a dead key of the thread's last translation left waiting; 0 for none.
thread_local char16_t pending_accent = 0;

// A dead key of US-International: the key, whether with Shift, and its accent (a spacing character).
struct DeadKey {
  BYTE vk;
  bool shifted;
  char16_t accent;
};
constexpr DeadKey kDeadKeys[] = {
    {VK_OEM_7, false, u'\''}, {VK_OEM_7, true, u'"'}, {VK_OEM_3, false, u'`'},
    {VK_OEM_3, true, u'~'},   {'6', true, u'^'},
};

// An accent and the letters it combines with, each followed by its accented form.
struct Accent {
  char16_t accent;
  const char16_t* letters;
};
constexpr Accent kAccents[] = {
    {u'\'',
     u"a\u00e1e\u00e9i\u00edo\u00f3u\u00fay\u00fdc\u00e7A\u00c1E\u00c9I\u00cdO\u00d3U\u00daY\u00ddC\u00c7"},
    {u'"', u"a\u00e4e\u00ebi\u00efo\u00f6u\u00fcy\u00ffA\u00c4E\u00cbI\u00cfO\u00d6U\u00dc"},
    {u'`', u"a\u00e0e\u00e8i\u00eco\u00f2u\u00f9A\u00c0E\u00c8I\u00ccO\u00d2U\u00d9"},
    {u'~', u"a\u00e3o\u00f5n\u00f1A\u00c3O\u00d5N\u00d1"},
    {u'^', u"a\u00e2e\u00eai\u00eeo\u00f4u\u00fbA\u00c2E\u00caI\u00ceO\u00d4U\u00db"},
};

// The accent of the key with the modifiers of `keys` when it is a dead key of the active layout; 0
// otherwise.
char16_t dead_key_accent(UINT vk, const BYTE* keys) {
  if (active_layout.load() != KeyboardLayout::us_international) return 0;
  if ((keys[VK_CONTROL] & 0x80) || (keys[VK_MENU] & 0x80)) return 0;
  bool shift = (keys[VK_SHIFT] & 0x80) != 0;
  for (const DeadKey& d : kDeadKeys) {
    if (d.vk == vk && d.shifted == shift) return d.accent;
  }
  return 0;
}

// What a waiting accent and the next character give: one character, or 0 when they do not combine.
char16_t combined(char16_t accent, char16_t c) {
  if (c == u' ' || c == accent) return accent;
  for (const Accent& a : kAccents) {
    if (a.accent != accent) continue;
    for (const char16_t* p = a.letters; *p; p += 2) {
      if (*p == c) return p[1];
    }
  }
  return 0;
}

// The first entry of a key; the generic Shift, Ctrl and Alt are the left keys of their pairs.
const LayoutKey* key_by_vk(UINT vk) {
  if (vk > 0xFF) return nullptr;
  BYTE key = specific_key(static_cast<BYTE>(vk), 0, false);
  for (const LayoutKey& k : kKeys) {
    if (k.vk == key) return &k;
  }
  return nullptr;
}

// A scan code without its E0 prefix also names the navigation key on the keypad (0x47 is Home, as
// the keypad's 7 sends it with Num Lock off).
const LayoutKey* key_by_scan(UINT scan) {
  for (WORD wanted : {static_cast<WORD>(scan), static_cast<WORD>(scan | kExtended)}) {
    for (const LayoutKey& k : kKeys) {
      if (k.scan == wanted && !k.keypad_only) return &k;
    }
    if (scan & kExtended) break;
  }
  return nullptr;
}

// The character a key gives with the modifiers of `keys`; 0 for none.
char16_t character(const LayoutKey& k, const BYTE* keys) {
  bool shift = (keys[VK_SHIFT] & 0x80) != 0;
  bool control = (keys[VK_CONTROL] & 0x80) != 0;
  bool alt = (keys[VK_MENU] & 0x80) != 0;
  bool caps = (keys[VK_CAPITAL] & 0x01) != 0;
  if (control && alt) return 0;  // AltGr: the US layout has no characters there
  if (is_letter(k.vk)) {
    if (control) return static_cast<char16_t>(k.vk - 'A' + 1);
    return static_cast<char16_t>(shift != caps ? k.vk : k.vk - 'A' + 'a');
  }
  if (control) return k.control;
  return shift ? k.shifted : k.plain;
}

}  // namespace

UINT map_virtual_key(UINT code, UINT type) {
  switch (type) {
    case MAPVK_VK_TO_VSC:
    case MAPVK_VK_TO_VSC_EX: {
      const LayoutKey* k = key_by_vk(code);
      if (!k) return 0;
      return type == MAPVK_VK_TO_VSC ? (k->scan & 0xFF) : k->scan;
    }
    case MAPVK_VSC_TO_VK:
    case MAPVK_VSC_TO_VK_EX: {
      const LayoutKey* k = key_by_scan(code);
      if (!k) return 0;
      return type == MAPVK_VSC_TO_VK ? generic_key(k->vk) : k->vk;
    }
    case MAPVK_VK_TO_CHAR: {
      const LayoutKey* k = key_by_vk(code);
      if (!k) return 0;
      constexpr UINT kDeadKey = 0x80000000;
      const BYTE no_modifiers[256] = {};
      return is_letter(k->vk) ? k->vk : k->plain | (dead_key_accent(k->vk, no_modifiers) ? kDeadKey : 0);
    }
    default:
      return 0;
  }
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

UINT WINAPI MapVirtualKeyW(UINT uCode, UINT uMapType) {
  return map_virtual_key(uCode, uMapType);
}

int WINAPI ToUnicode(UINT wVirtKey, UINT wScanCode, const BYTE* lpKeyState, LPWSTR pwszBuff, int cchBuff,
                     UINT wFlags) {
  if (!lpKeyState || !pwszBuff || cchBuff <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  constexpr UINT kKeyUp = 0x8000;
  constexpr UINT kKeepKeyboardState = 0x4;
  const bool keep = (wFlags & kKeepKeyboardState) != 0;
  const LayoutKey* k = (wScanCode & kKeyUp) ? nullptr : key_by_vk(wVirtKey);
  if (!k) return 0;
  char16_t accent = dead_key_accent(k->vk, lpKeyState);
  char16_t c = accent ? accent : character(*k, lpKeyState);
  if (!c) return 0;  // a key without a character leaves a waiting accent waiting
  char16_t text[2] = {c, 0};
  int count = 1;
  if (pending_accent) {
    char16_t both = combined(pending_accent, c);
    text[0] = both ? both : pending_accent;
    text[1] = both ? 0 : c;
    count = both ? 1 : 2;
    if (!keep) pending_accent = 0;
  } else if (accent) {
    if (!keep) pending_accent = accent;
    count = -1;  // the accent is written, but no character is typed yet
  }
  int written = std::min(count < 0 ? 1 : count, cchBuff);
  std::copy(text, text + written, pwszBuff);
  if (written < cchBuff) pwszBuff[written] = 0;
  return count;
}

BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
  if (!lpMsg) return FALSE;
  UINT message = lpMsg->message;
  if (message == WM_KEYUP || message == WM_SYSKEYUP) return TRUE;
  if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN) return FALSE;
  const bool system = message == WM_SYSKEYDOWN;
  if (lpMsg->wParam == VK_PACKET) {
    // SendInput's KEYEVENTF_UNICODE: the character rides in the lParam.
    if (WPARAM c = HIWORD(lpMsg->lParam))
      PostMessageW(lpMsg->hwnd, system ? WM_SYSCHAR : WM_CHAR, c, lpMsg->lParam);
    return TRUE;
  }
  BYTE keys[256];
  GetKeyboardState(keys);
  char16_t buffer[2];
  int count = ToUnicode(static_cast<UINT>(lpMsg->wParam), HIWORD(lpMsg->lParam), keys, buffer, 2, 0);
  if (count < 0) PostMessageW(lpMsg->hwnd, system ? WM_SYSDEADCHAR : WM_DEADCHAR, buffer[0], lpMsg->lParam);
  for (int i = 0; i < count; ++i)
    PostMessageW(lpMsg->hwnd, system ? WM_SYSCHAR : WM_CHAR, buffer[i], lpMsg->lParam);
  return TRUE;
}

}  // extern "C"

namespace winsim {

void set_keyboard_layout(KeyboardLayout layout) {
  detail::active_layout.store(layout);
  detail::pending_accent = 0;
}

}  // namespace winsim
