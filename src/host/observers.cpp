#include "host/observers.hpp"

#include <algorithm>

#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "host/callback_names.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"

namespace orven::host {

namespace {

// The most arguments a callback takes (swo_on_page_selected and swp_on_page_selected take four).
constexpr int kMaxArguments = 8;

// Whether `observer` has a public method `callback`, as its respond_to? says. Runs inside protect.
bool responds(VALUE observer, ID callback) {
  return rb_respond_to(observer, callback) != 0;
}

// Whether `observer` is still in the live list (by identity: remove_observer takes out every equal one).
bool is_registered(VALUE observer) {
  VALUE list = sketchup_state.observers;
  for (long i = 0; i < RARRAY_LEN(list); ++i) {
    if (rb_ary_entry(list, i) == observer) return true;
  }
  return false;
}

// An exception of `observer`'s `failed` callback: handed to its swo_error, or printed when there is none
// or swo_error itself failed; an exception of swo_error's is printed too.
void deliver_error(VALUE observer, ID failed, VALUE exception) noexcept {
  bool handled = false;
  if (failed != callbacks.swo_error) {
    rescue_callback([&]() {
      protect([&]() {
        handled = responds(observer, callbacks.swo_error);
        if (handled) rb_funcallv(observer, callbacks.swo_error, 1, &exception);
      });
    });
  }
  if (!handled) report_callback_error(exception);
}

// Calls `callback` on one observer if it responds, with fresh copies of the String arguments. True when
// it returned exactly the Integer 1.
bool call_observer(VALUE observer, ID callback, int argc, const VALUE* argv) noexcept {
  VALUE result = Qnil;
  rescue_callback(
      [&]() {
        result = protect([&]() -> VALUE {
          if (!responds(observer, callback)) return Qnil;
          VALUE own[kMaxArguments];
          for (int i = 0; i < argc; ++i)
            own[i] = RB_TYPE_P(argv[i], T_STRING) ? rb_str_dup(argv[i]) : argv[i];
          return rb_funcallv(observer, callback, argc, own);
        });
      },
      [&](VALUE exception) { deliver_error(observer, callback, exception); });
  return result == INT2FIX(1);
}

std::uint32_t live_count() {
  return std::min(sketchup_state.observer_count,
                  static_cast<std::uint32_t>(RARRAY_LEN(sketchup_state.observers)));
}

}  // namespace

void create_observer_list() {
  rb_gc_register_address(&sketchup_state.observers);
  sketchup_state.observers = protect([]() { return rb_ary_new(); });
  sketchup_state.observer_count = 0;
}

void clear_observer_list() {
  protect([]() { return rb_ary_clear(sketchup_state.observers); });
  sketchup_state.observer_count = 0;
}

bool notify_observers(ID callback, int argc, const VALUE* argv, bool consumable) noexcept {
  if (argc > kMaxArguments) return true;
  // Nobody listening costs one respond_to? per observer and nothing else. A respond_to? that raises is
  // reported by that observer's own call below.
  bool wanted = true;
  rescue_callback(
      [&]() {
        wanted = protect([&]() {
          for (std::uint32_t i = 0; i < live_count(); ++i) {
            if (responds(rb_ary_entry(sketchup_state.observers, i), callback)) return true;
          }
          return false;
        });
      },
      [](VALUE) {});
  if (!wanted) return true;

  VALUE buffer[kMaxArguments];
  VALUE snapshot = Qnil;
  std::uint32_t count = 0;
  bool prepared = rescue_callback([&]() {
    protect([&]() {
      for (int i = 0; i < argc; ++i)
        buffer[i] = RB_TYPE_P(argv[i], T_STRING) ? rb_str_dup(argv[i]) : argv[i];
      count = live_count();
      snapshot = rb_ary_dup(sketchup_state.observers);
    });
  });
  if (!prepared) return true;

  bool go_on = true;
  for (std::uint32_t i = 0; i < count; ++i) {
    VALUE observer = rb_ary_entry(snapshot, i);
    if (!is_registered(observer)) continue;
    if (call_observer(observer, callback, argc, buffer) && consumable) go_on = false;
  }
  rb_ary_clear(snapshot);
  RB_GC_GUARD(snapshot);
  return go_on;
}

namespace methods {

VALUE add_observer(VALUE, VALUE observer) {
  VALUE list = sketchup_state.observers;
  if (protect([&]() { return rb_ary_includes(list, observer); }) == Qtrue) return Qfalse;
  if (!RB_TYPE_P(observer, T_CLASS) && !RB_TYPE_P(observer, T_MODULE) && !RB_TYPE_P(observer, T_OBJECT)) {
    raise_type_error("Expected a class, a module, or a class instance!");
  }
  protect([&]() { return rb_ary_push(list, observer); });
  sketchup_state.observer_count = static_cast<std::uint32_t>(RARRAY_LEN(list));
  reevaluate_observer_interests();
  call_observer(observer, callbacks.swo_activate, 0, nullptr);
  return Qtrue;
}

VALUE remove_observer(VALUE, VALUE observer) {
  VALUE list = sketchup_state.observers;
  if (NIL_P(protect([&]() { return rb_ary_delete(list, observer); }))) return Qfalse;
  sketchup_state.observer_count = static_cast<std::uint32_t>(RARRAY_LEN(list));
  reevaluate_observer_interests();
  call_observer(observer, callbacks.swo_deactivate, 0, nullptr);
  return Qtrue;
}

}  // namespace methods

}  // namespace orven::host
