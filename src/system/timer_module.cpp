#include "system/timer_module.hpp"

#include <cstdint>
#include <map>

#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "core/kept_objects.hpp"

namespace orven::system {

namespace {

// A running ORVEN::Timer. Its serial number tells it from a later timer that Windows gave the same id.
struct TimerRecord {
  VALUE procedure;  // pinned: kept in `procedures` while the record exists
  bool repeat;
  std::uint32_t count;
  std::uint32_t time;
  std::uint64_t serial;
};

// The running timers by Windows timer id: a static object, constructed empty when the library is mapped.
std::map<UINT_PTR, TimerRecord> timer_table;

// The running timers' procedures: each record's procedure is kept here, and so pinned, while the
// record exists.
KeptObjects procedures;
ID id_call;
// Numbers the records, so that a one-shot timer's clean-up never takes a later timer's record.
std::uint64_t last_serial = 0;

// Called by Windows from the message loop: nothing may unwind out of it.
void CALLBACK run_timer(HWND hwnd, UINT, UINT_PTR id, DWORD time) noexcept {
  auto entry = timer_table.find(id);
  if (entry == timer_table.end()) {
    KillTimer(hwnd, id);  // stopped, but a firing was already on its way
    return;
  }
  TimerRecord& record = entry->second;
  ++record.count;
  record.time = time;
  const bool repeat = record.repeat;
  const std::uint32_t count = record.count;
  const std::uint64_t serial = record.serial;
  const VALUE procedure = record.procedure;
  if (!repeat) KillTimer(hwnd, id);  // before the block runs, so that it cannot fire again

  // The block may stop or start timers, its own included: the record is not touched again but through a
  // new lookup.
  rescue_callback([&]() {
    protect([&]() {
      const VALUE arguments[2] = {UINT2NUM(count), UINT2NUM(time)};
      return rb_funcallv(procedure, id_call, 2, arguments);
    });
  });
  if (repeat) return;
  auto again = timer_table.find(id);
  if (again == timer_table.end() || again->second.serial != serial) return;  // the block stopped it
  timer_table.erase(again);
  rescue_callback([&]() { procedures.release(procedure); });
}

// ORVEN::Timer.start(elapse, repeat) { |count, time| ... }: the timer's id, or nil when Windows refuses it.
VALUE start(VALUE, VALUE elapse, VALUE repeat) {
  const UINT period = to_u32(elapse);
  const bool repeats = RTEST(repeat);
  if (!rb_block_given_p()) {
    raise_argument_error("Expected a block, a timer procedure, in addition to all the parameters!");
  }
  // Kept from before Windows can call the timer.
  const VALUE procedure = protect([]() { return rb_block_proc(); });
  procedures.keep(procedure);
  const UINT_PTR id = SetTimer(nullptr, 0, period, run_timer);
  if (id == 0) {
    procedures.release(procedure);
    return Qnil;
  }
  TimerRecord record{procedure, repeats, 0, 0, ++last_serial};
  auto [entry, inserted] = timer_table.try_emplace(id, record);
  if (!inserted) {
    // Windows gave out again the id of a one-shot timer whose block is still running (its Windows timer
    // is gone): that record is finished with, and its procedure is held by the running call.
    const VALUE finished = entry->second.procedure;
    entry->second = record;
    procedures.release(finished);
  }
  return from_u64(id);
}

// ORVEN::Timer.stop(id): true when the timer was running.
VALUE stop(VALUE, VALUE id) {
  auto entry = timer_table.find(static_cast<UINT_PTR>(to_u64(id)));
  if (entry == timer_table.end()) return Qfalse;
  KillTimer(nullptr, entry->first);
  const VALUE procedure = entry->second.procedure;
  timer_table.erase(entry);
  procedures.release(procedure);
  return Qtrue;
}

}  // namespace

void create_timer_procedures() {
  procedures.create();
}

void init_timer(VALUE root) {
  id_call = rb_intern("call");
  VALUE m = protect([&]() { return rb_define_module_under(root, "Timer"); });
  define_module_function<start>(m, "start");
  define_module_function<stop>(m, "stop");
}

}  // namespace orven::system
