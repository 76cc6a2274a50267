// Event objects (CreateEventW, SetEvent, ResetEvent), waiting for them, and MsgWaitForMultipleObjectsEx,
// which also wakes for messages in the calling thread's queue. Waits run in real time: they wait for real
// threads. A thread waiting in MsgWaitForMultipleObjectsEx is waiting for its messages, so it never looks
// hung meanwhile.
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "window_pos.hpp"

namespace winsim::detail {
namespace {

using Clock = std::chrono::steady_clock;

// The event of a handle; none, with ERROR_INVALID_HANDLE, for what is no event.
std::shared_ptr<Event> find_event(State& s, HANDLE handle) {
  auto found = s.events.find(handle);
  if (found != s.events.end()) return found->second;
  set_error(ERROR_INVALID_HANDLE);
  return nullptr;
}

std::optional<Clock::time_point> deadline_after(DWORD ms) {
  if (ms == INFINITE) return std::nullopt;
  return Clock::now() + std::chrono::milliseconds(ms);
}

// Waits on `wake` until notified or the deadline; false when the deadline has passed.
bool wait_on(std::condition_variable& wake, Lock& lock, const std::optional<Clock::time_point>& deadline) {
  if (!deadline) {
    wake.wait(lock);
    return true;
  }
  if (Clock::now() >= *deadline) return false;
  wake.wait_until(lock, *deadline);
  return true;
}

// Takes a signalled event: an auto-reset one is unsignalled by the wait it ends.
bool take(Event& event) {
  if (!event.signalled) return false;
  if (!event.manual_reset) event.signalled = false;
  return true;
}

// Whether the queue holds a message of one of the QS_* classes in `mask`.
bool has_messages(State& s, ThreadQueue& queue, DWORD mask) {
  if ((mask & QS_SENDMESSAGE) && !queue.sent.empty()) return true;
  if ((mask & QS_POSTMESSAGE) && (!queue.posted.empty() || queue.quit)) return true;
  if ((mask & QS_KEY) && !queue.input.empty()) return true;
  if ((mask & QS_MOUSE) && !queue.mouse_input.empty()) return true;
  if ((mask & QS_TIMER) && std::any_of(queue.timers.begin(), queue.timers.end(),
                                       [&](const Timer& t) { return t.due <= s.clock_ms; })) {
    return true;
  }
  return (mask & QS_PAINT) && window_to_paint(s, s.desktop, queue.thread_id, [](HWND) { return true; });
}

}  // namespace

bool is_event_handle(HANDLE handle) {
  State& s = state();
  Lock lock(s.mutex);
  return s.events.count(handle) != 0;
}

bool close_event_handle(HANDLE handle) {
  State& s = state();
  Lock lock(s.mutex);
  return s.events.erase(handle) != 0;
}

DWORD wait_for_event(HANDLE handle, DWORD ms) {
  State& s = state();
  Lock lock(s.mutex);
  std::shared_ptr<Event> event = find_event(s, handle);
  if (!event) return WAIT_FAILED;
  auto deadline = deadline_after(ms);
  while (!take(*event)) {
    if (!wait_on(s.events_changed, lock, deadline)) return WAIT_TIMEOUT;
  }
  return WAIT_OBJECT_0;
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

HANDLE WINAPI CreateEventW(void*, BOOL bManualReset, BOOL bInitialState, LPCWSTR lpName) {
  if (lpName) {
    set_error(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  State& s = state();
  Lock lock(s.mutex);
  auto handle = reinterpret_cast<HANDLE>(s.next_event_handle);
  s.next_event_handle += 4;
  auto event = std::make_shared<Event>();
  event->manual_reset = bManualReset != FALSE;
  event->signalled = bInitialState != FALSE;
  s.events.emplace(handle, std::move(event));
  return handle;
}

BOOL WINAPI SetEvent(HANDLE hEvent) {
  State& s = state();
  Lock lock(s.mutex);
  std::shared_ptr<Event> event = find_event(s, hEvent);
  if (!event) return FALSE;
  event->signalled = true;
  s.events_changed.notify_all();
  for (auto& entry : s.queues)
    entry.second->wake.notify_all();
  return TRUE;
}

BOOL WINAPI ResetEvent(HANDLE hEvent) {
  State& s = state();
  Lock lock(s.mutex);
  std::shared_ptr<Event> event = find_event(s, hEvent);
  if (!event) return FALSE;
  event->signalled = false;
  return TRUE;
}

DWORD WINAPI MsgWaitForMultipleObjectsEx(DWORD nCount, const HANDLE* pHandles, DWORD dwMilliseconds,
                                         DWORD dwWakeMask, DWORD dwFlags) {
  State& s = state();
  Lock lock(s.mutex);
  std::vector<std::shared_ptr<Event>> events;
  for (DWORD i = 0; i < nCount; ++i) {
    std::shared_ptr<Event> event = pHandles ? find_event(s, pHandles[i]) : nullptr;
    if (!event) {
      set_error(ERROR_INVALID_HANDLE);
      return WAIT_FAILED;
    }
    events.push_back(std::move(event));
  }
  ThreadQueue& queue = current_queue(s);
  QueueWait reading(s, queue);
  auto deadline = deadline_after(dwMilliseconds);
  const bool all = (dwFlags & MWMO_WAITALL) != 0;
  for (;;) {
    bool input = has_messages(s, queue, dwWakeMask);
    if (all) {
      bool signalled = std::all_of(events.begin(), events.end(), [](const auto& e) { return e->signalled; });
      if (signalled && input) {
        for (auto& event : events)
          take(*event);
        return WAIT_OBJECT_0;
      }
    } else {
      for (DWORD i = 0; i < nCount; ++i) {
        if (take(*events[i])) return WAIT_OBJECT_0 + i;
      }
      if (input) return WAIT_OBJECT_0 + nCount;
    }
    if (!wait_on(queue.wake, lock, deadline)) return WAIT_TIMEOUT;
  }
}

DWORD WINAPI MsgWaitForMultipleObjects(DWORD nCount, const HANDLE* pHandles, BOOL fWaitAll,
                                       DWORD dwMilliseconds, DWORD dwWakeMask) {
  return MsgWaitForMultipleObjectsEx(nCount, pHandles, dwMilliseconds, dwWakeMask,
                                     fWaitAll ? MWMO_WAITALL : 0);
}
}
