/*
 * Both functions keep a Ruby exception from escaping a callback. report_callback_error prints the
 * exception through $stdout and swallows any error raised while printing. take_pending_exception
 * takes the interpreter's pending error info off and returns it only when it is an Exception.
 */
#include "core/callback_guard.hpp"

namespace orven {

namespace {

VALUE print_exception(VALUE exception) {
  static const ID id_message = rb_intern("message");
  static const ID id_backtrace = rb_intern("backtrace");
  static const ID id_puts = rb_intern("puts");
  VALUE message = rb_funcallv(exception, id_message, 0, nullptr);
  rb_funcallv(rb_stdout, id_puts, 1, &message);
  VALUE backtrace = rb_funcallv(exception, id_backtrace, 0, nullptr);
  if (RB_TYPE_P(backtrace, T_ARRAY)) {
    VALUE first = rb_ary_entry(backtrace, 0);
    rb_funcallv(rb_stdout, id_puts, 1, &first);
  }
  return Qnil;
}

}  // namespace

VALUE report_callback_error(VALUE exception) {
  int state = 0;
  detail::protect_call(print_exception, exception, &state);
  // An error raised while printing is dropped by clearing errinfo, so this handler returns nil and
  // raises nothing.
  if (state != 0) rb_set_errinfo(Qnil);
  return Qnil;
}

VALUE take_pending_exception() {
  VALUE exception = rb_errinfo();
  rb_set_errinfo(Qnil);
  // Anything in errinfo that is not an Exception, nil included, comes back as nil, so
  // rescue_callback skips on_error for it.
  return RTEST(rb_obj_is_kind_of(exception, rb_eException)) ? exception : Qnil;
}

}  // namespace orven
