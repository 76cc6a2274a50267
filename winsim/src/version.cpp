// GetVersionExW (win32-semantics 12.9): the simulated process has no manifest that declares newer
// systems, so it is told what Windows 8.1 and later tell such a process, 6.2 build 9200. ntdll's
// RtlGetVersion tells the system's own version: Windows 10 22H2, 10.0 build 19045.
#include <algorithm>

#include "modules.hpp"
#include "state.hpp"

namespace winsim::detail {
namespace {

// Fills a version record of either size; false, with nothing written, for another size.
bool fill_version(OSVERSIONINFOW* info, DWORD major, DWORD minor, DWORD build) {
  DWORD size = info->dwOSVersionInfoSize;
  if (size != sizeof(OSVERSIONINFOW) && size != sizeof(OSVERSIONINFOEXW)) return false;
  info->dwMajorVersion = major;
  info->dwMinorVersion = minor;
  info->dwBuildNumber = build;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  std::fill(std::begin(info->szCSDVersion), std::end(info->szCSDVersion), 0);
  if (size == sizeof(OSVERSIONINFOEXW)) {
    auto* ex = reinterpret_cast<OSVERSIONINFOEXW*>(info);
    ex->wServicePackMajor = 0;
    ex->wServicePackMinor = 0;
    ex->wSuiteMask = 0x100;  // VER_SUITE_SINGLEUSERTS
    ex->wProductType = 1;    // VER_NT_WORKSTATION
    ex->wReserved = 0;
  }
  return true;
}

}  // namespace

LONG WINAPI rtl_get_version(OSVERSIONINFOW* info) {
  constexpr LONG kInvalidParameter = static_cast<LONG>(0xC000000D);  // STATUS_INVALID_PARAMETER
  return info && fill_version(info, 10, 0, 19045) ? 0 : kInvalidParameter;
}

}  // namespace winsim::detail

extern "C" BOOL WINAPI GetVersionExW(LPOSVERSIONINFOW lpVersionInformation) {
  using winsim::detail::set_error;
  if (!lpVersionInformation) {
    set_error(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!winsim::detail::fill_version(lpVersionInformation, 6, 2, 9200)) {
    set_error(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  return TRUE;
}
