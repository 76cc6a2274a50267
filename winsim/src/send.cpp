// SendMessageW and SendMessageTimeoutW: a direct call on the owner thread; from another thread the message
// is queued and the sender waits, running the messages other threads send to it meanwhile (as Windows
// does), until the owner has run it, or, with a timeout, until the time is up. IsHungAppWindow.
#include <algorithm>
#include <chrono>
#include <optional>

#include "state.hpp"

namespace winsim::detail {
namespace {

using Clock = std::chrono::steady_clock;

thread_local int t_receiving = 0;  // depth of messages sent by other threads being processed

LRESULT call_own_window(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  WNDPROC proc = nullptr;
  {
    State& s = state();
    Lock lock(s.mutex);
    if (Window* win = find_window(s, hwnd)) proc = win->proc;
  }
  return proc ? proc(hwnd, message, wparam, lparam) : 0;
}

// How a sender waits: until a deadline of real time (the receiver is a real thread) or for ever, running
// the messages sent to it meanwhile unless blocked (SMTO_BLOCK); `while_not_hung`: the deadline counts only
// while the receiver looks hung (SMTO_NOTIMEOUTIFNOTHUNG).
struct SendWait {
  std::optional<Clock::time_point> deadline;
  bool blocked = false;
  bool while_not_hung = false;
};

enum class Reply { answered, timed_out, receiver_ended };

Reply send_and_wait(State& s, Lock& lock, DWORD target, const std::shared_ptr<SentMessage>& sent,
                    const SendWait& how = {}) {
  ThreadQueue* queue = find_queue(s, target);
  if (!queue) return Reply::receiver_ended;
  sent->sender = current_thread_id();
  queue->sent.push_back(sent);
  queue->wake.notify_all();
  ThreadQueue& mine = current_queue(s);
  std::optional<QueueWait> reading;
  if (!how.blocked) reading.emplace(s, mine);
  while (!sent->done) {
    if (!how.blocked && receive_one_sent_message(s, lock, mine)) continue;
    if (how.deadline && Clock::now() < *how.deadline) {
      mine.wake.wait_until(lock, *how.deadline);
      continue;
    }
    ThreadQueue* receiver = find_queue(s, target);
    if (!how.deadline || (how.while_not_hung && receiver && !is_hung(s, *receiver))) {
      mine.wake.wait(lock);  // the reply, a message sent to this thread, or the clock moving on
      continue;
    }
    // A message the receiver has not taken yet is withdrawn; one it is running goes on without a sender.
    if (receiver) {
      auto& pending = receiver->sent;
      pending.erase(std::remove(pending.begin(), pending.end(), sent), pending.end());
    }
    return Reply::timed_out;
  }
  return sent->abandoned ? Reply::receiver_ended : Reply::answered;
}

std::shared_ptr<SentMessage> new_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto sent = std::make_shared<SentMessage>();
  sent->hwnd = hwnd;
  sent->message = message;
  sent->wparam = wparam;
  sent->lparam = lparam;
  return sent;
}

// The thread that runs messages sent to the window; 0 when the caller does (its own windows, and the
// roots, which belong to no thread of ours). Caller holds the lock; the window exists.
DWORD receiving_thread(const Window& win) {
  return win.thread_id == current_thread_id() || win.thread_id == kSystemThreadId ? 0 : win.thread_id;
}

// SendMessageTimeoutW on one window.
BOOL send_with_timeout(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT flags, UINT timeout,
                       PDWORD_PTR result) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  if (!win) {
    set_error(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  DWORD target = receiving_thread(*win);
  if (!target) {
    WNDPROC proc = win->proc;
    lock.unlock();
    LRESULT answer = proc ? proc(hwnd, message, wparam, lparam) : 0;
    if (result) *result = static_cast<DWORD_PTR>(answer);
    return TRUE;
  }
  ThreadQueue* receiver = find_queue(s, target);
  if ((flags & SMTO_ABORTIFHUNG) && receiver && is_hung(s, *receiver)) {
    set_error(ERROR_TIMEOUT);
    return FALSE;
  }
  auto sent = new_message(hwnd, message, wparam, lparam);
  SendWait how;
  how.deadline = Clock::now() + std::chrono::milliseconds(timeout);
  how.blocked = (flags & SMTO_BLOCK) != 0;
  how.while_not_hung = (flags & SMTO_NOTIMEOUTIFNOTHUNG) != 0;
  switch (send_and_wait(s, lock, target, sent, how)) {
    case Reply::timed_out:
      set_error(ERROR_TIMEOUT);
      return FALSE;
    case Reply::receiver_ended:
      if (flags & SMTO_ERRORONEXIT) {
        set_error(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
      }
      break;
    case Reply::answered:
      break;
  }
  if (result) *result = static_cast<DWORD_PTR>(sent->result);
  return TRUE;
}

std::vector<HWND> top_level_windows() {
  State& s = state();
  Lock lock(s.mutex);
  return find_window(s, s.desktop)->children;
}

}  // namespace

LRESULT send_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  if (!win) {
    set_error(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  DWORD target = receiving_thread(*win);
  if (!target) {
    WNDPROC proc = win->proc;
    lock.unlock();
    return proc ? proc(hwnd, message, wparam, lparam) : 0;
  }
  auto sent = new_message(hwnd, message, wparam, lparam);
  send_and_wait(s, lock, target, sent);
  return sent->result;
}

bool is_window_hung(State& s, HWND hwnd) {
  Window* win = find_window(s, hwnd);
  if (!win) return false;
  DWORD target = receiving_thread(*win);
  ThreadQueue* receiver = target ? find_queue(s, target) : nullptr;
  return receiver && is_hung(s, *receiver);
}

void send_destroy_request(HWND hwnd) {
  State& s = state();
  Lock lock(s.mutex);
  Window* win = find_window(s, hwnd);
  if (!win) return;
  auto sent = std::make_shared<SentMessage>();
  sent->kind = SentMessage::Kind::destroy_window;
  sent->hwnd = hwnd;
  send_and_wait(s, lock, win->thread_id, sent);
}

LRESULT call_on_thread(DWORD thread_id, std::function<LRESULT()> call) {
  if (thread_id == current_thread_id()) return call();
  State& s = state();
  Lock lock(s.mutex);
  auto sent = std::make_shared<SentMessage>();
  sent->kind = SentMessage::Kind::call;
  sent->call = std::move(call);
  send_and_wait(s, lock, thread_id, sent);
  return sent->result;
}

bool receive_one_sent_message(State& s, Lock& lock, ThreadQueue& queue) {
  if (queue.sent.empty()) return false;
  std::shared_ptr<SentMessage> sent = queue.sent.front();
  queue.sent.pop_front();
  lock.unlock();
  LRESULT result = 0;
  ++t_receiving;
  if (sent->kind == SentMessage::Kind::destroy_window) {
    free_window(sent->hwnd);
  } else if (sent->kind == SentMessage::Kind::call) {
    result = sent->call();
  } else {
    result = call_own_window(sent->hwnd, sent->message, sent->wparam, sent->lparam);
  }
  --t_receiving;
  lock.lock();
  sent->result = result;
  sent->done = true;
  if (ThreadQueue* sender = find_queue(s, sent->sender)) sender->wake.notify_all();
  return true;
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

LRESULT WINAPI SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (hWnd != HWND_BROADCAST) return send_message(hWnd, Msg, wParam, lParam);
  for (HWND hwnd : top_level_windows())
    send_message(hwnd, Msg, wParam, lParam);
  return TRUE;
}

LRESULT WINAPI SendMessageTimeoutW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam, UINT fuFlags,
                                   UINT uTimeout, PDWORD_PTR lpdwResult) {
  if (hWnd != HWND_BROADCAST)
    return send_with_timeout(hWnd, Msg, wParam, lParam, fuFlags, uTimeout, lpdwResult);
  // Each window gets the whole timeout; the result of a broadcast is not one window's.
  for (HWND hwnd : top_level_windows())
    send_with_timeout(hwnd, Msg, wParam, lParam, fuFlags, uTimeout, nullptr);
  return TRUE;
}

BOOL WINAPI IsHungAppWindow(HWND hwnd) {
  State& s = state();
  Lock lock(s.mutex);
  return is_window_hung(s, hwnd);
}

BOOL WINAPI InSendMessage(void) {
  return t_receiving > 0;
}
}
