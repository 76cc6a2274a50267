// The version, system metrics, network adapters and loading libraries (win32-semantics 12.4, 12.9,
// 12.10). The library to load is named by the environment variable WINSIM_CHECK_LIBRARY.
#include <cstring>
#include <utility>
#include <vector>

#include "portable/checks.hpp"
#include "portable/recorder.hpp"
#include "portable/win32.hpp"
// After windows.h, which it needs.
#if defined(_WIN32)
#include <iphlpapi.h>
#else
#include <winsim/iphlpapi.h>
#endif

Mismatches check_version() {
  Mismatches out;
  OSVERSIONINFOW info{};
  // The size field tells GetVersionExW which record it is given. The base record is passed first,
  // then the longer EX record cast to the base type.
  info.dwOSVersionInfoSize = sizeof info;
  expect(
      out,
      GetVersionExW(&info) == TRUE && info.dwMajorVersion >= 6 && info.dwPlatformId == VER_PLATFORM_WIN32_NT,
      "GetVersionExW with the size of OSVERSIONINFOW");
  OSVERSIONINFOEXW ex{};
  ex.dwOSVersionInfoSize = sizeof ex;
  expect(out,
         GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&ex)) == TRUE &&
             ex.dwMajorVersion == info.dwMajorVersion,
         "GetVersionExW with the size of OSVERSIONINFOEXW");
  // ntdll's RtlGetVersion, looked up by name, tells the system's own version, which no manifest lowers.
  using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  HMODULE ntdll = GetModuleHandleW(W("ntdll.dll").c_str());
  // GetModuleHandleW does not load the module. If ntdll is not found, found stays null, and the &&
  // checks below fail without making the call.
  FARPROC found = ntdll ? GetProcAddress(ntdll, "RtlGetVersion") : nullptr;
  expect(out, found != nullptr, "ntdll exports RtlGetVersion");
  OSVERSIONINFOW real{};
  real.dwOSVersionInfoSize = sizeof real;
  // The FARPROC is cast through void* to the typed pointer. A return value of 0 is the success
  // status the check requires.
  expect(out,
         found && reinterpret_cast<GetVersion>(reinterpret_cast<void*>(found))(&real) == 0 &&
             real.dwMajorVersion >= info.dwMajorVersion && real.dwPlatformId == VER_PLATFORM_WIN32_NT,
         "RtlGetVersion: at least the version GetVersionExW tells");
  // The last error is cleared so that ERROR_PROC_NOT_FOUND can only come from the failing
  // GetProcAddress below.
  SetLastError(0);
  expect(out, ntdll && !GetProcAddress(ntdll, "NoSuchFunction") && GetLastError() == ERROR_PROC_NOT_FOUND,
         "GetProcAddress of a name the module does not export");
  return out;
}

Mismatches check_system_metrics() {
  Mismatches out;
  int width = GetSystemMetrics(SM_CXSCREEN);
  int height = GetSystemMetrics(SM_CYSCREEN);
  expect(out, width > 0 && height > 0, "the screen has a size");
  expect(out, GetSystemMetrics(SM_CXVIRTUALSCREEN) >= width && GetSystemMetrics(SM_CYVIRTUALSCREEN) >= height,
         "the virtual screen holds the primary screen");
  expect(out, GetSystemMetrics(SM_CMONITORS) >= 1, "at least one monitor");
  // Both -1 and 100000 lie outside the defined indices, and 0 is expected for each.
  expect(out, GetSystemMetrics(-1) == 0 && GetSystemMetrics(100000) == 0, "an undefined index gives 0");
  return out;
}

namespace {

// Appends each monitor with its rectangle, then returns TRUE so the enumeration goes on. With the
// null dc that EnumDisplayMonitors(nullptr, ...) passes, the stored rectangle is the one given.
// Otherwise it stores the inverted RECT{1, 1, 0, 0}, which no rcMonitor matches.
BOOL CALLBACK collect_monitor(HMONITOR monitor, HDC dc, LPRECT rect, LPARAM data) {
  auto* found = reinterpret_cast<std::vector<std::pair<HMONITOR, RECT>>*>(data);
  found->push_back({monitor, dc == nullptr && rect ? *rect : RECT{1, 1, 0, 0}});
  return TRUE;
}

// Counts its calls and returns FALSE, so a correct enumeration stops after exactly one call.
BOOL CALLBACK stop_at_first_monitor(HMONITOR, HDC, LPRECT, LPARAM data) {
  ++*reinterpret_cast<int*>(data);
  return FALSE;
}

}  // namespace

