// GetMessageW, PeekMessageW, DispatchMessageW (win32-semantics 6.2, 6.3).
//
// Retrieval order: sent messages from other threads (run, never returned), posted messages (FIFO,
// first match), WM_QUIT, input messages (first match, keyboard and mouse in arrival order; reading a key
// message runs the thread's keyboard hooks and updates the thread's key state), a WM_PAINT for a window with
// something to paint, then a WM_TIMER generated for an expired timer. When GetMessageW finds nothing and the
// thread has a timer matching the filter, virtual time passes to that timer's due time; otherwise the thread
// blocks for real until another thread posts,
// sends, sets a timer or delivers input.
#include <algorithm>

#include "window_pos.hpp"

namespace winsim::detail {
namespace {

enum class Outcome { message, quit, none, error };

struct Filter {
  HWND hwnd;
  UINT first;
  UINT last;
  UINT classes;  // QS_* bits the caller asked for

  // (HWND)-1 (and Wine's 1) select only thread messages.
  bool thread_messages_only() const {
    return hwnd == reinterpret_cast<HWND>(-1) || hwnd == reinterpret_cast<HWND>(1);
  }

  bool accepts(State& s, HWND target, UINT message) const {
    if (first || last) {
      bool in_range =
          first <= last ? (message >= first && message <= last) : (message >= first || message <= last);
      if (!in_range) return false;
    }
    if (!hwnd) return true;
    if (thread_messages_only()) return target == nullptr;
    return target && is_same_or_descendant(s, target, hwnd);
  }
};

MSG timer_message(State& s, const Timer& t) {
  return MSG{t.hwnd,     WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), static_cast<DWORD>(s.clock_ms),
             POINT{0, 0}};
}

Timer* earliest_timer(State& s, ThreadQueue& queue, const Filter& filter) {
  Timer* best = nullptr;
  for (Timer& t : queue.timers) {
    if (!filter.accepts(s, t.hwnd, WM_TIMER)) continue;
    if (!best || t.due < best->due || (t.due == best->due && t.order < best->order)) best = &t;
  }
  return best;
}

bool is_press(UINT message) {
  return message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

// A key message the thread reads. The thread's keyboard hooks see it first, with the lock released and
// the key state as it was before the message: HC_ACTION when it is taken off the queue, HC_NOREMOVE
// when it stays. A hook answering nonzero discards it: false. A message taken off the queue changes the
// thread's key state, discarded or not.
bool read_key_message(Lock& lock, ThreadQueue& queue, std::deque<KeyMessage>::iterator key, bool remove,
                      MSG& out, std::uint64_t& serial) {
  KeyMessage message = *key;
  serial = message.serial;
  if (remove) queue.input.erase(key);
  lock.unlock();
  bool discard =
      keyboard_hooks_discard(remove ? HC_ACTION : HC_NOREMOVE, message.msg.wParam, message.msg.lParam);
  lock.lock();
  if (remove) apply_key_transition(queue.key_state, message.key, is_press(message.msg.message));
  if (discard) return false;
  out = message.msg;
  return true;
}

Outcome retrieve(LPMSG out, const Filter& filter, bool remove, bool wait) {
  State& s = state();
  Lock lock(s.mutex);
  if (!out || (filter.hwnd && !filter.thread_messages_only() && !find_window(s, filter.hwnd))) {
    SetLastError(out ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
    return Outcome::error;
  }
  ThreadQueue& queue = current_queue(s);
  std::uint64_t skip_key_serial = 0;
  for (;;) {
    queue.last_read_ms = s.clock_ms;
    if (receive_one_sent_message(s, lock, queue)) continue;
    if (filter.classes & QS_POSTMESSAGE) {
      auto posted = std::find_if(queue.posted.begin(), queue.posted.end(),
                                 [&](const MSG& m) { return filter.accepts(s, m.hwnd, m.message); });
      if (posted != queue.posted.end()) {
        *out = *posted;
        if (remove) queue.posted.erase(posted);
        return Outcome::message;
      }
      if (queue.quit) {
        *out =
            MSG{nullptr,    WM_QUIT, static_cast<WPARAM>(queue.quit_code), 0, static_cast<DWORD>(s.clock_ms),
                POINT{0, 0}};
        if (remove) queue.quit = false;
        return Outcome::quit;
      }
    }
    // Input messages, keyboard and mouse in the order they arrived.
    auto key = queue.input.end();
    if (filter.classes & QS_KEY) {
      key = std::find_if(queue.input.begin(), queue.input.end(), [&](const KeyMessage& m) {
        return m.serial > skip_key_serial && filter.accepts(s, m.msg.hwnd, m.msg.message);
      });
    }
    auto mouse = queue.mouse_input.end();
    if (filter.classes & QS_MOUSE) {
      mouse = std::find_if(queue.mouse_input.begin(), queue.mouse_input.end(), [&](const MouseMessage& m) {
        return filter.accepts(s, m.msg.hwnd, m.msg.message);
      });
    }
    bool key_first =
        key != queue.input.end() && (mouse == queue.mouse_input.end() || key->serial < mouse->serial);
    if (key_first) {
      std::uint64_t serial = 0;
      if (read_key_message(lock, queue, key, remove, *out, serial)) return Outcome::message;
      // Discarded by a hook: off the queue when removing; passed over by this peek otherwise.
      if (!remove) skip_key_serial = serial;
      continue;
    }
    if (mouse != queue.mouse_input.end()) {
      if (read_mouse_message(lock, queue, mouse, remove, *out)) return Outcome::message;
      continue;
    }
    if (filter.classes & QS_PAINT) {
      // Generated, never queued: it stays until the window validates its update region.
      HWND hwnd = window_to_paint(s, s.desktop, queue.thread_id,
                                  [&](HWND target) { return filter.accepts(s, target, WM_PAINT); });
      if (hwnd) {
        *out = MSG{hwnd, WM_PAINT, 0, 0, static_cast<DWORD>(s.clock_ms), POINT{0, 0}};
        if (Window* win = find_window(s, hwnd); remove && win) win->internal_paint = false;
        return Outcome::message;
      }
    }
    Timer* timer = (filter.classes & QS_TIMER) ? earliest_timer(s, queue, filter) : nullptr;
    if (timer && timer->due <= s.clock_ms) {
      *out = timer_message(s, *timer);
      if (remove) {
        // One WM_TIMER however late; the period restarts from the retrieval.
        timer->due = s.clock_ms + timer->elapse;
        timer->order = ++s.timer_order;
      }
      return Outcome::message;
    }
    if (!wait) return Outcome::none;
    if (timer) {
      advance_clock_to(s, timer->due);
    } else {
      QueueWait reading(s, queue);
      queue.wake.wait(lock);
    }
  }
}

UINT requested_classes(UINT flags) {
  UINT classes = flags >> 16;
  return classes ? classes : QS_POSTMESSAGE | QS_TIMER | QS_SENDMESSAGE | QS_INPUT | QS_PAINT | QS_HOTKEY;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

BOOL WINAPI GetMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  switch (retrieve(lpMsg, Filter{hWnd, wMsgFilterMin, wMsgFilterMax, requested_classes(0)}, true, true)) {
    case Outcome::message:
      return TRUE;
    case Outcome::quit:
      return FALSE;
    default:
      return -1;
  }
}

BOOL WINAPI PeekMessageW(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  Outcome outcome = retrieve(lpMsg, Filter{hWnd, wMsgFilterMin, wMsgFilterMax, requested_classes(wRemoveMsg)},
                             (wRemoveMsg & PM_REMOVE) != 0, false);
  return outcome == Outcome::message || outcome == Outcome::quit;
}

LRESULT WINAPI DispatchMessageW(const MSG* lpMsg) {
  if (!lpMsg) return 0;
  State& s = state();
  Lock lock(s.mutex);
  if (lpMsg->message == WM_TIMER && lpMsg->lParam) {
    // A timer with a TIMERPROC calls the procedure instead of the window procedure; only a
    // procedure of a live timer is called.
    if (!is_timer_proc(s, lpMsg->lParam)) return 0;
    DWORD now = static_cast<DWORD>(s.clock_ms);
    lock.unlock();
    reinterpret_cast<TIMERPROC>(lpMsg->lParam)(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, now);
    return 0;
  }
  if (!lpMsg->hwnd) return 0;
  Window* win = find_window(s, lpMsg->hwnd);
  if (!win || win->thread_id != current_thread_id()) {
    SetLastError(win ? ERROR_MESSAGE_SYNC_ONLY : ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  WNDPROC proc = win->proc;
  lock.unlock();
  return proc ? proc(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam) : 0;
}
}
