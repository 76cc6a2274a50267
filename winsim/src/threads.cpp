// Thread ids, per-thread last error, the process id, and the life of a thread's message queue.
#include <unistd.h>

#include <atomic>

#include "state.hpp"

namespace winsim::detail {
namespace {

thread_local DWORD t_thread_id = 0;
thread_local DWORD t_last_error = 0;

// Called when a thread that had a queue exits: as on Windows its windows go away (silently here),
// and threads still waiting in SendMessageW for it are released with 0.
void release_thread(DWORD thread_id) {
  State& s = state();
  Lock lock(s.mutex);
  auto it = s.queues.find(thread_id);
  if (it == s.queues.end()) return;
  std::vector<HWND> windows;
  for (const auto& [hwnd, win] : s.windows) {
    if (win->thread_id == thread_id) windows.push_back(hwnd);
  }
  for (HWND hwnd : windows)
    forget_window(s, hwnd);
  std::shared_ptr<ThreadQueue> queue = it->second;
  s.queues.erase(it);
  for (const auto& sent : queue->sent) {
    sent->done = true;
    sent->abandoned = true;
    if (ThreadQueue* sender = find_queue(s, sent->sender)) sender->wake.notify_all();
  }
}

struct QueueOwner {
  DWORD thread_id = 0;
  ~QueueOwner() {
    if (thread_id) release_thread(thread_id);
  }
};

}  // namespace

DWORD allocate_thread_id() {
  // Counter-based ids (multiples of 4, as on Windows) are never reused within a process run.
  static std::atomic<DWORD> next_id{0x1000};
  return next_id.fetch_add(4);
}

DWORD current_thread_id() {
  if (!t_thread_id) t_thread_id = allocate_thread_id();
  return t_thread_id;
}

void adopt_thread_id(DWORD id) {
  t_thread_id = id;
}

void set_error(DWORD code) {
  t_last_error = code;
}

ThreadQueue* find_queue(State& s, DWORD thread_id) {
  auto it = s.queues.find(thread_id);
  return it == s.queues.end() ? nullptr : it->second.get();
}

ThreadQueue& current_queue(State& s) {
  DWORD me = current_thread_id();
  if (ThreadQueue* queue = find_queue(s, me)) return *queue;
  thread_local QueueOwner owner;
  owner.thread_id = me;
  auto queue = std::make_shared<ThreadQueue>();
  queue->thread_id = me;
  queue->last_read_ms = s.clock_ms;
  s.queues.emplace(me, queue);
  return *queue;
}

bool is_hung(const State& s, const ThreadQueue& queue) {
  return queue.waiting == 0 && s.clock_ms - queue.last_read_ms >= kHungAfterMs;
}

QueueWait::QueueWait(State& s, ThreadQueue& queue) : s_(s), queue_(queue) {
  ++queue_.waiting;
  queue_.last_read_ms = s_.clock_ms;
}

QueueWait::~QueueWait() {
  --queue_.waiting;
  queue_.last_read_ms = s_.clock_ms;
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

DWORD WINAPI GetLastError(void) {
  return t_last_error;
}
void WINAPI SetLastError(DWORD dwErrCode) {
  t_last_error = dwErrCode;
}
DWORD WINAPI GetCurrentThreadId(void) {
  return current_thread_id();
}
DWORD WINAPI GetCurrentProcessId(void) {
  return real_process_id();
}
}
