// SendMessageW across real threads (win32-semantics 6.1): the receiver runs the message inside its
// own GetMessageW (or its own wait in SendMessageW), and the sender gets the result. Sending with a
// timeout, hung threads, and waiting for events and sent messages together.
#include <chrono>
#include <string>
#include <thread>

#include "portable/recorder.hpp"

Mismatches check_send_from_other_thread() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND main = r.create("main", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  r.clear();
  r.set_hook([](HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_USER + 2) return false;
    result = InSendMessage() ? 0x55 : 0x66;
    return true;
  });
  LRESULT answer = 0;
  std::thread worker([&] {
    answer = SendMessageW(main, WM_USER + 2, 1, 2);
    PostMessageW(main, WM_APP, 0, 0);
  });
  r.dispatch(r.wait_for(WM_APP));
  worker.join();
  append(out,
         r.compare("message sent by another thread", {
                                                         {"main", WM_USER + 2, sent | wparam | lparam, 1, 2},
                                                         {"main", WM_APP, posted},
                                                     }));
  expect(out, answer == 0x55, "the sender gets the result, and InSendMessage was TRUE");
  return out;
}

Mismatches check_send_to_other_thread() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  static HWND main;
  main = r.create("main", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  r.clear();
  // The worker's window answers by sending to the main thread's window, which is waiting in its
  // own SendMessageW: that wait must run the message.
  r.set_hook([](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message == WM_USER + 3 && Recorder::get().is(hwnd, "worker"))
      return result = SendMessageW(main, WM_USER + 4, 0, 0) + 1, true;
    if (message == WM_USER + 4 && Recorder::get().is(hwnd, "main")) return result = 0x10, true;
    return false;
  });
  DWORD main_thread = GetCurrentThreadId();
  std::thread worker([&] {
    HWND w = r.create("worker", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
    PostThreadMessageW(main_thread, WM_APP + 1, 0, reinterpret_cast<LPARAM>(w));
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0 && msg.message != WM_APP + 9)
      r.dispatch(msg);
    DestroyWindow(w);
  });
  HWND w = reinterpret_cast<HWND>(r.wait_for(WM_APP + 1).lParam);
  DWORD pid = 0;
  DWORD worker_thread = GetWindowThreadProcessId(w, &pid);
  expect(out, worker_thread != main_thread && pid == GetCurrentProcessId(),
         "a window belongs to the thread that created it, in this process");
  SetLastError(0);
  expect(out, !DestroyWindow(w) && GetLastError() == ERROR_ACCESS_DENIED,
         "DestroyWindow of another thread's window is refused");
  r.clear();
  LRESULT result = SendMessageW(w, WM_USER + 3, 7, 8);
  expect(out, result == 0x11, "the result comes back across threads");
  append(out, r.compare("message sent to another thread, which sends back",
                        {
                            {"worker", WM_USER + 3, sent | wparam | lparam, 7, 8},
                            {"main", WM_USER + 4, sent},
                        }));
  PostThreadMessageW(worker_thread, WM_APP + 9, 0, 0);
  worker.join();
  expect(out, !IsWindow(w), "the worker destroyed its window");
  return out;
}

namespace {

using Clock = std::chrono::steady_clock;

long long ms_since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A window whose thread stops reading its messages until `resume` is signalled, then reads them once,
// destroys the window and ends.
class StalledWindow {
 public:
  StalledWindow() : resume_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    HANDLE created = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = std::thread([this, created] {
      window_ = Recorder::get().create("stalled", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
      SetEvent(created);
      WaitForSingleObject(resume_, INFINITE);
      Recorder::get().pump();
      DestroyWindow(window_);
    });
    WaitForSingleObject(created, INFINITE);
    CloseHandle(created);
  }
  ~StalledWindow() {
    SetEvent(resume_);
    thread_.join();
    CloseHandle(resume_);
  }
  HWND window() const { return window_; }

 private:
  HANDLE resume_;
  HWND window_ = nullptr;
  std::thread thread_;
};

// Lets `ms` of the tick clock pass on this thread, reading its messages meanwhile (a thread timer).
void let_time_pass(UINT ms) {
  UINT_PTR timer = SetTimer(nullptr, 0, ms, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0 && !(msg.message == WM_TIMER && msg.wParam == timer))
    Recorder::get().dispatch(msg);
  KillTimer(nullptr, timer);
}

}  // namespace

