#include "sim_controls.hpp"
#include "system_controls.hpp"
// After windows.h (platform.hpp, through system_controls.hpp).
#include <tlhelp32.h>

namespace host {

namespace {

BOOL CALLBACK count_own_child(HWND window, LPARAM count) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId()) ++*reinterpret_cast<std::size_t*>(count);
  return TRUE;
}

// The process's top-level windows with all their descendants.
BOOL CALLBACK count_own_window(HWND window, LPARAM count) {
  count_own_child(window, count);
  EnumChildWindows(window, count_own_child, count);
  return TRUE;
}

std::size_t own_windows() {
  std::size_t count = 0;
  EnumWindows(count_own_window, reinterpret_cast<LPARAM>(&count));
  return count;
}

// The process's threads in a snapshot of the system's; false when no snapshot could be taken.
bool own_threads(std::size_t& count) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  count = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  }
  CloseHandle(snapshot);
  return true;
}

// GetGuiResources answers 0 both for none and for a failure; a system that does not count them says so
// in the last error.
ObjectCount gui_resources(const char* kind, DWORD which) {
  SetLastError(0);
  DWORD count = GetGuiResources(GetCurrentProcess(), which);
  return {kind, count != 0 || GetLastError() == 0, count};
}

}  // namespace

std::size_t open_registry_keys() {
  needs_the_simulation();
}

std::vector<ObjectCount> object_counts() {
  DWORD handles = 0;
  // Every process holds handles: a count of 0 is a system that does not count them.
  bool handles_reported = GetProcessHandleCount(GetCurrentProcess(), &handles) && handles != 0;
  std::size_t threads = 0;
  bool threads_reported = own_threads(threads);
  return {{"windows", true, own_windows()},
          gui_resources("gdi_objects", GR_GDIOBJECTS),
          gui_resources("user_objects", GR_USEROBJECTS),
          {"kernel_handles", handles_reported, handles},
          {"threads", threads_reported, threads}};
}

std::uint64_t resident_memory() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return counters.WorkingSetSize;
}

bool set_monitors(const std::vector<RECT>&) {
  needs_the_simulation();
}

bool set_adapters(const std::vector<Adapter>&) {
  needs_the_simulation();
}

}  // namespace host
