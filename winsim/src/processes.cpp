// Processes (win32-semantics 12.11): the current process, the system's own (process 4, owner of the
// desktop, which cannot be opened) and logical processes that tests add. A logical process has an id and
// an executable path of its own and owns the windows created while it is current for a thread; it shares
// the real process's memory, so ReadProcessMemory reads the given addresses of this process, through the
// kernel (process_vm_readv), so that an unreadable address fails instead of crashing.
#include <pthread.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <map>
#include <mutex>
#include <string>

#include <winsim/control.h>

#include "state.hpp"

namespace winsim::detail {

// getpid is a system call every time, and every message sent within the process asks for the current
// process, where Windows reads it from the thread's own block: the id is kept, and the child of a fork
// (the tests' forked runs) reads its own again.
namespace {

std::atomic<DWORD> kept_pid{0};

void forget_kept_pid() {
  kept_pid.store(0, std::memory_order_relaxed);
}

}  // namespace

DWORD real_process_id() {
  DWORD pid = kept_pid.load(std::memory_order_relaxed);
  if (pid != 0) return pid;
  static const int forget_after_fork = pthread_atfork(nullptr, nullptr, forget_kept_pid);
  static_cast<void>(forget_after_fork);
  pid = static_cast<DWORD>(getpid());
  kept_pid.store(pid, std::memory_order_relaxed);
  return pid;
}

namespace {

struct Processes {
  std::mutex mutex;
  std::map<DWORD, wstring> logical;  // pid -> executable path
  std::map<HANDLE, DWORD> handles;   // open process handles -> pid
  wstring own_path;                  // empty: the real executable's path
  DWORD next_pid = 0x7000;
  std::uintptr_t next_handle = 0x40000010;
};

Processes& processes() {
  static auto* table = new Processes;  // never destroyed, like the window state
  return *table;
}

thread_local DWORD t_current_process = 0;


wstring real_executable_path() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? wstring(buf, buf + n) : wstring();
}

// The executable path of an open process handle; false for a handle that names no open process.
bool path_of(HANDLE process, wstring& path) {
  Processes& p = processes();
  std::lock_guard<std::mutex> lock(p.mutex);
  auto handle = p.handles.find(process);
  if (handle == p.handles.end()) return false;
  if (handle->second == real_process_id()) {
    path = p.own_path;
    return true;
  }
  auto logical = p.logical.find(handle->second);
  if (logical == p.logical.end()) return false;
  path = logical->second;
  return true;
}

// Copies as much of the text as the buffer holds, with a terminator only when there is room for it (as
// Wine does); the count copied without it, 0 on failure.
DWORD copy_name(const wstring& text, LPWSTR buf, DWORD size) {
  if (!buf || size == 0 || text.empty()) {
    set_error(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::size_t count = std::min<std::size_t>(text.size(), size);
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(count), buf);
  if (count < size) buf[count] = 0;
  return static_cast<DWORD>(count);
}

// The executable's path of an open process handle, the real one when none was configured.
bool executable_path(HANDLE process, wstring& path) {
  if (!path_of(process, path)) {
    set_error(ERROR_INVALID_HANDLE);
    return false;
  }
  if (path.empty()) path = real_executable_path();
  return true;
}

std::size_t base_name_start(const wstring& path) {
  std::size_t separator = path.find_last_of(u"/\\");
  return separator == wstring::npos ? 0 : separator + 1;
}

}  // namespace

DWORD current_process_id() {
  return t_current_process != 0 ? t_current_process : real_process_id();
}

std::size_t open_process_handles() {
  Processes& p = processes();
  std::lock_guard<std::mutex> lock(p.mutex);
  return p.handles.size();
}

}  // namespace winsim::detail

using namespace winsim::detail;

namespace winsim {

DWORD add_process(const std::u16string& executable_path) {
  Processes& p = processes();
  std::lock_guard<std::mutex> lock(p.mutex);
  DWORD pid = p.next_pid;
  p.next_pid += 4;
  if (pid == real_process_id()) pid = p.next_pid, p.next_pid += 4;
  p.logical.emplace(pid, executable_path);
  return pid;
}

bool set_thread_process(DWORD pid) {
  if (pid == 0 || pid == real_process_id()) {
    t_current_process = 0;
    return true;
  }
  Processes& p = processes();
  std::lock_guard<std::mutex> lock(p.mutex);
  if (p.logical.count(pid) == 0) return false;
  t_current_process = pid;
  return true;
}

bool end_process(DWORD pid) {
  {
    Processes& p = processes();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.logical.erase(pid) == 0) return false;
  }
  // Its windows go, as when a process ends.
  std::vector<HWND> windows;
  {
    State& s = state();
    Lock lock(s.mutex);
    for (const auto& [hwnd, win] : s.windows) {
      if (win->process_id == pid && win->parent == s.desktop) windows.push_back(hwnd);
    }
  }
  for (HWND hwnd : windows)
    DestroyWindow(hwnd);
  return true;
}

void set_executable_path(const std::u16string& path) {
  Processes& p = processes();
  std::lock_guard<std::mutex> lock(p.mutex);
  p.own_path = path;
}

}  // namespace winsim

extern "C" {

HANDLE WINAPI OpenProcess(DWORD, BOOL, DWORD dwProcessId) {
  if (dwProcessId == kSystemProcessId) {
    set_error(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  Processes& p = processes();
  std::lock_guard<std::mutex> lock(p.mutex);
  if (dwProcessId != real_process_id() && p.logical.count(dwProcessId) == 0) {
    set_error(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto handle = reinterpret_cast<HANDLE>(p.next_handle);
  p.next_handle += 4;
  p.handles.emplace(handle, dwProcessId);
  return handle;
}

BOOL WINAPI CloseHandle(HANDLE hObject) {
  {
    Processes& p = processes();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.handles.erase(hObject) != 0) return TRUE;
  }
  if (close_thread_handle(hObject) || close_event_handle(hObject)) return TRUE;
  set_error(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL WINAPI ReadProcessMemory(HANDLE hProcess, LPCVOID lpBaseAddress, LPVOID lpBuffer, SIZE_T nSize,
                              SIZE_T* lpNumberOfBytesRead) {
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = 0;
  wstring path;
  if (!path_of(hProcess, path)) {
    set_error(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The kernel copies page by page and stops at the first unreadable one: a partial copy, as on Windows.
  SIZE_T done = 0;
  while (done < nSize) {
    iovec local{static_cast<char*>(lpBuffer) + done, nSize - done};
    iovec remote{const_cast<char*>(static_cast<const char*>(lpBaseAddress)) + done, nSize - done};
    ssize_t n = process_vm_readv(getpid(), &local, 1, &remote, 1, 0);
    if (n <= 0) break;
    done += static_cast<SIZE_T>(n);
  }
  if (lpNumberOfBytesRead) *lpNumberOfBytesRead = done;
  if (done == nSize) return TRUE;
  set_error(ERROR_PARTIAL_COPY);
  return FALSE;
}

DWORD WINAPI K32GetModuleFileNameExW(HANDLE hProcess, HMODULE, LPWSTR lpFilename, DWORD nSize) {
  wstring path;
  return executable_path(hProcess, path) ? copy_name(path, lpFilename, nSize) : 0;
}

DWORD WINAPI K32GetModuleBaseNameW(HANDLE hProcess, HMODULE, LPWSTR lpBaseName, DWORD nSize) {
  wstring path;
  return executable_path(hProcess, path) ? copy_name(path.substr(base_name_start(path)), lpBaseName, nSize)
                                         : 0;
}
}