// SendMessageTimeoutW (win32-semantics 6.1): a window of the calling thread gets the message at once; the
// sender stops waiting for a thread that does not read its messages when the time is up, and does not wait
// at all with SMTO_ABORTIFHUNG once that thread looks hung (5 s without reading its queue).
Mismatches check_send_with_timeout() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND own = r.create("own", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  r.set_hook([](HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_USER + 5) return false;
    result = 0x77;
    return true;
  });
  r.clear();
  DWORD_PTR answer = 0;
  expect(out,
         SendMessageTimeoutW(own, WM_USER + 5, 1, 2, SMTO_ABORTIFHUNG, 10, &answer) != 0 && answer == 0x77,
         "a window of the calling thread answers at once");
  append(out, r.compare("sent with a timeout to the calling thread's window",
                        {{"own", WM_USER + 5, sent | wparam | lparam, 1, 2}}));
  SetLastError(0);
  expect(out,
         SendMessageTimeoutW(r.dead_window(), WM_USER, 0, 0, SMTO_NORMAL, 10, &answer) == 0 &&
             GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
         "a destroyed window fails with ERROR_INVALID_WINDOW_HANDLE");

  StalledWindow stalled;
  expect(out, !IsHungAppWindow(stalled.window()), "a thread that has just read its queue is not hung");
  SetLastError(0);
  Clock::time_point start = Clock::now();
  LRESULT sent_ok = SendMessageTimeoutW(stalled.window(), WM_USER + 6, 0, 0, SMTO_NORMAL, 200, &answer);
  long long waited = ms_since(start);
  expect(out, sent_ok == 0 && GetLastError() == ERROR_TIMEOUT,
         "a thread that does not read its messages: 0 and ERROR_TIMEOUT");
  expect(out, waited >= 150 && waited < 4000,
         "the sender waited about the timeout: " + std::to_string(waited) + " ms");

  let_time_pass(5500);
  expect(out, IsHungAppWindow(stalled.window()) != 0, "5 s without reading its queue: hung");
  SetLastError(0);
  start = Clock::now();
  sent_ok = SendMessageTimeoutW(stalled.window(), WM_USER + 7, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer);
  waited = ms_since(start);
  expect(out, sent_ok == 0 && GetLastError() == ERROR_TIMEOUT && waited < 2000,
         "SMTO_ABORTIFHUNG returns at once for a hung window: " + std::to_string(waited) + " ms");
  expect(out, !IsHungAppWindow(own), "the calling thread's own window is not hung");
  return out;
}

// MsgWaitForMultipleObjectsEx: an event ends the wait (an auto-reset one is reset by it, a manual-reset one
// stays set), and so does a message sent by another thread, which the wait does not run: the
// PeekMessageW that follows does.
Mismatches check_message_wait() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND main = r.create("main", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  r.clear();
  HANDLE automatic = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HANDLE manual = CreateEventW(nullptr, TRUE, TRUE, nullptr);
  std::thread setter([automatic] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    SetEvent(automatic);
  });
  expect(out, MsgWaitForMultipleObjectsEx(1, &automatic, 5000, QS_SENDMESSAGE, 0) == WAIT_OBJECT_0,
         "a set event ends the wait");
  setter.join();
  expect(out, MsgWaitForMultipleObjectsEx(1, &automatic, 0, QS_SENDMESSAGE, 0) == WAIT_TIMEOUT,
         "the wait reset the auto-reset event");
  expect(out,
         WaitForSingleObject(manual, 0) == WAIT_OBJECT_0 && WaitForSingleObject(manual, 0) == WAIT_OBJECT_0,
         "a manual-reset event stays set");
  ResetEvent(manual);
  expect(out, WaitForSingleObject(manual, 0) == WAIT_TIMEOUT, "ResetEvent");

  LRESULT answer = 0;
  std::thread sender([&] { answer = SendMessageW(main, WM_USER + 8, 3, 4); });
  DWORD woke = MsgWaitForMultipleObjectsEx(1, &automatic, 5000, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
  expect(out, woke == WAIT_OBJECT_0 + 1, "a message sent by another thread ends the wait");
  append(out, r.compare("the wait runs nothing", {}));
  MSG msg;
  expect(out, !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE),
         "PeekMessageW for sent messages returns none");
  sender.join();
  append(out, r.compare("PeekMessageW ran the sent message",
                        {{"main", WM_USER + 8, sent | wparam | lparam, 3, 4}}));
  CloseHandle(automatic);
  CloseHandle(manual);
  return out;
}
