// GetDC/ReleaseDC, FillRect and solid brushes. The simulation draws nothing; it keeps the handles so
// that callers see Windows' successes and failures, GetObjectW reads a brush's colour back, and the
// fills are recorded for tests.
#include <winsim/control.h>

#include <mutex>
#include <unordered_map>

#include "gdi.hpp"

namespace winsim::detail {
namespace {

// GDI handles come from their own range, apart from window handles.
struct Gdi {
  std::mutex mutex;
  std::uintptr_t next = 0x20000010;
  std::unordered_map<HDC, HWND> dcs;
  std::unordered_map<HBRUSH, COLORREF> brushes;
  std::vector<winsim::Fill> fills;
};

Gdi& gdi() {
  static Gdi* g = new Gdi;  // never destroyed, like the window state
  return *g;
}

// COLOR_* + 1 names a system colour brush where a brush is expected.
bool is_system_color_brush(HBRUSH brush) {
  auto value = reinterpret_cast<std::uintptr_t>(brush);
  return value >= 1 && value <= 31;
}

}  // namespace

HDC acquire_dc(HWND hwnd) {
  Gdi& g = gdi();
  std::lock_guard<std::mutex> lock(g.mutex);
  HDC hdc = reinterpret_cast<HDC>(g.next);
  g.next += 4;
  g.dcs.emplace(hdc, hwnd);
  return hdc;
}

bool release_dc(HDC hdc) {
  Gdi& g = gdi();
  std::lock_guard<std::mutex> lock(g.mutex);
  return g.dcs.erase(hdc) != 0;
}

std::size_t live_brushes() {
  Gdi& g = gdi();
  std::lock_guard<std::mutex> lock(g.mutex);
  return g.brushes.size();
}

std::size_t live_device_contexts() {
  Gdi& g = gdi();
  std::lock_guard<std::mutex> lock(g.mutex);
  return g.dcs.size();
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

HDC WINAPI GetDC(HWND hWnd) {
  if (hWnd && !IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return acquire_dc(hWnd);
}

int WINAPI ReleaseDC(HWND, HDC hDC) {
  return release_dc(hDC) ? 1 : 0;
}

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  Gdi& g = gdi();
  std::lock_guard<std::mutex> lock(g.mutex);
  auto dc = g.dcs.find(hDC);
  auto brush = g.brushes.find(hbr);
  if (!lprc || dc == g.dcs.end() || (brush == g.brushes.end() && !is_system_color_brush(hbr))) return 0;
  if (brush != g.brushes.end()) g.fills.push_back({dc->second, *lprc, brush->second});
  return 1;
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  Gdi& g = gdi();
  std::lock_guard<std::mutex> lock(g.mutex);
  HBRUSH brush = reinterpret_cast<HBRUSH>(g.next);
  g.next += 4;
  g.brushes.emplace(brush, color & 0x00FFFFFF);
  return brush;
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  Gdi& g = gdi();
  std::lock_guard<std::mutex> lock(g.mutex);
  return g.brushes.erase(static_cast<HBRUSH>(ho)) != 0;
}

// For a brush: its LOGBRUSH (the bytes written; the size needed when pv is NULL).
int WINAPI GetObjectW(HANDLE h, int c, LPVOID pv) {
  Gdi& g = gdi();
  std::lock_guard<std::mutex> lock(g.mutex);
  auto found = g.brushes.find(static_cast<HBRUSH>(h));
  if (found == g.brushes.end()) return 0;
  if (!pv) return sizeof(LOGBRUSH);
  if (c < static_cast<int>(sizeof(LOGBRUSH))) return 0;
  *static_cast<LOGBRUSH*>(pv) = LOGBRUSH{BS_SOLID, found->second, 0};
  return sizeof(LOGBRUSH);
}
}

std::vector<winsim::Fill> winsim::fills() {
  Gdi& g = gdi();
  std::lock_guard<std::mutex> lock(g.mutex);
  return g.fills;
}

void winsim::clear_fills() {
  Gdi& g = gdi();
  std::lock_guard<std::mutex> lock(g.mutex);
  g.fills.clear();
}
