// The monitors (win32-semantics 12.5): EnumDisplayMonitors, GetMonitorInfoW and MonitorFromWindow over
// the rectangles that tests set. A monitor's handle is its place in the list plus a base; there is no
// task bar, so a monitor's work area is all of it.
#include <winsim/control.h>

#include <algorithm>
#include <climits>
#include <mutex>

#include "metrics.hpp"
#include "monitors.hpp"

namespace winsim::detail {
namespace {

constexpr std::uintptr_t kFirstMonitor = 0x00010001;

struct Monitors {
  std::mutex mutex;
  std::vector<RECT> rects{RECT{0, 0, metrics::kScreenWidth, metrics::kScreenHeight}};
};

Monitors& monitors() {
  static Monitors* m = new Monitors;  // never destroyed: usable during process exit
  return *m;
}

HMONITOR monitor_handle(std::size_t index) {
  return reinterpret_cast<HMONITOR>(kFirstMonitor + index);
}

// The place of a monitor handle in `rects`, or rects.size() for a handle that names none.
std::size_t monitor_index(HMONITOR monitor, const std::vector<RECT>& rects) {
  auto value = reinterpret_cast<std::uintptr_t>(monitor);
  return value >= kFirstMonitor && value - kFirstMonitor < rects.size() ? value - kFirstMonitor
                                                                        : rects.size();
}

long long overlap(const RECT& a, const RECT& b) {
  long long width = std::min<long long>(a.right, b.right) - std::max<long long>(a.left, b.left);
  long long height = std::min<long long>(a.bottom, b.bottom) - std::max<long long>(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

// The square of the distance between two rectangles (0 when they touch or overlap).
long long distance(const RECT& a, const RECT& b) {
  long long dx = std::max<long long>(
      {0, static_cast<long long>(b.left) - a.right, static_cast<long long>(a.left) - b.right});
  long long dy = std::max<long long>(
      {0, static_cast<long long>(b.top) - a.bottom, static_cast<long long>(a.top) - b.bottom});
  return dx * dx + dy * dy;
}

}  // namespace

std::vector<RECT> monitor_rects() {
  Monitors& m = monitors();
  std::lock_guard<std::mutex> lock(m.mutex);
  return m.rects;
}

}  // namespace winsim::detail

using namespace winsim::detail;

bool winsim::set_monitors(const std::vector<RECT>& rects) {
  if (rects.empty() || rects.front().left != 0 || rects.front().top != 0) return false;
  for (const RECT& r : rects) {
    if (r.right <= r.left || r.bottom <= r.top) return false;
  }
  Monitors& m = monitors();
  std::lock_guard<std::mutex> lock(m.mutex);
  m.rects = rects;
  return true;
}

extern "C" {

// Without a device context or clip rectangle: every monitor, with its rectangle, until the procedure
// answers FALSE.
BOOL WINAPI EnumDisplayMonitors(HDC, const RECT* lprcClip, MONITORENUMPROC lpfnEnum, LPARAM dwData) {
  if (!lpfnEnum) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::vector<RECT> rects = monitor_rects();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    RECT r = rects[i];
    if (lprcClip && overlap(r, *lprcClip) == 0) continue;
    if (!lpfnEnum(monitor_handle(i), nullptr, &r, dwData)) break;
  }
  return TRUE;
}

BOOL WINAPI GetMonitorInfoW(HMONITOR hMonitor, LPMONITORINFO lpmi) {
  std::vector<RECT> rects = monitor_rects();
  std::size_t index = monitor_index(hMonitor, rects);
  if (index == rects.size()) {
    SetLastError(ERROR_INVALID_MONITOR_HANDLE);
    return FALSE;
  }
  if (!lpmi || (lpmi->cbSize != sizeof(MONITORINFO) && lpmi->cbSize != sizeof(MONITORINFOEXW))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  lpmi->rcMonitor = lpmi->rcWork = rects[index];
  lpmi->dwFlags = index == 0 ? MONITORINFOF_PRIMARY : 0;
  if (lpmi->cbSize == sizeof(MONITORINFOEXW)) {
    std::u16string device = u"\\\\.\\DISPLAY" + std::u16string(1, static_cast<char16_t>(u'1' + index % 9));
    WCHAR* name = reinterpret_cast<MONITORINFOEXW*>(lpmi)->szDevice;
    std::copy(device.begin(), device.end(), name);
    name[device.size()] = 0;
  }
  return TRUE;
}

// The monitor with the largest part of the window (a minimized window counts with its restored
// rectangle); with none, as the flags say: none, the primary, or the nearest.
HMONITOR WINAPI MonitorFromWindow(HWND hwnd, DWORD dwFlags) {
  RECT r{};
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (IsIconic(hwnd) && GetWindowPlacement(hwnd, &placement)) {
    r = placement.rcNormalPosition;
  } else if (!GetWindowRect(hwnd, &r)) {
    return dwFlags == MONITOR_DEFAULTTONULL ? nullptr : monitor_handle(0);
  }
  std::vector<RECT> rects = monitor_rects();
  std::size_t best = rects.size();
  long long best_overlap = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    long long area = overlap(rects[i], r);
    if (area > best_overlap) best_overlap = area, best = i;
  }
  if (best < rects.size()) return monitor_handle(best);
  if (dwFlags == MONITOR_DEFAULTTOPRIMARY) return monitor_handle(0);
  if (dwFlags != MONITOR_DEFAULTTONEAREST) return nullptr;
  long long best_distance = LLONG_MAX;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    long long d = distance(rects[i], r);
    if (d < best_distance) best_distance = d, best = i;
  }
  return monitor_handle(best);
}
}
