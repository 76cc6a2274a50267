// Attaching to the host's main window at set-up, and detaching when it is destroyed. Nothing attaches
// again: after detach the module's functions stay defined and the getters answer with the last handles.
#include "core/host_api_cache.hpp"
#include "host/accelerator_table.hpp"
#include "host/callback_names.hpp"
#include "host/host_windows.hpp"
#include "host/keyboard_hooks.hpp"
#include "host/message_boxes.hpp"
#include "host/observers.hpp"
#include "host/saved_settings.hpp"
#include "host/subclassing.hpp"
#include "host/tray_titles.hpp"

namespace orven::host {

namespace {

WindowState window_state_of(HWND window) {
  LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  // A frame without its caption is in full screen, whether zoomed or not.
  if ((style & WS_CAPTION) != WS_CAPTION) return kFullScreen;
  if (IsZoomed(window) == TRUE) return kMaximized;
  if (IsIconic(window) == TRUE) return kMinimized;
  return kRestored;
}

}  // namespace

void attach() {
  SketchupState& s = sketchup_state;
  s.menu_bar_set = true;
  s.window_state = window_state_of(host_windows.main);
  s.f1_state = s.left_windows_key_state = s.right_windows_key_state = -1;
  for (std::uint32_t& size : s.tray_pane_sizes)
    size = 0;
  s.saved_frame = SavedFrame{};
  s.pending_accelerator_command = 0;
  s.command_seen_while_menu_hidden = 0;
  s.mouse_outside = true;
  s.last_mouse_x = s.last_mouse_y = 0;
  s.main_events = s.key_events = false;
  s.tab_button_up = true;
  // Before 16 the host's trays are dialogs, known by their titles in the host's language.
  if (host_api.major_version < 16) build_tray_titles();
  refresh_viewport();
  s.saved = SavedProcedures{};
  // Without a main window there is nothing to attach to; the observer list still exists.
  if (host_windows.main != nullptr) {
    subclass_main_window();
    install_keyboard_hooks();
    s.attached = true;
  }
  create_observer_list();
  create_message_box_state();
}

void detach() {
  SketchupState& s = sketchup_state;
  if (!s.attached) return;
  s.attached = false;
  notify_observers(callbacks.swo_on_quit, 0, nullptr, false);
  clear_observer_list();
  clear_message_box_state();
  unsubclass_main_window();
  unsubclass_parts();
  remove_keyboard_hooks();
  clear_accelerator_table();
  mark_status_bar_visible();
}

}  // namespace orven::host
