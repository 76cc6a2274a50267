// The host's main window and its parts, as the host application builds them for a major version.
#pragma once

#include <string>
#include <vector>

#include "platform.hpp"

namespace host {

// The class of the host's toolbars, docked in a container or floating in a mini frame.
inline constexpr WCHAR kToolbarClass[] =
    ORVEN_WIDE("Afx:ToolBar:0000000140000000:8:0000000000010003:0000000000000000");

struct Frame {
  int version = 0;
  HWND main = nullptr;
  HMENU menu_bar = nullptr;
  std::vector<std::string> shortcuts;  // what the host's Sketchup.get_shortcuts answers
  HWND viewport = nullptr;
  HWND status_bar = nullptr;
  HWND scenes_bar = nullptr;
  HWND tab_control = nullptr;
  std::vector<HWND> containers;  // top, bottom, left, right
  std::vector<HWND> tray_panes;  // host versions 13 and later
  // Bars the host docks besides those: a fifth control bar before 13, two more dock panes from 13 on.
  std::vector<HWND> other_bars;
  // Top-level windows of the host besides the main window: a hidden floating frame that the main window
  // owns and whose class has the main window's style, and a hidden MFC helper window of its own.
  HWND floating_frame = nullptr;
  HWND helper = nullptr;
};

// Builds the frame on the calling thread, which becomes the host's user-interface thread.
Frame build_frame(int major_version);

// A main window of the host's class (as another instance of the host makes it, on the calling thread),
// with no parts; after build_frame.
HWND create_main_window(bool visible);

// Docks a new visible toolbar in toolbar container `index` (0 to 3); its handle, or null.
HWND dock_toolbar(const Frame& frame, int index);
// Closes every toolbar docked in toolbar container `index`.
void close_toolbars(const Frame& frame, int index);
// The host replaces its view window by a new one (as when it opens another model); the new view.
HWND replace_viewport(Frame& frame);

// For the frame's files: the host's procedure of the classes it registers, which records every message,
// and registering such a class.
LRESULT CALLBACK host_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void register_host_class(const WCHAR* name, WNDPROC procedure = host_window_proc);

}  // namespace host
