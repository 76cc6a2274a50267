// CreateThread (suspended or not), ResumeThread, waiting for a thread to end (or for an event,
// kernel_events.cpp), and critical sections.
// Threads are real threads; each takes its simulated thread id before running its procedure.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <winsim/control.h>

#include "state.hpp"

namespace winsim::detail {
namespace {

// Thread objects alive: as on Windows, one lives while its thread runs or a handle to it is open.
std::atomic<std::size_t> thread_objects{0};

// Owned jointly by the handle table and the running thread's closure through shared_ptr, so the
// object outlives whichever lets go first; copying is deleted so the live count changes only on
// real construction and destruction.
struct KernelThread {
  KernelThread() { ++thread_objects; }
  ~KernelThread() { --thread_objects; }
  KernelThread(const KernelThread&) = delete;
  KernelThread& operator=(const KernelThread&) = delete;

  // Guards suspend_count, finished and exit_code; changed is notified when the suspend count
  // reaches zero or the procedure returns.
  std::mutex mutex;
  std::condition_variable changed;
  DWORD suspend_count = 0;
  bool finished = false;
  DWORD exit_code = 0;
};

struct ThreadHandles {
  std::mutex mutex;
  // Closing a handle only drops the table's reference to the thread object.
  std::map<HANDLE, std::shared_ptr<KernelThread>> open;
  std::uintptr_t next_handle = 0x50000010;
};

ThreadHandles& thread_handles() {
  static auto* table = new ThreadHandles;  // never destroyed: threads may outlive static destruction
  return *table;
}

// Returns a shared_ptr copy, so a caller keeps the object alive even if another thread closes the
// handle meanwhile.
std::shared_ptr<KernelThread> find_thread(HANDLE handle) {
  ThreadHandles& t = thread_handles();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto found = t.open.find(handle);
  return found == t.open.end() ? nullptr : found->second;
}

// The CRITICAL_SECTION's DebugInfo field carries the recursive mutex, so the section must have
// been initialized first.
std::recursive_mutex* section_lock(LPCRITICAL_SECTION section) {
  return static_cast<std::recursive_mutex*>(section->DebugInfo);
}

}  // namespace

// Counts thread objects, not open handles: a closed handle's object still counts while its thread
// runs.
std::size_t live_threads() {
  return thread_objects;
}

bool close_thread_handle(HANDLE handle) {
  ThreadHandles& t = thread_handles();
  std::lock_guard<std::mutex> lock(t.mutex);
  return t.open.erase(handle) != 0;
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

HANDLE WINAPI CreateThread(void*, SIZE_T, LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter,
                           DWORD dwCreationFlags, LPDWORD lpThreadId) {
  if (!lpStartAddress) {
    set_error(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto thread = std::make_shared<KernelThread>();
  thread->suspend_count = (dwCreationFlags & CREATE_SUSPENDED) ? 1 : 0;
  DWORD id = allocate_thread_id();
  DWORD process = current_process_id();
  // The thread starts before its handle is registered; it holds its own reference, takes its
  // simulated id, and carries over the creator's simulated process when its own differs.
  std::thread([thread, id, process, lpStartAddress, lpParameter] {
    adopt_thread_id(id);
    if (process != static_cast<DWORD>(GetCurrentProcessId())) winsim::set_thread_process(process);
    {
      std::unique_lock<std::mutex> lock(thread->mutex);
      // With CREATE_SUSPENDED the count starts at 1, so the procedure does not run until
      // ResumeThread lowers it to 0.
      thread->changed.wait(lock, [&] { return thread->suspend_count == 0; });
    }
    // The procedure runs without the thread's mutex held, so waits and resumes from other threads
    // are not blocked.
    DWORD code = lpStartAddress(lpParameter);
    std::lock_guard<std::mutex> lock(thread->mutex);
    thread->finished = true;
    thread->exit_code = code;
    thread->changed.notify_all();
  }).detach();
  ThreadHandles& t = thread_handles();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto handle = reinterpret_cast<HANDLE>(t.next_handle);
  // Handles step by 4: the first is 0x50000010, the next 0x50000014.
  t.next_handle += 4;
  t.open.emplace(handle, std::move(thread));
  if (lpThreadId) *lpThreadId = id;
  return handle;
}

DWORD WINAPI ResumeThread(HANDLE hThread) {
  std::shared_ptr<KernelThread> thread = find_thread(hThread);
  if (!thread) {
    set_error(ERROR_INVALID_HANDLE);
    return static_cast<DWORD>(-1);
  }
  std::lock_guard<std::mutex> lock(thread->mutex);
  DWORD previous = thread->suspend_count;
  // Returns the count before the call: a suspended thread at 1 gives 1 and starts; a second call
  // gives 0 and changes nothing.
  if (previous > 0 && --thread->suspend_count == 0) thread->changed.notify_all();
  return previous;
}

DWORD WINAPI WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
  // Event handles are tried first; anything else must be an open thread handle.
  if (is_event_handle(hHandle)) return wait_for_event(hHandle, dwMilliseconds);
  std::shared_ptr<KernelThread> thread = find_thread(hHandle);
  if (!thread) {
    set_error(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  std::unique_lock<std::mutex> lock(thread->mutex);
  auto done = [&] { return thread->finished; };
  if (dwMilliseconds == INFINITE) {
    thread->changed.wait(lock, done);
    return WAIT_OBJECT_0;
  }
  return thread->changed.wait_for(lock, std::chrono::milliseconds(dwMilliseconds), done) ? WAIT_OBJECT_0
                                                                                         : WAIT_TIMEOUT;
}

BOOL WINAPI GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode) {
  std::shared_ptr<KernelThread> thread = find_thread(hThread);
  if (!thread || !lpExitCode) {
    set_error(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(thread->mutex);
  *lpExitCode = thread->finished ? thread->exit_code : STILL_ACTIVE;
  return TRUE;
}

void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  *lpCriticalSection = CRITICAL_SECTION{};
  // A recursive mutex lets the owning thread enter again; RecursionCount tracks the depth.
  lpCriticalSection->DebugInfo = new std::recursive_mutex;
}

void WINAPI EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  section_lock(lpCriticalSection)->lock();
  ++lpCriticalSection->RecursionCount;
}

void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  // Lowered before unlocking, while this thread still owns the section.
  --lpCriticalSection->RecursionCount;
  section_lock(lpCriticalSection)->unlock();
}

void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  // After this the section must be initialized again before any Enter or Leave.
  delete section_lock(lpCriticalSection);
  lpCriticalSection->DebugInfo = nullptr;
}
}