// The system's own monitors (one or more, the primary at (0, 0)), whatever they are.
Mismatches check_monitors() {
  Mismatches out;
  std::vector<std::pair<HMONITOR, RECT>> found;
  expect(out,
         EnumDisplayMonitors(nullptr, nullptr, collect_monitor, reinterpret_cast<LPARAM>(&found)) == TRUE,
         "EnumDisplayMonitors succeeds");
  // The count must equal SM_CMONITORS: no monitor is skipped or listed twice.
  expect(out, found.size() == static_cast<std::size_t>(GetSystemMetrics(SM_CMONITORS)),
         "every monitor is listed once");
  int calls = 0;
  EnumDisplayMonitors(nullptr, nullptr, stop_at_first_monitor, reinterpret_cast<LPARAM>(&calls));
  expect(out, calls == 1, "a procedure answering FALSE ends the enumeration");
  // With no monitor listed, the per-monitor and primary checks have nothing to look at.
  if (found.empty()) return out;

  HMONITOR primary = nullptr;
  for (const auto& [monitor, rect] : found) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    bool ok = GetMonitorInfoW(monitor, &info) == TRUE;
    // memcmp compares all four edges of the rectangle at once.
    expect(out, ok && std::memcmp(&info.rcMonitor, &rect, sizeof rect) == 0,
           "GetMonitorInfoW gives the enumerated rectangle");
    // If several monitors carry the flag, the last one wins. If none does, primary stays null and
    // the next check fails.
    if (ok && (info.dwFlags & MONITORINFOF_PRIMARY)) primary = monitor;
  }
  MONITORINFO info{};
  info.cbSize = sizeof info;
  expect(out,
         primary && GetMonitorInfoW(primary, &info) && info.rcMonitor.left == 0 && info.rcMonitor.top == 0 &&
             info.rcMonitor.right == GetSystemMetrics(SM_CXSCREEN) &&
             info.rcMonitor.bottom == GetSystemMetrics(SM_CYSCREEN),
         "the primary monitor is the screen, at (0, 0)");
  // One byte less than MONITORINFO matches neither record size, so the call must refuse it.
  info.cbSize = sizeof info - 1;
  expect(out, GetMonitorInfoW(primary, &info) == FALSE, "GetMonitorInfoW refuses a size it does not know");
  MONITORINFOEXW ex{};
  ex.cbSize = sizeof ex;
  // Passing the size of MONITORINFOEXW asks for the longer record. The check only requires that
  // its device name begins with a backslash.
  expect(out, GetMonitorInfoW(primary, reinterpret_cast<MONITORINFO*>(&ex)) == TRUE && ex.szDevice[0] == '\\',
         "GetMonitorInfoW fills the device name of the longer record");

  Recorder& r = Recorder::fresh();
  HWND on_screen = r.create("on_screen", 0, WS_POPUP, 10, 10, 50, 50, nullptr);
  // At -100000 the window lies outside every monitor, which exercises each MONITOR_DEFAULTTO*
  // rule.
  HWND far_away = r.create("far_away", 0, WS_POPUP, -100000, -100000, 50, 50, nullptr);
  expect(out, MonitorFromWindow(on_screen, MONITOR_DEFAULTTONULL) == primary,
         "a window on the primary monitor is on it");
  expect(out, MonitorFromWindow(far_away, MONITOR_DEFAULTTONULL) == nullptr,
         "a window on no monitor has none by MONITOR_DEFAULTTONULL");
  expect(out, MonitorFromWindow(far_away, MONITOR_DEFAULTTOPRIMARY) == primary,
         "MONITOR_DEFAULTTOPRIMARY gives the primary");
  // The nearest monitor need not be the primary; the check only requires that one is given.
  expect(out, MonitorFromWindow(far_away, MONITOR_DEFAULTTONEAREST) != nullptr,
         "MONITOR_DEFAULTTONEAREST gives a monitor");
  return out;
}

