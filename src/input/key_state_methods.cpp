// The key-state methods of ORVEN::Keyboard. They read the calling thread's key state, which Windows
// brings up to date as the thread reads its input messages: bit 15 set means down, bit 0 toggled.
#include <initializer_list>
#include <string>

#include "core/bridge.hpp"
#include "input/key_argument.hpp"
#include "input/keyboard_module.hpp"

namespace orven::input::methods {

namespace {

constexpr int kKeyCount = 256;

bool is_down(SHORT state) {
  return (static_cast<unsigned short>(state) & 0x8000u) != 0;
}

bool key_is_down(VALUE key) {
  return is_down(GetKeyState(to_key_code(key)));
}

// True when every key is in the wanted state; the keys are converted and tested in order, and the first
// one in the other state ends the test (the ones after it are never converted).
bool all_keys(int argc, const VALUE* argv, bool down) {
  for (int i = 0; i < argc; ++i) {
    if (key_is_down(argv[i]) != down) return false;
  }
  return true;
}

}  // namespace

VALUE get_key_state(VALUE, VALUE key) {
  return INT2FIX(key_is_down(key) ? 1 : 0);
}

VALUE get_keyboard_state(VALUE) {
  BYTE keys[kKeyCount] = {};
  GetKeyboardState(keys);
  VALUE states[kKeyCount];
  for (int i = 0; i < kKeyCount; ++i)
    states[i] = INT2FIX((keys[i] & 0x80) ? 1 : 0);
  return protect([&]() { return rb_ary_new_from_values(kKeyCount, states); });
}

VALUE key_toggled_p(VALUE, VALUE key) {
  return from_bool((GetKeyState(to_key_code(key)) & 1) != 0);
}

VALUE key_down_p(VALUE, VALUE key) {
  return from_bool(key_is_down(key));
}

VALUE key_up_p(VALUE, VALUE key) {
  return from_bool(!key_is_down(key));
}

VALUE keys_down_p(int argc, const VALUE* argv, VALUE) {
  return from_bool(all_keys(argc, argv, true));
}

VALUE keys_up_p(int argc, const VALUE* argv, VALUE) {
  return from_bool(all_keys(argc, argv, false));
}

namespace {

template <int VirtualKey>
VALUE fixed_key_down_p(VALUE) {
  return from_bool(is_down(GetKeyState(VirtualKey)));
}

template <int VirtualKey>
VALUE fixed_key_up_p(VALUE) {
  return from_bool(!is_down(GetKeyState(VirtualKey)));
}

// `<name>_down?` and `<name>_up?` for each name of the key: the names of one key share one pair of
// functions.
template <int VirtualKey>
void define_fixed_key(VALUE module, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    define_module_function<fixed_key_down_p<VirtualKey>>(module, (std::string(name) + "_down?").c_str());
    define_module_function<fixed_key_up_p<VirtualKey>>(module, (std::string(name) + "_up?").c_str());
  }
}

}  // namespace

void define_fixed_key_predicates(VALUE module) {
  define_fixed_key<VK_MENU>(module, {"alt", "menu"});
  define_fixed_key<VK_CONTROL>(module, {"control", "ctrl"});
  define_fixed_key<VK_SHIFT>(module, {"shift"});
  define_fixed_key<VK_LBUTTON>(module, {"lbutton"});
  define_fixed_key<VK_RBUTTON>(module, {"rbutton"});
  define_fixed_key<VK_MBUTTON>(module, {"mbutton"});
  define_fixed_key<VK_XBUTTON1>(module, {"xbutton1"});
  define_fixed_key<VK_XBUTTON2>(module, {"xbutton2"});
  define_fixed_key<VK_LSHIFT>(module, {"lshift"});
  define_fixed_key<VK_RSHIFT>(module, {"rshift"});
  define_fixed_key<VK_LCONTROL>(module, {"lcontrol", "lctrl"});
  define_fixed_key<VK_RCONTROL>(module, {"rcontrol", "rctrl"});
  define_fixed_key<VK_LMENU>(module, {"lalt", "lmenu"});
  define_fixed_key<VK_RMENU>(module, {"ralt", "rmenu"});
}

}  // namespace orven::input::methods
