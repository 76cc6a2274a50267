#include "host/post_events.hpp"

#include <map>

#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "host/observers.hpp"

namespace orven::host {

namespace {

constexpr UINT kPostDelayMs = 10;

// Timer id => the callback of the event waiting on that timer: a static object, constructed empty when
// the library is mapped. Native memory, so it holds no Ruby object: the arguments wait in the Hash below.
std::map<UINT_PTR, ID> pending_posts;

// Timer id => Array of the waiting event's arguments: found again through the Hash, whose address is
// registered with the collector (which pins the Hash), and the arguments' only home, so that the collector
// keeps them (and may move them) until their event is delivered.
VALUE waiting_arguments = Qnil;

VALUE timer_key(UINT_PTR id) {
  return ULL2NUM(static_cast<unsigned long long>(id));
}

void CALLBACK post_timer_procedure(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  auto found = pending_posts.find(id);
  if (found == pending_posts.end()) return;
  ID callback = found->second;
  pending_posts.erase(found);
  VALUE arguments = Qnil;
  rescue_callback(
      [&]() { arguments = protect([&]() { return rb_hash_delete(waiting_arguments, timer_key(id)); }); });
  if (!RB_TYPE_P(arguments, T_ARRAY)) return;
  notify_observers(callback, static_cast<int>(RARRAY_LEN(arguments)), RARRAY_CONST_PTR(arguments), false);
  RB_GC_GUARD(arguments);
}

}  // namespace

void post_later(ID callback, int argc, const VALUE* argv) noexcept {
  UINT_PTR id = SetTimer(nullptr, 0, kPostDelayMs, &post_timer_procedure);
  if (id == 0) return;
  bool held = rescue_callback([&]() {
    protect([&]() {
      if (NIL_P(waiting_arguments)) {
        rb_gc_register_address(&waiting_arguments);
        waiting_arguments = rb_hash_new();
      }
      return rb_hash_aset(waiting_arguments, timer_key(id), rb_ary_new_from_values(argc, argv));
    });
  });
  try {
    if (held) {
      pending_posts[id] = callback;
      return;
    }
  } catch (...) {
    rescue_callback([&]() { protect([&]() { return rb_hash_delete(waiting_arguments, timer_key(id)); }); });
  }
  KillTimer(nullptr, id);
}

void notify_and_post(ID pre, ID post, int argc, const VALUE* argv) noexcept {
  notify_observers(pre, argc, argv, false);
  post_later(post, argc, argv);
}

}  // namespace orven::host
