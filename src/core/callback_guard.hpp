// Calls into Ruby from functions that Windows calls (window, hook, timer and thread procedures): no Ruby
// exception and no C++ exception may unwind through Windows, so every such call is guarded here and a
// Ruby exception is reported instead of propagated.
#pragma once

#include "core/bridge.hpp"

namespace orven {

// Prints the exception's message and the first line of its backtrace with $stdout.puts; returns nil.
// Usable directly as an rb_rescue2 handler.
VALUE report_callback_error(VALUE exception);

// The exception of the Ruby call that `protect` just abandoned, taken off the interpreter.
VALUE take_pending_exception();

// Runs `body` so that nothing escapes: a Ruby exception goes to `on_error` (report_callback_error by
// default), a C++ exception is dropped. Returns whether `body` completed. Like `guarded`, it keeps the
// thread's handler chain true to this stack while the body runs, and calls `on_error` (Ruby code) only
// after the catch block has ended.
template <typename F, typename OnError>
bool rescue_callback(F&& body, OnError&& on_error) noexcept {
  detail::ChainFront front;
  detail::link_front(front);
  bool ruby_error = false;
  try {
    body();
    detail::unlink_front(front);
    return true;
  } catch (const RubyJump&) {
    ruby_error = true;
  } catch (...) {
  }
  VALUE exception = ruby_error ? take_pending_exception() : Qnil;
  if (!NIL_P(exception)) {
    try {
      on_error(exception);
    } catch (...) {
      take_pending_exception();
    }
  }
  detail::unlink_front(front);
  return false;
}

template <typename F>
bool rescue_callback(F&& body) noexcept {
  return rescue_callback(std::forward<F>(body), [](VALUE exception) { report_callback_error(exception); });
}

}  // namespace orven
