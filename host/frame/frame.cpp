#include "frame.hpp"

#include <map>
#include <mutex>

#include "floating_windows.hpp"
#include "menu_bar.hpp"
#include "message_log.hpp"

namespace host {

// The host's own procedure of the windows whose classes it registers: it records every message.
LRESULT CALLBACK host_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  record_message(window, message, wparam, lparam);
  if (message == WM_MOUSEMOVE) {
    // The host wants to know when the mouse leaves its windows (its view highlights what is under it).
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
    TrackMouseEvent(&track);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void register_host_class(const WCHAR* name, WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = name;
  RegisterClassExW(&window_class);
}

namespace {

constexpr WCHAR kMainClass[] =
    ORVEN_WIDE("Afx:0000000140000000:b:0000000000010003:0000000000000006:0000000000000000");
// MFC names a class after its style, cursor, brush and icon: a frame with the main window's style but
// no brush has a class of its own that matches the same pattern.
constexpr WCHAR kFloatingFrameClass[] =
    ORVEN_WIDE("Afx:0000000140000000:b:0000000000010003:0000000000000000:0000000000000000");
constexpr WCHAR kHelperClass[] = ORVEN_WIDE("Afx:0000000140000000:0");
constexpr WCHAR kDockPaneClass[] =
    ORVEN_WIDE("Afx:DockPane:0000000140000000:8:0000000000010003:0000000000000000");
constexpr WCHAR kRibbonStatusBarClass[] =
    ORVEN_WIDE("Afx:RibbonStatusBar:0000000140000000:8:0000000000010003:0000000000000000");
constexpr WCHAR kStatusBarClass[] = ORVEN_WIDE("msctls_statusbar32");
constexpr WCHAR kTabControlClass[] = ORVEN_WIDE("SysTabControl32");

// The main window's style while it has its frame: an overlapped window with MFC's frame bits
// FWS_ADDTOTITLE and FWS_PREFIXTITLE (0xC000) in the low word, which MFC keeps in a frame's style.
constexpr DWORD kMainWindowStyle = WS_OVERLAPPEDWINDOW | 0xC000;

const WCHAR* viewport_class(int version) {
  if (version == 6) return ORVEN_WIDE("AfxFrameOrView70u");
  if (version <= 8) return ORVEN_WIDE("AfxFrameOrView80u");
  if (version <= 16) return ORVEN_WIDE("AfxFrameOrView100u");
  return ORVEN_WIDE("AfxFrameOrView140u");
}

const WCHAR* control_bar_class(int version) {
  return version == 6 ? ORVEN_WIDE("AfxControlBar70u") : ORVEN_WIDE("AfxControlBar80u");
}

// The commands that the view carries out itself, by virtual key (one frame per process).
std::map<UINT, UINT> view_letter_commands;

bool modifier_down() {
  return ((GetKeyState(VK_CONTROL) | GetKeyState(VK_MENU) | GetKeyState(VK_SHIFT)) & 0x8000) != 0;
}

// The view handles its tools' one-letter shortcuts itself, without the menu bar: the key, without Ctrl,
// Alt or Shift, sends the command to the main window, its parent.
LRESULT CALLBACK view_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = host_window_proc(window, message, wparam, lparam);
  if (message == WM_KEYDOWN && !modifier_down()) {
    auto found = view_letter_commands.find(static_cast<UINT>(wparam));
    if (found != view_letter_commands.end()) SendMessageW(GetParent(window), WM_COMMAND, found->second, 0);
  }
  return result;
}

// Windows of system classes (status bars, tab controls) are subclassed by the host; the recording
// procedure stands in for that subclass and hands every message to the class procedure.
std::mutex originals_mutex;
std::map<HWND, WNDPROC> original_procs;

LRESULT CALLBACK host_subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  record_message(window, message, wparam, lparam);
  WNDPROC original = nullptr;
  {
    std::lock_guard<std::mutex> lock(originals_mutex);
    auto found = original_procs.find(window);
    if (found != original_procs.end()) original = found->second;
    if (message == WM_NCDESTROY) original_procs.erase(window);
  }
  return original ? CallWindowProcW(original, window, message, wparam, lparam)
                  : DefWindowProcW(window, message, wparam, lparam);
}

// The main window carries out the host's commands that the stand-in knows.
LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = host_window_proc(window, message, wparam, lparam);
  if (message == WM_COMMAND) carry_out_command(wparam);
  return result;
}

HWND create_child(const WCHAR* class_name, HWND parent, RECT r, DWORD extra_style = 0) {
  return CreateWindowExW(0, class_name, ORVEN_WIDE(""), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | extra_style,
                         r.left, r.top, r.right - r.left, r.bottom - r.top, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

HWND create_system_child(const WCHAR* class_name, HWND parent, RECT r) {
  HWND window = create_child(class_name, parent, r);
  if (window == nullptr) return nullptr;
  std::lock_guard<std::mutex> lock(originals_mutex);
  original_procs[window] = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&host_subclass_proc)));
  return window;
}

// The client area of the main window, laid out as the host does: toolbar containers on the four sides,
// the scenes bar under the top container, the status bar at the bottom and the view in the middle.
constexpr LONG kWidth = 1264;
constexpr LONG kHeight = 900;
constexpr LONG kBar = 40;
constexpr LONG kStatus = 24;
constexpr LONG kScenes = 28;

}  // namespace

