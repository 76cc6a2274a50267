// SendMessageW across real threads (win32-semantics 6.1): the receiver runs the message inside its
// own GetMessageW (or its own wait in SendMessageW), and the sender gets the result.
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
