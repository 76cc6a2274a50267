// Timers (win32-semantics 6.2, 6.3, 6.4). Time passes through GetMessageW waiting for a timer, so
// the same tables run on the simulation's virtual clock and on a real one.
#include "portable/recorder.hpp"

namespace {

void CALLBACK timer_proc(HWND hwnd, UINT message, UINT_PTR id, DWORD) {
  Recorder::get().record("timer_proc", message, false, id, reinterpret_cast<LPARAM>(hwnd));
}

void CALLBACK other_timer_proc(HWND hwnd, UINT message, UINT_PTR id, DWORD) {
  Recorder::get().record("other_timer_proc", message, false, id, reinterpret_cast<LPARAM>(hwnd));
}

// lParam identifies the TIMERPROC: the documented pointer on Windows and the simulation, a
// procedure handle under Wine; 0 without one.
bool is_timer(const MSG& msg, HWND hwnd, UINT_PTR id, TIMERPROC proc) {
  return msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == id &&
         (msg.lParam != 0) == (proc != nullptr);
}

}  // namespace

Mismatches check_thread_timer() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  UINT_PTR id = SetTimer(nullptr, 0, 10, timer_proc);
  expect(out, id != 0, "SetTimer(NULL, 0, ...) returns an id");
  MSG msg = r.wait_for(WM_TIMER);
  expect(out, is_timer(msg, nullptr, id, timer_proc),
         "WM_TIMER of a thread timer carries NULL, the id, the proc");
  r.dispatch(msg);
  append(out, r.compare("thread timer dispatched", {{"timer_proc", WM_TIMER, wparam | lparam, id, 0}}));

  expect(out, SetTimer(nullptr, id, 10, other_timer_proc) == id, "re-arming a thread timer keeps its id");
  msg = r.wait_for(WM_TIMER);
  expect(out, is_timer(msg, nullptr, id, other_timer_proc), "the re-armed timer has the new procedure");
  r.dispatch(msg);
  append(out, r.compare("re-armed thread timer", {{"other_timer_proc", WM_TIMER, wparam | lparam, id, 0}}));

  UINT_PTR fresh = SetTimer(nullptr, id + 1000, 10, timer_proc);
  expect(out, fresh != 0 && fresh != id, "SetTimer(NULL) with an unknown id makes a new timer");
  expect(out, KillTimer(nullptr, fresh) && KillTimer(nullptr, id), "KillTimer of thread timers");
  SetLastError(0);
  expect(out, !KillTimer(nullptr, id), "KillTimer of a killed timer fails");

  UINT_PTR zero = SetTimer(nullptr, 0, 0, timer_proc);
  expect(out, zero != 0, "SetTimer(NULL, 0, 0, ...) takes a zero period (raised to the minimum)");
  msg = r.wait_for(WM_TIMER);
  expect(out, is_timer(msg, nullptr, zero, timer_proc), "the timer of a zero period fires");
  expect(out, KillTimer(nullptr, zero), "KillTimer of the zero-period timer");
  return out;
}

Mismatches check_window_timers() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND main = r.create("main", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  r.clear();
  expect(out, SetTimer(main, 5, 10, nullptr) != 0, "SetTimer on a window returns non-zero");
  MSG msg = r.wait_for(WM_TIMER);
  expect(out, is_timer(msg, main, 5, nullptr), "WM_TIMER of a window timer");
  r.dispatch(msg);
  append(out, r.compare("window timer dispatched", {{"main", WM_TIMER, posted | wparam | lparam, 5, 0}}));
  KillTimer(main, 5);

  SetTimer(main, 6, 10, timer_proc);
  msg = r.wait_for(WM_TIMER);
  expect(out, is_timer(msg, main, 6, timer_proc), "WM_TIMER of a window timer with a procedure");
  r.dispatch(msg);
  append(out, r.compare("a TIMERPROC replaces the window procedure",
                        {{"timer_proc", WM_TIMER, wparam | lparam, 6, reinterpret_cast<LPARAM>(main)}}));
  expect(out, KillTimer(main, 6), "KillTimer of a window timer");

  SetTimer(main, 7, 10, nullptr);
  DestroyWindow(main);
  expect(out, !KillTimer(main, 7), "destroying a window kills its timers");
  return out;
}

Mismatches check_timer_priority() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND a = r.create("a", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  HWND b = r.create("b", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  r.clear();
  SetTimer(a, 1, 10, nullptr);
  SetTimer(b, 2, 20, nullptr);
  r.wait_for(WM_TIMER, b);  // a's timer has expired meanwhile
  // Gone before it can expire again on a slow machine, b's timer cannot come between the two.
  KillTimer(b, 2);
  PostMessageW(a, WM_USER, 0, 0);
  MSG msg;
  for (int i = 0; i < 2 && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i)
    r.dispatch(msg);
  append(out,
         r.compare("a posted message goes before an expired timer", {
                                                                        {"a", WM_USER, posted},
                                                                        {"a", WM_TIMER, posted | wparam, 1},
                                                                    }));
  SetTimer(a, 1, 10, nullptr);
  SetTimer(b, 3, 45, nullptr);
  r.wait_for(WM_TIMER, b);  // a's timer expires four times meanwhile
  expect(out, PeekMessageW(&msg, a, WM_TIMER, WM_TIMER, PM_REMOVE) && is_timer(msg, a, 1, nullptr),
         "a late timer has one WM_TIMER");
  expect(out, !PeekMessageW(&msg, a, WM_TIMER, WM_TIMER, PM_REMOVE), "and only one");
  KillTimer(a, 1);
  KillTimer(b, 3);
  return out;
}

Mismatches check_timer_rearm_and_kill() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND main = r.create("main", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  HWND other = r.create("other", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  r.clear();
  // Timers fire at their period or later, so only elapsed times hold on a loaded machine: timer 1,
  // re-armed when timer 2 first fires (at 50 or later), comes no sooner than 200 after that instead of
  // by 150 after it. The margin covers the tick's granularity.
  SetTimer(main, 2, 50, nullptr);
  SetTimer(main, 1, 200, nullptr);
  r.dispatch(r.wait_for(WM_TIMER));  // timer 2
  DWORD rearmed = GetTickCount();
  SetTimer(main, 1, 200, nullptr);
  MSG msg{};
  for (int i = 0; i < 20 && msg.wParam != 1; ++i) {
    msg = r.wait_for(WM_TIMER);
    r.dispatch(msg);
  }
  expect(out, msg.wParam == 1 && GetTickCount() - rearmed >= 180, "re-arming restarts the period");
  KillTimer(main, 1);
  KillTimer(main, 2);
  r.clear();

  SetTimer(main, 3, 10, nullptr);
  SetTimer(other, 4, 20, nullptr);
  r.wait_for(WM_TIMER, other);  // main's timer has expired meanwhile
  expect(out, KillTimer(main, 3), "KillTimer of an expired timer");
  PostMessageW(main, WM_USER, 0, 0);
  r.pump();
  append(out, r.compare("KillTimer removes the pending WM_TIMER", {{"main", WM_USER, posted}}));
  KillTimer(other, 4);
  return out;
}