Frame build_frame(int version) {
  // The status bars and the scenes tab control are common controls.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  for (const WCHAR* name : {control_bar_class(version), kDockPaneClass, kRibbonStatusBarClass,
                            kFloatingFrameClass, kHelperClass, kToolbarClass}) {
    register_host_class(name);
  }
  register_host_class(kMainClass, main_window_proc);
  register_host_class(viewport_class(version), view_proc);
  register_floating_window_classes(version);

  Frame frame;
  frame.version = version;
  MenuBar bar = build_menu_bar(version);
  frame.main = CreateWindowExW(WS_EX_WINDOWEDGE | WS_EX_APPWINDOW, kMainClass,
                               ORVEN_WIDE("Untitled - SketchUp"), kMainWindowStyle | WS_VISIBLE, 0, 0, 1280,
                               960, nullptr, bar.menu, GetModuleHandleW(nullptr), nullptr);
  if (frame.main == nullptr) {
    DestroyMenu(bar.menu);
    return frame;
  }
  frame.menu_bar = bar.menu;
  frame.shortcuts = std::move(bar.shortcuts);
  view_letter_commands = std::move(bar.letter_commands);

  const RECT sides[] = {{0, 0, kWidth, kBar},
                        {0, kHeight - kStatus - kBar, kWidth, kHeight - kStatus},
                        {0, kBar + kScenes, kBar, kHeight - kStatus - kBar},
                        {kWidth - kBar, kBar + kScenes, kWidth, kHeight - kStatus - kBar}};
  const WCHAR* container_class = version >= 13 ? kDockPaneClass : control_bar_class(version);
  for (const RECT& side : sides)
    frame.containers.push_back(create_child(container_class, frame.main, side));
  const RECT folded = {kWidth, kBar, kWidth, kBar};
  if (version >= 13) {
    // Tray panes, docked at the right edge and empty until a tray is opened, then two panes the host
    // keeps folded away.
    for (int i = 0; i < 4; ++i)
      frame.tray_panes.push_back(create_child(kDockPaneClass, frame.main, folded));
    for (int i = 0; i < 2; ++i)
      frame.other_bars.push_back(create_child(kDockPaneClass, frame.main, folded));
  } else {
    frame.other_bars.push_back(create_child(container_class, frame.main, folded));
  }

  frame.scenes_bar =
      create_system_child(kStatusBarClass, frame.main, {kBar, kBar, kWidth - kBar, kBar + kScenes});
  frame.tab_control =
      create_system_child(kTabControlClass, frame.scenes_bar, {0, 0, kWidth - 2 * kBar, kScenes});
  const RECT status = {0, kHeight - kStatus, kWidth, kHeight};
  frame.status_bar = version >= 13 ? create_child(kRibbonStatusBarClass, frame.main, status)
                                   : create_system_child(kStatusBarClass, frame.main, status);
  frame.viewport = create_child(viewport_class(version), frame.main,
                                {kBar, kBar + kScenes, kWidth - kBar, kHeight - kStatus - kBar});
  // Created after the main window, these come before it in the order of the top-level windows.
  frame.floating_frame = CreateWindowExW(WS_EX_TOOLWINDOW, kFloatingFrameClass, ORVEN_WIDE(""),
                                         WS_POPUP | WS_CAPTION | WS_SYSMENU, 100, 100, 200, 120, frame.main,
                                         nullptr, GetModuleHandleW(nullptr), nullptr);
  frame.helper = CreateWindowExW(0, kHelperClass, ORVEN_WIDE(""), WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  // Once the window is up, the host's main window is active and its view has the keyboard focus.
  SetFocus(frame.viewport);
  return frame;
}

HWND create_main_window(bool visible) {
  return CreateWindowExW(WS_EX_WINDOWEDGE | WS_EX_APPWINDOW, kMainClass, ORVEN_WIDE("Untitled - SketchUp"),
                         kMainWindowStyle | (visible ? WS_VISIBLE : 0), 40, 40, 1280, 960, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

HWND dock_toolbar(const Frame& frame, int index) {
  if (index < 0 || index >= static_cast<int>(frame.containers.size())) return nullptr;
  return create_child(kToolbarClass, frame.containers[static_cast<std::size_t>(index)], {0, 0, 200, kBar});
}

void close_toolbars(const Frame& frame, int index) {
  if (index < 0 || index >= static_cast<int>(frame.containers.size())) return;
  HWND container = frame.containers[static_cast<std::size_t>(index)];
  while (HWND toolbar = FindWindowExW(container, nullptr, kToolbarClass, nullptr))
    DestroyWindow(toolbar);
}

HWND replace_viewport(Frame& frame) {
  RECT r{};
  GetWindowRect(frame.viewport, &r);
  POINT origin = {r.left, r.top};
  ScreenToClient(frame.main, &origin);
  DestroyWindow(frame.viewport);
  frame.viewport =
      create_child(viewport_class(frame.version), frame.main,
                   {origin.x, origin.y, origin.x + (r.right - r.left), origin.y + (r.bottom - r.top)});
  SetFocus(frame.viewport);
  return frame.viewport;
}

}  // namespace host
