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

// The element `i` of `list`, read directly (it cannot raise); nil past its end.
VALUE element(VALUE list, long i) {
  return i < RARRAY_LEN(list) ? RARRAY_AREF(list, i) : Qnil;
}

// Whether `observer` is still in the live list (by identity: remove_observer takes out every equal one).
bool is_registered(VALUE observer) {
  VALUE list = sketchup_state.observers;
  for (long i = 0; i < RARRAY_LEN(list); ++i) {
    if (RARRAY_AREF(list, i) == observer) return true;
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

// Calls `callback` (swo_activate or swo_deactivate) on one observer if it responds, with the same
// protection as an event.
void call_observer(VALUE observer, ID callback) noexcept {
  rescue_callback(
      [&]() {
        protect([&]() {
          return responds(observer, callback) ? rb_funcallv(observer, callback, 0, nullptr) : Qnil;
        });
      },
      [&](VALUE exception) { deliver_error(observer, callback, exception); });
}

std::uint32_t live_count() {
  return std::min(sketchup_state.observer_count,
                  static_cast<std::uint32_t>(RARRAY_LEN(sketchup_state.observers)));
}

// The live list is never changed in place: adding or removing puts a new Array in its place, so a pass
// keeps the Array it started with as its snapshot without copying it.
void replace_observer_list(VALUE list) {
  sketchup_state.observers = list;
  sketchup_state.observer_count = static_cast<std::uint32_t>(RARRAY_LEN(list));
}

// One pass of notify_observers, run inside protect: is anybody listening (one respond_to? per observer
// and nothing else when nobody is), the pass's own copy of the arguments, then the calls over the
// snapshot. An exception leaves `stage` and `next` where the pass goes on from. The snapshot is the list
// as the pass found it: the live list is replaced, never changed, when observers come and go.
struct Pass {
  enum class Stage { scan, copy, call, done };
  Pass(ID callback, int argc, const VALUE* argv, VALUE snapshot, std::uint32_t count)
      : callback(callback), argc(argc), argv(argv), snapshot(snapshot), count(count) {}
  ID callback;
  int argc;
  const VALUE* argv;
  VALUE snapshot;
  std::uint32_t count;
  Stage stage = Stage::scan;
  std::uint32_t next = 0;
  VALUE current = Qnil;
  bool consumed = false;
  bool strings = false;  // whether an argument is a String: each observer then gets copies of its own
  VALUE arguments[kMaxArguments];  // the first `argc` are the pass's own values, set by the copy stage

  // `from` into `to`, each String as a copy of its own.
  void copy_arguments(const VALUE* from, VALUE* to) const {
    for (int i = 0; i < argc; ++i)
      to[i] = RB_TYPE_P(from[i], T_STRING) ? rb_str_dup(from[i]) : from[i];
  }

  void copy() {
    for (int i = 0; i < argc; ++i) {
      arguments[i] = argv[i];
      if (RB_TYPE_P(argv[i], T_STRING)) strings = true;
    }
    if (strings) copy_arguments(argv, arguments);
  }

  void run() {
    bool asked = false;  // whether observer `next` has just said that it responds
    if (stage == Stage::scan) {
      while (next < count && !responds(element(snapshot, next), callback))
        ++next;
      stage = next < count ? Stage::copy : Stage::done;
      asked = true;
    }
    if (stage == Stage::copy) {
      copy();
      stage = Stage::call;
    }
    if (stage != Stage::call) return;
    // The observers before the first listener found said no, and no Ruby code has run since: the calls
    // start at that listener without asking it again.
    VALUE own[kMaxArguments];
    const VALUE* given = strings ? own : arguments;
    while (next < count) {
      current = element(snapshot, next++);
      if (!asked && (!is_registered(current) || !responds(current, callback))) continue;
      asked = false;
      if (strings) copy_arguments(arguments, own);
      if (rb_funcallv(current, callback, argc, given) == INT2FIX(1)) consumed = true;
    }
    stage = Stage::done;
  }

  // Where the pass goes on after `exception`: a respond_to? that raised while looking for a listener is
  // left to that observer's own call; an argument that could not be copied ends the pass, reported; an
  // observer's exception goes to its error path.
  void failed(VALUE exception) {
    switch (stage) {
      case Stage::scan:
        stage = Stage::copy;
        break;
      case Stage::copy:
        stage = Stage::done;
        report_callback_error(exception);
        break;
      default:
        deliver_error(current, callback, exception);
        break;
    }
  }
};

}  // namespace

void create_observer_list() {
  rb_gc_register_address(&sketchup_state.observers);
  replace_observer_list(protect([]() { return rb_ary_new(); }));
}

void clear_observer_list() {
  VALUE empty = Qnil;
  // Without memory for an empty Array the old list stays: it is the library's own, never frozen.
  if (!rescue_callback([&]() { empty = protect([]() { return rb_ary_new(); }); }, [](VALUE) {})) {
    rb_ary_clear(sketchup_state.observers);
    empty = sketchup_state.observers;
  }
  replace_observer_list(empty);
}

bool notify_observers(ID callback, int argc, const VALUE* argv, bool consumable) noexcept {
  if (argc > kMaxArguments) return true;
  Pass pass(callback, argc, argv, sketchup_state.observers, live_count());
  while (pass.stage != Pass::Stage::done) {
    rescue_callback([&]() { protect([&]() { pass.run(); }); },
                    [&](VALUE exception) { pass.failed(exception); });
  }
  RB_GC_GUARD(pass.snapshot);
  return !(consumable && pass.consumed);
}

namespace methods {

VALUE add_observer(VALUE, VALUE observer) {
  VALUE list = sketchup_state.observers;
  if (protect([&]() { return rb_ary_includes(list, observer); }) == Qtrue) return Qfalse;
  if (!RB_TYPE_P(observer, T_CLASS) && !RB_TYPE_P(observer, T_MODULE) && !RB_TYPE_P(observer, T_OBJECT)) {
    raise_type_error("Expected a class, a module, or a class instance!");
  }
  replace_observer_list(protect([&]() { return rb_ary_push(rb_ary_dup(list), observer); }));
  reevaluate_observer_interests();
  call_observer(observer, callbacks.swo_activate);
  return Qtrue;
}

VALUE remove_observer(VALUE, VALUE observer) {
  VALUE list = protect([&]() { return rb_ary_dup(sketchup_state.observers); });
  if (NIL_P(protect([&]() { return rb_ary_delete(list, observer); }))) return Qfalse;
  replace_observer_list(list);
  reevaluate_observer_interests();
  call_observer(observer, callbacks.swo_deactivate);
  return Qtrue;
}

}  // namespace methods

}  // namespace orven::host
