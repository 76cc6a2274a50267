// Reading another process's memory, threads that start suspended, critical sections, message boxes on a
// thread of their own, and registered messages.
#include <atomic>
#include <chrono>
#include <thread>

#include "portable/checks.hpp"
#include "portable/win32.hpp"

namespace {

// Increments the shared counter and returns the new value plus 40. A single run from 0 exits with
// 41.
DWORD WINAPI count_to(LPVOID parameter) {
  auto* counter = static_cast<std::atomic<int>*>(parameter);
  return static_cast<DWORD>(++*counter + 40);
}

// lock guards total. It must be initialised before any thread uses it and deleted only after all
// have finished.
struct Shared {
  CRITICAL_SECTION lock;
  long total = 0;
};

// Each increment is split into a read and a write, so unsynchronised threads could lose updates.
// With the lock held, two threads must reach exactly 40000.
DWORD WINAPI add_under_lock(LPVOID parameter) {
  auto* shared = static_cast<Shared*>(parameter);
  for (int i = 0; i < 20000; ++i) {
    EnterCriticalSection(&shared->lock);
    long seen = shared->total;
    shared->total = seen + 1;
    LeaveCriticalSection(&shared->lock);
  }
  return 0;
}

// Waits (real time) for a top-level window of `class_name` with `caption`, as a user waits for a box.
HWND wait_for_window(const wstring& class_name, const wstring& caption) {
  // Up to 500 tries 10 ms apart, about five seconds in all. Returns null if no matching window
  // appears.
  for (int i = 0; i < 500; ++i) {
    if (HWND found = FindWindowW(class_name.c_str(), caption.c_str())) return found;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return nullptr;
}

}  // namespace

Mismatches check_read_process_memory() {
  Mismatches out;
  // Fifteen characters plus the terminator fill all 16 bytes, so std::string(copy) compares the
  // whole text. As a static, it stays readable at a fixed address.
  static const char source[16] = "fifteen bytes..";
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, GetCurrentProcessId());
  char copy[16] = {};
  // got is preset to a nonzero value so the checks see that ReadProcessMemory writes it.
  SIZE_T got = 99;
  expect(out,
         ReadProcessMemory(process, source, copy, sizeof copy, &got) == TRUE && got == sizeof copy &&
             std::string(copy) == source,
         "ReadProcessMemory copies readable memory and counts it");
  got = 99;
  SetLastError(0);
  // The check expects address 16 to be unreadable. On failure the call must also write 0 to got.
  BOOL read = ReadProcessMemory(process, reinterpret_cast<LPCVOID>(16), copy, 8, &got);
  DWORD error = GetLastError();
  expect(out, read == FALSE && got == 0 && (error == ERROR_PARTIAL_COPY || error == ERROR_NOACCESS),
         "an unreadable address fails with ERROR_PARTIAL_COPY or ERROR_NOACCESS, nothing copied");
  CloseHandle(process);
  // The process handle was closed just before, so this read must fail.
  expect(out, ReadProcessMemory(process, source, copy, 8, &got) == FALSE, "a closed handle reads nothing");
  return out;
}

Mismatches check_threads_and_critical_sections() {
  Mismatches out;
  std::atomic<int> counter{0};
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, count_to, &counter, CREATE_SUSPENDED, &id);
  expect(out, thread != nullptr && id != 0 && id != GetCurrentThreadId(), "CreateThread suspended");
  // The 20 ms pause would give a running thread time to increment the counter. A counter still at
  // 0 shows the thread has not run.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  expect(out, counter == 0, "a suspended thread does not run");
  DWORD exit_code = 0;
  expect(out, GetExitCodeThread(thread, &exit_code) == TRUE && exit_code == STILL_ACTIVE,
         "a thread that has not ended is STILL_ACTIVE");
  // The thread was created suspended with a count of 1. ResumeThread returns that 1 and lets it
  // run.
  expect(out, ResumeThread(thread) == 1, "ResumeThread answers the previous suspend count");
  expect(out, WaitForSingleObject(thread, INFINITE) == WAIT_OBJECT_0, "waiting for the thread's end");
  expect(out, counter == 1 && GetExitCodeThread(thread, &exit_code) == TRUE && exit_code == 41,
         "the thread ran once and its procedure's result is its exit code");
  expect(out, CloseHandle(thread) == TRUE, "CloseHandle of a thread");

  Shared shared;
  InitializeCriticalSection(&shared.lock);
  HANDLE a = CreateThread(nullptr, 0, add_under_lock, &shared, 0, nullptr);
  HANDLE b = CreateThread(nullptr, 0, add_under_lock, &shared, 0, nullptr);
  WaitForSingleObject(a, INFINITE);
  WaitForSingleObject(b, INFINITE);
  expect(out, shared.total == 40000, "two threads adding under a critical section lose nothing");
  // The same thread enters twice without blocking, then leaves twice. Every enter is matched by a
  // leave before the section is deleted.
  EnterCriticalSection(&shared.lock);
  EnterCriticalSection(&shared.lock);
  LeaveCriticalSection(&shared.lock);
  LeaveCriticalSection(&shared.lock);
  DeleteCriticalSection(&shared.lock);
  CloseHandle(a);
  CloseHandle(b);
  return out;
}

