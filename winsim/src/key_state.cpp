// Key state (win32-semantics 7.1): per thread as of the last key message it read (GetKeyState,
// GetKeyboardState) and system-wide as input arrives (GetAsyncKeyState), and the key-state part of
// the control API.
#include <winsim/control.h>

#include "state.hpp"

namespace winsim::detail {
namespace {

constexpr BYTE kDown = 0x80;
constexpr BYTE kToggled = 0x01;
constexpr BYTE kPressedSinceAsked = 0x40;

void set_key(KeyState& keys, BYTE key, bool down) {
  BYTE& k = keys[key];
  if (down && !(k & kDown)) k ^= kToggled;
  k = down ? (k | kDown) : (k & ~kDown);
}

// The left and right keys of a generic Shift, Ctrl or Alt; {0, 0} for other keys.
struct Pair {
  BYTE left;
  BYTE right;
};
Pair pair_of(BYTE generic) {
  switch (generic) {
    case VK_SHIFT:
      return {VK_LSHIFT, VK_RSHIFT};
    case VK_CONTROL:
      return {VK_LCONTROL, VK_RCONTROL};
    case VK_MENU:
      return {VK_LMENU, VK_RMENU};
    default:
      return {0, 0};
  }
}

// The generic entry of a pair is down while either of its keys is.
void sync_generic(KeyState& keys, BYTE key) {
  BYTE generic = generic_key(key);
  if (generic == key) return;
  Pair pair = pair_of(generic);
  set_key(keys, generic, ((keys[pair.left] | keys[pair.right]) & kDown) != 0);
}

}  // namespace

BYTE generic_key(BYTE key) {
  switch (key) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
      return VK_MENU;
    default:
      return key;
  }
}

BYTE specific_key(BYTE key, WORD scan, bool extended) {
  constexpr WORD kRightShiftScan = 0x36;
  switch (key) {
    case VK_SHIFT:
      return (scan & 0xFF) == kRightShiftScan ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL:
      return extended ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU:
      return extended ? VK_RMENU : VK_LMENU;
    default:
      return key;
  }
}

void apply_key_transition(KeyState& keys, BYTE key, bool down) {
  set_key(keys, key, down);
  sync_generic(keys, key);
}

void apply_async_key_transition(State& s, BYTE key, bool down) {
  apply_key_transition(s.async_key_state, key, down);
  if (down) s.async_key_state[key] |= kPressedSinceAsked;
}

}  // namespace winsim::detail

using namespace winsim::detail;

namespace winsim {

void set_key_state(BYTE vk, bool down, bool toggled) {
  State& s = state();
  Lock lock(s.mutex);
  for (KeyState* keys : {&current_queue(s).key_state, &s.async_key_state}) {
    (*keys)[vk] = static_cast<BYTE>((down ? kDown : 0) | (toggled ? kToggled : 0));
    sync_generic(*keys, vk);
  }
}

}  // namespace winsim

extern "C" {

SHORT WINAPI GetKeyState(int nVirtKey) {
  // Windows leaves codes outside 0..255 undocumented. Wine, the Win32 we can check against, reads a
  // non-negative code by its low byte and a negative one as a key that is up; so does the simulation.
  if (nVirtKey < 0) return 0;
  State& s = state();
  Lock lock(s.mutex);
  // As Windows does: the byte sign-extended, so a key that is down reads negative.
  return static_cast<SHORT>(
      static_cast<signed char>(current_queue(s).key_state[nVirtKey & 0xFF] & (kDown | kToggled)));
}

BOOL WINAPI GetKeyboardState(PBYTE lpKeyState) {
  if (!lpKeyState) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  State& s = state();
  Lock lock(s.mutex);
  const KeyState& keys = current_queue(s).key_state;
  for (std::size_t i = 0; i < keys.size(); ++i)
    lpKeyState[i] = keys[i] & (kDown | kToggled);
  return TRUE;
}

SHORT WINAPI GetAsyncKeyState(int vKey) {
  // Unlike GetKeyState, a code outside 0..255 reads as a key that is up (as Wine does).
  if (vKey < 0 || vKey > 0xFF) return 0;
  State& s = state();
  Lock lock(s.mutex);
  BYTE& k = s.async_key_state[static_cast<std::size_t>(vKey)];
  SHORT result = static_cast<SHORT>(((k & kDown) ? 0x8000 : 0) | ((k & kPressedSinceAsked) ? 1 : 0));
  k &= ~kPressedSinceAsked;
  return result;
}
}
