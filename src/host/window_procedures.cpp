#include "host/window_procedures.hpp"

#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "host/callback_names.hpp"
#include "host/host_windows.hpp"
#include "host/observers.hpp"

namespace orven::host {

LRESULT call_host_procedure(WNDPROC saved, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return saved != nullptr ? CallWindowProcW(saved, window, message, wparam, lparam) : 0;
}

namespace {

// The host's command that it sends itself while idle: never reported.
constexpr WORD kIdleCommand = 0x5E96;

}  // namespace

LRESULT CALLBACK main_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  SketchupState& s = sketchup_state;
  // Detaching gives the host its procedure back: WM_DESTROY still goes to the one saved before.
  WNDPROC host = s.saved.main;
  switch (message) {
    case WM_DESTROY:
      detach();
      break;
    case WM_COMMAND: {
      WORD command = LOWORD(wparam);
      if (command == kIdleCommand) break;
      // A command that arrives while the menu bar is off the window may be a shortcut to replay.
      if (GetMenu(host_windows.main) != host_windows.menu_bar && s.command_seen_while_menu_hidden == 0) {
        s.command_seen_while_menu_hidden = command;
      }
      if (s.main_events) {
        VALUE argument = INT2FIX(command);
        if (!notify_observers(callbacks.swp_on_command, 1, &argument, true)) return 0;
      }
      break;
    }
    case WM_SETTEXT:
      if (s.main_events) {
        VALUE caption = Qnil;
        const WCHAR* text = lparam != 0 ? reinterpret_cast<const WCHAR*>(lparam) : ORVEN_WIDE("");
        rescue_callback([&]() { caption = from_wide_string(text); });
        if (!NIL_P(caption)) notify_observers(callbacks.swo_on_caption_changed, 1, &caption, false);
      }
      break;
    default:
      break;
  }
  return call_host_procedure(host, window, message, wparam, lparam);
}

LRESULT CALLBACK viewport_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return call_host_procedure(sketchup_state.saved.viewport, window, message, wparam, lparam);
}

LRESULT CALLBACK scenes_tab_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return call_host_procedure(sketchup_state.saved.scenes_tab_control, window, message, wparam, lparam);
}

LRESULT CALLBACK status_bar_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return call_host_procedure(sketchup_state.saved.status_bar, window, message, wparam, lparam);
}

LRESULT CALLBACK scenes_bar_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return call_host_procedure(sketchup_state.saved.scenes_bar, window, message, wparam, lparam);
}

LRESULT CALLBACK container_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  for (int i = 0; i < kContainerCount; ++i) {
    if (host_windows.containers[i] == window) {
      return call_host_procedure(sketchup_state.saved.containers[i], window, message, wparam, lparam);
    }
  }
  return 0;
}

}  // namespace orven::host