// For each case, shows a message box on a worker thread, finds it from this thread by class and
// caption, and answers it by posting a click or WM_CLOSE. It then checks MessageBoxW's result and
// that the box is gone.
Mismatches check_message_box() {
  Mismatches out;
  const wstring dialog = W("#32770");
  struct Answer {
    UINT type;
    int press;     // the button pressed (0: WM_CLOSE)
    int expected;  // what MessageBoxW answers
  };
  // The third case presses no button. Its posted WM_CLOSE must make an OK/Cancel box answer
  // IDCANCEL.
  const Answer answers[] = {{MB_OKCANCEL | MB_ICONEXCLAMATION | MB_TASKMODAL, IDCANCEL, IDCANCEL},
                            {MB_YESNO, IDYES, IDYES},
                            {MB_OKCANCEL, 0, IDCANCEL}};
  for (const Answer& answer : answers) {
    std::string context = " (type " + std::to_string(answer.type) + ")";
    int result = -1;
    DWORD box_thread = 0;
    std::thread worker([&] {
      box_thread = GetCurrentThreadId();
      result = MessageBoxW(nullptr, W("The text").c_str(), W("Box title").c_str(), answer.type);
    });
    HWND box = wait_for_window(dialog, W("Box title"));
    expect(out, box != nullptr, "the box is a #32770 window captioned with the title" + context);
    if (box) {
      expect(out, GetWindowThreadProcessId(box, nullptr) == box_thread,
             "the box belongs to its thread" + context);
      // Windows fills the box's controls after it has its caption: wait for the text too.
      HWND text = nullptr;
      for (int i = 0; i < 100 && !text; ++i) {
        text = FindWindowExW(box, nullptr, W("Static").c_str(), W("The text").c_str());
        if (!text) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      expect(out, text != nullptr, "a static control shows the text" + context);
      // Each button's id equals the answer it gives, so GetDlgItem(box, IDCANCEL) finds the Cancel
      // button.
      HWND button = GetDlgItem(box, answer.expected);
      expect(out, button != nullptr, "a button numbered with its answer" + context);
      if (answer.press != 0) {
        // Posts the notification a click would send: the button id and BN_CLICKED in wParam, and
        // the button handle in lParam.
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer.press, BN_CLICKED), reinterpret_cast<LPARAM>(button));
      } else {
        PostMessageW(box, WM_CLOSE, 0, 0);
      }
    }
    worker.join();
    // result is read only after join, once MessageBoxW has returned on the worker.
    expect(out, result == answer.expected, "MessageBoxW answers the button pressed" + context);
    // A box that was never found passes this check, since its absence was already reported.
    expect(out, box == nullptr || !IsWindow(box), "the box is gone once answered" + context);
  }
  return out;
}

Mismatches check_registered_messages() {
  Mismatches out;
  UINT first = RegisterWindowMessageW(W("winsim check message").c_str());
  // Registered messages lie in 0xC000..0xFFFF. The name is matched in any case, so the upper-case
  // spelling returns the same value, while a different name returns a different one.
  expect(out, first >= 0xC000 && first <= 0xFFFF, "a registered message lies in 0xC000..0xFFFF");
  expect(out, RegisterWindowMessageW(W("WINSIM CHECK MESSAGE").c_str()) == first,
         "the same name, in any case, gives the same message");
  expect(out, RegisterWindowMessageW(W("winsim other message").c_str()) != first, "another name another");
  return out;
}
