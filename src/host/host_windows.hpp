// The host's main window and its parts as the library found them, and the state that the host
// integration of ORVEN::Sketchup shares: one process-wide instance of each, written at set-up and
// attach, read and changed by the window procedures, the observer registry and the module functions.
#pragma once

#include <cstdint>

#include "core/released_calls.hpp"
#include "core/ruby.hpp"
#include "platform.hpp"

namespace orven::host {

constexpr int kContainerCount = 4;
constexpr int kTrayPaneCount = 4;

// What discovery found. A field that nothing matched stays null.
struct HostWindows {
  std::uint32_t process_id = 0;
  HWND main = nullptr;
  std::uint32_t main_thread_id = 0;
  HINSTANCE module_instance = nullptr;
  HMENU menu_bar = nullptr;  // the main window's menu bar at set-up, also while it is taken off
  HWND viewport = nullptr;   // re-found by refresh_viewport when the host replaces its view
  HWND status_bar = nullptr;
  HWND scenes_bar = nullptr;
  HWND scenes_tab_control = nullptr;
  HWND containers[kContainerCount] = {};  // top, bottom, left, right
  HWND tray_panes[kTrayPaneCount] = {};   // host versions 13 and later
  std::uint32_t container_count = 0;      // docking containers met, also past the ones kept
};

// The host's own procedures of the windows the library has subclassed; null = not subclassed.
struct SavedProcedures {
  WNDPROC main = nullptr;
  WNDPROC viewport = nullptr;
  WNDPROC scenes_tab_control = nullptr;
  WNDPROC status_bar = nullptr;
  WNDPROC scenes_bar = nullptr;
  WNDPROC containers[kContainerCount] = {};
};

// Window-state codes of the main window.
enum WindowState : std::int32_t { kRestored = 0, kMinimized = 1, kMaximized = 2, kFullScreen = 3 };

// The main window's frame to come back to when leaving full screen; written at attach and on entering.
struct SavedFrame {
  LONG_PTR style = 0x14CFC000;  // WS_VISIBLE | WS_CLIPSIBLINGS | WS_OVERLAPPEDWINDOW | 0xC000
  LONG_PTR ex_style = WS_EX_WINDOWEDGE;
  WINDOWPLACEMENT placement{};  // all zero until full screen is entered
};

struct SketchupState {
  std::int32_t window_state = kRestored;
  bool menu_bar_set = true;
  bool main_events = false;  // some observer defines a main-window callback
  bool key_events = false;   // some observer defines a key callback
  SavedProcedures saved;
  HHOOK keyboard_hook_low_level = nullptr;
  HHOOK keyboard_hook_thread = nullptr;
  // ObserverList from attach on. Pinned: the field's address is registered with the collector. The
  // observers themselves are never kept natively across calls: they are found again through the list.
  VALUE observers = Qnil;
  std::uint32_t observer_count = 0;
  // Last transition of F1 and the two Windows keys, -1 = up.
  std::int16_t f1_state = -1;
  std::int16_t left_windows_key_state = -1;
  std::int16_t right_windows_key_state = -1;
  WPARAM pending_accelerator_command = 0;
  UINT command_seen_while_menu_hidden = 0;
  bool mouse_outside = true;  // the next viewport mouse move reports an enter
  std::int32_t last_mouse_x = 0;
  std::int32_t last_mouse_y = 0;
  bool tab_button_up = true;  // the scenes tab control may see the next left-button release
  bool container_filled[kContainerCount] = {};
  bool container_visible[kContainerCount] = {};
  std::uint32_t tray_pane_sizes[kTrayPaneCount] = {};  // 0 = none saved
  SavedFrame saved_frame;
  bool attached = false;  // from attach until detach, which runs once
};

extern HostWindows host_windows;
extern SketchupState sketchup_state;

// Discovery (discovery.cpp). find_main_window and find_parts run once, at set-up.
void find_main_window();
void find_parts();
// Whether a class name is that of a host's main window: an MFC frame registered with the class style
// CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, "Afx:<instance>:b:...".
bool is_main_window_class(const WCHAR* name);
// The class of the host's view window for the running host version.
const WCHAR* viewport_class_name();
// If the stored viewport is no window any more, the main window's first direct child of the view class
// (possibly none) becomes the viewport. Returns the viewport.
HWND refresh_viewport();
// The viewport's client area in screen coordinates, after a viewport refresh.
RECT viewport_client_rect();
// Whether the window belongs to the host's process (the null window belongs to none).
bool is_host_window(HWND window);
// Whether a window whose parent's parent is the main window and which has WS_VISIBLE lies among the
// descendants of `window`; and `extent` (screen coordinates) widened to hold every such window (a caller
// that starts from an inverted rectangle gets their bounding box).
bool has_visible_grandchild(HWND window);
void widen_to_visible_grandchildren(HWND window, RECT& extent);

// Runs `call` on the host's user-interface thread, where the window procedures that share this state run:
// directly when called there, otherwise through the main window's procedure while the calling Ruby thread
// waits without the interpreter's lock (call_on_window_thread). Native code only, owning what it uses.
template <typename F>
auto on_host_thread(F call) {
  return call_on_window_thread(host_windows.main, std::move(call));
}

// Makes the host lay out its bars and view again (layout.cpp): the main window gets WM_SIZE 0, 0 while
// its input is disabled, then is repainted with its frame and children. True when WM_SIZE answered 0.
bool refresh_layout();

// Full screen (full_screen.cpp). Switches the main window into or out of the library's full screen:
// false when it already is in the asked state. restore_mode (leaving): 0 normal, 1 maximized, any other
// the saved state; screen_mode (entering): 2 all monitors, 1 the nearest monitor, any other the primary
// screen.
bool apply_full_screen(bool enter, std::int32_t restore_mode, std::int32_t screen_mode);
// Whether the window's style has both caption bits (it is not in full screen).
bool has_caption(HWND window);

// Attachment (attachment.cpp). Attach runs once at set-up; detach when the main window is destroyed
// (it may throw only for want of memory, and its caller, a window procedure, must not let that through).
void attach();
void detach();

}  // namespace orven::host
