// ORVEN::Window's sending, posting and peeking of window messages.
#include "core/bridge.hpp"
#include "core/released_calls.hpp"
#include "system/window_module.hpp"
#include "system/window_values.hpp"

namespace orven::system::window {

namespace {

struct Message {
  HWND hwnd;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};

// The message number, then wParam and lParam as unsigned 64-bit values (negative Integers wrap).
Message to_message(VALUE h, VALUE message, VALUE wparam, VALUE lparam) {
  Message m;
  m.hwnd = to_window(h);
  m.message = to_u32(message);
  m.wparam = static_cast<WPARAM>(to_u64(wparam));
  m.lparam = static_cast<LPARAM>(to_u64(lparam));
  return m;
}

BOOL peek(VALUE h, VALUE min, VALUE max, VALUE remove, MSG& msg) {
  HWND hwnd = to_window(h);
  UINT first = to_u32(min);
  UINT last = to_u32(max);
  UINT flags = to_u32(remove);
  return PeekMessageW(&msg, hwnd, first, last, flags);
}

}  // namespace

// Synchronous: the caller asked for the window's answer, so it waits for it as long as it takes (without the
// interpreter's lock when the window belongs to another thread).
VALUE send_message(VALUE, VALUE h, VALUE message, VALUE wparam, VALUE lparam) {
  Message m = to_message(h, message, wparam, lparam);
  return from_i64(
      call_for_window(m.hwnd, [m]() { return SendMessageW(m.hwnd, m.message, m.wparam, m.lparam); }));
}

VALUE post_message(VALUE, VALUE h, VALUE message, VALUE wparam, VALUE lparam) {
  Message m = to_message(h, message, wparam, lparam);
  return from_bool(PostMessageW(m.hwnd, m.message, m.wparam, m.lparam) == TRUE);
}

// nil when nothing is there; otherwise [window or nil, message, wParam, lParam, time, [x, y]].
VALUE peek_message(VALUE, VALUE h, VALUE min, VALUE max, VALUE remove) {
  MSG msg{};
  if (peek(h, min, max, remove, msg) == 0) return Qnil;
  VALUE window = from_handle_or_nil(msg.hwnd);
  VALUE point = point_array(msg.pt.x, msg.pt.y);
  return protect([&]() {
    return rb_ary_new_from_args(6, window, UINT2NUM(msg.message), ULL2NUM(msg.wParam), LL2NUM(msg.lParam),
                                UINT2NUM(msg.time), point);
  });
}

// The message found is dropped (or left in the queue, as `remove` says).
VALUE peek_message2(VALUE, VALUE h, VALUE min, VALUE max, VALUE remove) {
  MSG msg{};
  return from_bool(peek(h, min, max, remove, msg) != 0);
}

}  // namespace orven::system::window
