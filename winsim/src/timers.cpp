// The virtual clock, GetTickCount, SetTimer/KillTimer (win32-semantics 6.4), and the clock part of
// the control API. WM_TIMER messages are generated at retrieval (retrieve.cpp).
#include <winsim/control.h>

#include <algorithm>

#include "state.hpp"

namespace winsim::detail {
namespace {

auto find_timer(ThreadQueue& queue, HWND hwnd, UINT_PTR id) {
  return std::find_if(queue.timers.begin(), queue.timers.end(),
                      [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

// Thread timers get ids counting down from 0x7FFF, skipping the ones in use.
UINT_PTR fresh_thread_timer_id(ThreadQueue& queue) {
  for (;;) {
    UINT_PTR id = queue.next_timer_id;
    queue.next_timer_id = id <= 0x100 ? 0x7FFF : id - 1;
    if (find_timer(queue, nullptr, id) == queue.timers.end()) return id;
  }
}

}  // namespace

void kill_window_timers(State& s, HWND hwnd) {
  for (auto& entry : s.queues) {
    auto& timers = entry.second->timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                 timers.end());
  }
}

bool is_timer_proc(State& s, LPARAM proc) {
  return std::any_of(s.queues.begin(), s.queues.end(), [&](const auto& entry) {
    const auto& timers = entry.second->timers;
    return std::any_of(timers.begin(), timers.end(),
                       [&](const Timer& t) { return reinterpret_cast<LPARAM>(t.proc) == proc; });
  });
}

void advance_clock_to(State& s, std::uint64_t ms) {
  if (ms <= s.clock_ms) return;
  s.clock_ms = ms;
  for (auto& entry : s.queues)
    entry.second->wake.notify_all();
}

}  // namespace winsim::detail

using namespace winsim::detail;

namespace winsim {

std::uint64_t now_ms() {
  State& s = state();
  Lock lock(s.mutex);
  return s.clock_ms;
}

void advance_ms(std::uint64_t ms) {
  State& s = state();
  Lock lock(s.mutex);
  advance_clock_to(s, s.clock_ms + ms);
}

bool next_timer_due_ms(std::uint64_t& due) {
  State& s = state();
  Lock lock(s.mutex);
  ThreadQueue* queue = find_queue(s, current_thread_id());
  if (!queue || queue->timers.empty()) return false;
  due = std::min_element(queue->timers.begin(), queue->timers.end(), [](const Timer& a, const Timer& b) {
          return a.due < b.due;
        })->due;
  return true;
}

}  // namespace winsim

extern "C" {

DWORD WINAPI GetTickCount(void) {
  return static_cast<DWORD>(winsim::now_ms());
}
ULONGLONG WINAPI GetTickCount64(void) {
  return winsim::now_ms();
}

UINT_PTR WINAPI SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
  State& s = state();
  Lock lock(s.mutex);
  ThreadQueue* queue = nullptr;
  if (hWnd) {
    // A window timer belongs to the window's thread, whichever thread sets it.
    Window* win = find_window(s, hWnd);
    if (!win || is_root(s, hWnd)) {
      SetLastError(win ? ERROR_ACCESS_DENIED : ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    queue = find_queue(s, win->thread_id);
  } else {
    queue = &current_queue(s);
  }
  if (!queue) return 0;
  UINT elapse = std::clamp<UINT>(uElapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  auto existing = find_timer(*queue, hWnd, nIDEvent);
  UINT_PTR id = (!hWnd && existing == queue->timers.end()) ? fresh_thread_timer_id(*queue) : nIDEvent;
  Timer timer{hWnd, id, elapse, lpTimerFunc, s.clock_ms + elapse, ++s.timer_order};
  if (existing != queue->timers.end()) {
    *existing = timer;  // re-arming replaces the procedure and restarts the period
  } else {
    queue->timers.push_back(timer);
  }
  queue->wake.notify_all();
  return (hWnd && !id) ? 1 : id;
}

BOOL WINAPI KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  State& s = state();
  Lock lock(s.mutex);
  ThreadQueue* queue = nullptr;
  if (!hWnd) {
    queue = &current_queue(s);
  } else if (Window* win = find_window(s, hWnd)) {
    queue = find_queue(s, win->thread_id);
  } else {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  auto timer = queue ? find_timer(*queue, hWnd, uIDEvent) : std::vector<Timer>::iterator{};
  if (!queue || timer == queue->timers.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The WM_TIMER of a timer is generated from the timer itself, so a pending one goes with it.
  queue->timers.erase(timer);
  return TRUE;
}
}
