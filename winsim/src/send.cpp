// SendMessageW: a direct call on the owner thread; from another thread the message is queued and
// the sender waits, running the messages other threads send to it meanwhile (as Windows does).
#include "state.hpp"

namespace winsim::detail {
namespace {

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

LRESULT send_and_wait(State& s, Lock& lock, DWORD target, const std::shared_ptr<SentMessage>& sent) {
  ThreadQueue* queue = find_queue(s, target);
  if (!queue) return 0;
  sent->sender = current_thread_id();
  queue->sent.push_back(sent);
  queue->wake.notify_all();
  ThreadQueue& mine = current_queue(s);
  while (!sent->done) {
    if (!receive_one_sent_message(s, lock, mine)) mine.wake.wait(lock);
  }
  return sent->result;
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
  if (win->thread_id == current_thread_id() || win->thread_id == kSystemThreadId) {
    WNDPROC proc = win->proc;
    lock.unlock();
    return proc ? proc(hwnd, message, wparam, lparam) : 0;
  }
  auto sent = std::make_shared<SentMessage>();
  sent->hwnd = hwnd;
  sent->message = message;
  sent->wparam = wparam;
  sent->lparam = lparam;
  return send_and_wait(s, lock, win->thread_id, sent);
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
  return send_and_wait(s, lock, thread_id, sent);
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
  std::vector<HWND> top_level;
  {
    State& s = state();
    Lock lock(s.mutex);
    top_level = find_window(s, s.desktop)->children;
  }
  for (HWND hwnd : top_level)
    send_message(hwnd, Msg, wParam, lParam);
  return TRUE;
}

BOOL WINAPI InSendMessage(void) {
  return t_receiving > 0;
}
}