Mismatches check_adapters() {
  Mismatches out;
  // A null size pointer must be refused before anything else is looked at.
  expect(out, GetAdaptersInfo(nullptr, nullptr) == ERROR_INVALID_PARAMETER, "GetAdaptersInfo without a size");
  ULONG size = 0;
  ULONG status = GetAdaptersInfo(nullptr, &size);
  expect(out, status == ERROR_BUFFER_OVERFLOW || status == ERROR_NO_DATA,
         "GetAdaptersInfo without a buffer asks for one, or has no adapter");
  // ERROR_NO_DATA means there are no adapters, so there are no records to check.
  if (status != ERROR_BUFFER_OVERFLOW) return out;
  expect(out, size >= sizeof(IP_ADAPTER_INFO), "the size needed holds a record");
  // The buffer is whole records rounded up by one, so its byte length is at least size and it is
  // aligned for IP_ADAPTER_INFO. For example, a size of 1.5 records gives 1 + 1 = 2 records.
  std::vector<IP_ADAPTER_INFO> buffer(size / sizeof(IP_ADAPTER_INFO) + 1);
  // Half a record is too small. The call must fail again and report the same size as before.
  ULONG small = sizeof(IP_ADAPTER_INFO) / 2;
  expect(out, GetAdaptersInfo(buffer.data(), &small) == ERROR_BUFFER_OVERFLOW && small == size,
         "a buffer too small: the size needed again");
  expect(out, GetAdaptersInfo(buffer.data(), &size) == ERROR_SUCCESS,
         "GetAdaptersInfo with the size it asked for");
  const char* begin = reinterpret_cast<const char*>(buffer.data());
  // Follows the Next chain and requires every record to lie inside the first size bytes. The loop
  // stops at the first record that does not, rather than reading it.
  for (const IP_ADAPTER_INFO* a = buffer.data(); a; a = a->Next) {
    const char* at = reinterpret_cast<const char*>(a);
    expect(out, at >= begin && at + sizeof *a <= begin + size, "the records are linked inside the buffer");
    if (at < begin || at + sizeof *a > begin + size) break;
    expect(out, a->AddressLength <= MAX_ADAPTER_ADDRESS_LENGTH, "an address fits its field");
  }
  return out;
}

Mismatches check_libraries() {
  Mismatches out;
  SetLastError(0);
  expect(out,
         LoadLibraryW(W("winsim_no_such_library.dll").c_str()) == nullptr &&
             GetLastError() == ERROR_MOD_NOT_FOUND,
         "LoadLibraryW of a missing library: ERROR_MOD_NOT_FOUND");
  // 40000 units exceed any path length. Only the null result is checked, not the error code.
  expect(out, LoadLibraryW(wstring(40000, 'x').c_str()) == nullptr, "LoadLibraryW of a name beyond any path");
  expect(out, FreeLibrary(nullptr) == FALSE, "FreeLibrary of the null handle");
  WCHAR path[1024];
  // If the variable is unset, the %...% text is left as it stands, so path starts with '%'. A
  // length of 0 means failure, and a length over 1024 means the buffer was too small.
  DWORD length = ExpandEnvironmentStringsW(W("%WINSIM_CHECK_LIBRARY%").c_str(), path, 1024);
  if (length == 0 || length > 1024 || path[0] == '%') {
    expect(out, false, "WINSIM_CHECK_LIBRARY names no library");
    return out;
  }
  HMODULE first = LoadLibraryW(path);
  // Loading the same path again must return the same module handle. That is why FreeLibrary is
  // called twice, and a third call must fail.
  HMODULE second = LoadLibraryW(path);
  expect(out, first != nullptr && first == second, "LoadLibraryW of a path, twice: one module");
  expect(out, FreeLibrary(first) == TRUE && FreeLibrary(second) == TRUE, "FreeLibrary once per load");
  expect(out, FreeLibrary(first) == FALSE, "FreeLibrary of a module no longer loaded");
  return out;
}
