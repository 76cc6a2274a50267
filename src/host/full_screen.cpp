// The library's full screen: the main window without caption and frame, covering the primary screen,
// its nearest monitor or every monitor; and coming back to the frame saved on entering it.
#include <algorithm>

#include "core/bridge.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"

namespace orven::host {

namespace {

constexpr LONG_PTR kWindowedStyle = 0x14CFC000;
constexpr LONG_PTR kFullScreenStyle = 0x0503C000;  // no caption, no frame, not yet visible
constexpr UINT kEnterFlags =
    SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW | SWP_NOCOPYBITS | SWP_NOOWNERZORDER;
// SWP_NOSIZE and SWP_NOMOVE make SetWindowPos ignore the rectangle when leaving, so the placement
// given back by SetWindowPlacement decides where the framed window goes.
constexpr UINT kLeaveFlags = kEnterFlags | SWP_NOSIZE | SWP_NOMOVE;
constexpr COLORREF kCurtain = RGB(16, 16, 16);

// Hides the old picture while the frame changes.
void paint_curtain(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  HDC dc = GetDC(window);
  HBRUSH brush = CreateSolidBrush(kCurtain);
  FillRect(dc, &client, brush);
  DeleteObject(brush);
  ReleaseDC(window, dc);
}

BOOL CALLBACK add_monitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    RECT& all = *reinterpret_cast<RECT*>(data);
    all.left = std::min(all.left, info.rcMonitor.left);
    all.top = std::min(all.top, info.rcMonitor.top);
    all.right = std::max(all.right, info.rcMonitor.right);
    all.bottom = std::max(all.bottom, info.rcMonitor.bottom);
  }
  return TRUE;
}

// Mode 1 leaves r all zero when GetMonitorInfoW fails. In mode 2, r starts as the point 0,0 and
// add_monitor grows it by each monitor: monitors at -1920,0,0,1080 and 0,0,2560,1440 give
// -1920,0,2560,1440.
RECT target_rect(HWND window, std::int32_t screen_mode) {
  RECT r{};
  if (screen_mode == 2) {
    EnumDisplayMonitors(nullptr, nullptr, add_monitor, reinterpret_cast<LPARAM>(&r));
  } else if (screen_mode == 1) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info)) r = info.rcMonitor;
  } else {
    r.right = GetSystemMetrics(SM_CXSCREEN);
    r.bottom = GetSystemMetrics(SM_CYSCREEN);
  }
  return r;
}

}  // namespace

bool has_caption(HWND window) {
  return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
}

bool apply_full_screen(bool enter, std::int32_t restore_mode, std::int32_t screen_mode) {
  HWND main = host_windows.main;
  SavedFrame& saved = sketchup_state.saved_frame;
  // has_caption means windowed. With enter true and no caption, !false == true, so it returns
  // false and changes nothing; leaving while captioned returns false the same way.
  if (!has_caption(main) == enter) return false;
  // A minimized window is shown without activation first, so the style change applies to a window
  // on screen.
  if (IsIconic(main) == TRUE) ShowWindow(main, SW_SHOWNA);
  BringWindowToTop(main);

  LONG_PTR style;
  LONG_PTR ex_style;
  UINT flags;
  if (enter) {
    // Only WS_MAXIMIZE comes from the current style; ex_style is not read here, so leaving uses
    // SavedFrame's ex_style.
    saved.style = (GetWindowLongPtrW(main, GWL_STYLE) & WS_MAXIMIZE) | kWindowedStyle;
    saved.placement.length = sizeof saved.placement;
    GetWindowPlacement(main, &saved.placement);
    style = kFullScreenStyle;
    ex_style = 0;
    flags = kEnterFlags;
  } else {
    style = saved.style;
    ex_style = saved.ex_style;
    // With restore_mode 2, the default, or any other value, the saved style and placement are used
    // unchanged.
    if (restore_mode == 0) {
      style &= ~static_cast<LONG_PTR>(WS_MAXIMIZE);
      saved.placement.flags = 0;
      saved.placement.showCmd = SW_SHOWNORMAL;
    } else if (restore_mode == 1) {
      style |= WS_MAXIMIZE;
      saved.placement.flags = WPF_RESTORETOMAXIMIZED;
      saved.placement.showCmd = SW_SHOWMAXIMIZED;
    }
    flags = kLeaveFlags;
  }

  // Painting is locked while both styles change, so no half-changed frame is drawn. The lock ends
  // before SetWindowPos, whose SWP_FRAMECHANGED makes the new frame take effect.
  paint_curtain(main);
  LockWindowUpdate(main);
  SetWindowLongPtrW(main, GWL_EXSTYLE, ex_style);
  SetWindowLongPtrW(main, GWL_STYLE, style);
  LockWindowUpdate(nullptr);
  // A frame never saved (full screen from before the library came) has no placement to give back.
  if (!enter && saved.placement.length == sizeof saved.placement) SetWindowPlacement(main, &saved.placement);
  RECT r = target_rect(main, screen_mode);
  // Entering the nearest monitor at 1920,0,3840,1080 places the window at 1920,0, sized 1920 by
  // 1080.
  SetWindowPos(main, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
  return true;
}

namespace methods {

// switch_full_screen(state, restore_mode = 2, screen_mode = 1)
VALUE switch_full_screen(int argc, const VALUE* argv, VALUE) {
  check_argc(argc, 1, 3);
  bool enter = to_bool(argv[0]);
  std::int32_t restore_mode = argc > 1 ? to_i32(argv[1]) : 2;
  std::int32_t screen_mode = argc > 2 ? to_i32(argv[2]) : 1;
  // The arguments are captured by value because the call may run later, on the host's window
  // thread.
  return from_bool(on_host_thread([=]() { return apply_full_screen(enter, restore_mode, screen_mode); }));
}

VALUE is_full_screen(VALUE) {
  // Any window without both caption bits counts as full screen, even one that did not enter it
  // through apply_full_screen.
  return from_bool(!has_caption(host_windows.main));
}

}  // namespace methods

}  // namespace orven::host
