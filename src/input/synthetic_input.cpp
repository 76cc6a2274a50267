// The synthetic-input methods of ORVEN::Keyboard: each fills one INPUT record and hands it to
// SendInput, with no range or flag checks; the result is the number of events Windows inserted (0 when
// it blocked or refused the input). Arguments are converted in order; signed fields (dx, dy) through
// the signed conversion, the others through the unsigned one, then cut to the field's width.
#include "core/bridge.hpp"
#include "core/released_calls.hpp"
#include "host/host_windows.hpp"
#include "input/keyboard_module.hpp"

namespace orven::input::methods {

namespace {

WORD low_word(VALUE value) {
  return static_cast<WORD>(to_u32(value));
}

// SendInput waits for the low-level keyboard hooks, and the library's own runs on the host's
// user-interface thread: from another thread, without the interpreter's lock.
VALUE send(const INPUT& input) {
  return from_u32(call_for_window(host::host_windows.main, [input = INPUT(input)]() mutable {
    return SendInput(1, &input, static_cast<int>(sizeof input));
  }));
}

}  // namespace

VALUE send_mouse_input(VALUE, VALUE dx, VALUE dy, VALUE mouse_data, VALUE flags, VALUE time) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = to_i32(dx);
  input.mi.dy = to_i32(dy);
  input.mi.mouseData = to_u32(mouse_data);
  input.mi.dwFlags = to_u32(flags);
  input.mi.time = to_u32(time);
  return send(input);
}

VALUE send_keyboard_input(VALUE, VALUE vk, VALUE scan, VALUE flags, VALUE time) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = low_word(vk);
  input.ki.wScan = low_word(scan);
  input.ki.dwFlags = to_u32(flags);
  input.ki.time = to_u32(time);
  return send(input);
}

VALUE send_hardware_input(VALUE, VALUE message, VALUE wparam_low, VALUE wparam_high) {
  INPUT input{};
  input.type = INPUT_HARDWARE;
  input.hi.uMsg = to_u32(message);
  input.hi.wParamL = low_word(wparam_low);
  input.hi.wParamH = low_word(wparam_high);
  return send(input);
}

}  // namespace orven::input::methods
