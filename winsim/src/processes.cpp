// OpenProcess, CloseHandle and the executable's names (win32-semantics 12.11). The simulated system
// has the current process and the system's own (process 4, owner of the desktop), which cannot be
// opened.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>

#include "handle_set.hpp"
#include "state.hpp"

namespace winsim::detail {
namespace {

HandleSet<HANDLE>& processes() {
  static auto* set = new HandleSet<HANDLE>(0x40000010);  // never destroyed, like the window state
  return *set;
}

wstring executable_path() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? wstring(buf, buf + n) : wstring();
}

// Copies as much of the text as the buffer holds, with a terminator only when there is room for it (as
// Wine does); the count copied without it, 0 on failure.
DWORD copy_name(HANDLE process, const wstring& text, LPWSTR buf, DWORD size) {
  if (!processes().contains(process)) {
    set_error(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (!buf || size == 0 || text.empty()) {
    set_error(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::size_t count = std::min<std::size_t>(text.size(), size);
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(count), buf);
  if (count < size) buf[count] = 0;
  return static_cast<DWORD>(count);
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

HANDLE WINAPI OpenProcess(DWORD, BOOL, DWORD dwProcessId) {
  if (dwProcessId == kSystemProcessId) {
    set_error(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  if (dwProcessId != static_cast<DWORD>(getpid())) {
    set_error(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return processes().open();
}

BOOL WINAPI CloseHandle(HANDLE hObject) {
  if (processes().close(hObject)) return TRUE;
  set_error(ERROR_INVALID_HANDLE);
  return FALSE;
}

DWORD WINAPI K32GetModuleFileNameExW(HANDLE hProcess, HMODULE, LPWSTR lpFilename, DWORD nSize) {
  return copy_name(hProcess, executable_path(), lpFilename, nSize);
}

DWORD WINAPI K32GetModuleBaseNameW(HANDLE hProcess, HMODULE, LPWSTR lpBaseName, DWORD nSize) {
  wstring path = executable_path();
  return copy_name(hProcess, path.substr(path.find_last_of(u'/') + 1), lpBaseName, nSize);
}
}
