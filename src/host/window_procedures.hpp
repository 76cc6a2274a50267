// The library's window procedures, one per kind of host window it subclasses. Each stands in front of
// the host's own procedure (saved in sketchup_state.saved) and hands on what it does not keep with
// CallWindowProcW; with no saved procedure (the window was just given back) the result is 0.
#pragma once

#include "platform.hpp"

namespace orven::host {

// Installed at attach and kept until the main window is destroyed, which detaches.
LRESULT CALLBACK main_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Installed while some observer listens to the window's events.
LRESULT CALLBACK viewport_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK scenes_tab_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK status_bar_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK scenes_bar_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK container_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Hands a message to the host's saved procedure of the window (0 when there is none).
LRESULT call_host_procedure(WNDPROC saved, HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace orven::host
