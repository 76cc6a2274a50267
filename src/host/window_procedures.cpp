#include "host/window_procedures.hpp"

#include "core/bridge.hpp"
#include "core/callback_guard.hpp"
#include "core/released_calls.hpp"
#include "host/accelerator_table.hpp"
#include "host/callback_names.hpp"
#include "host/host_windows.hpp"
#include "host/message_boxes.hpp"
#include "host/observers.hpp"
#include "host/post_events.hpp"
#include "host/subclassing.hpp"
#include "host/user_message_format.hpp"

namespace orven::host {

LRESULT call_host_procedure(WNDPROC saved, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return saved != nullptr ? CallWindowProcW(saved, window, message, wparam, lparam) : 0;
}

namespace {

// The host's command that it sends itself while idle: never reported.
constexpr WORD kIdleCommand = 0x5E96;
constexpr int kViewClassNameLength = 20;

bool has_caption(DWORD style) {
  return (style & WS_CAPTION) == WS_CAPTION;
}

void notify_and_post(ID pre, ID post) {
  host::notify_and_post(pre, post, 0, nullptr);
}

void notify_and_post_flag(ID pre, ID post, bool flag) {
  VALUE argument = flag ? Qtrue : Qfalse;
  host::notify_and_post(pre, post, 1, &argument);
}

// x, y, width and height of a rectangle, told now and posted.
void notify_and_post_rect(ID pre, ID post, const RECT& r) {
  VALUE arguments[] = {INT2FIX(r.left), INT2FIX(r.top), INT2FIX(r.right - r.left), INT2FIX(r.bottom - r.top)};
  host::notify_and_post(pre, post, 4, arguments);
}

void size_changed(HWND window, WPARAM kind) {
  SketchupState& s = sketchup_state;
  LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  struct Change {
    ID pre;
    ID post;
  };
  Change change{};
  if (kind == SIZE_RESTORED && s.window_state != kRestored && has_caption(static_cast<DWORD>(style)) &&
      !(style & WS_MAXIMIZE)) {
    s.window_state = kRestored;
    change = {callbacks.swo_on_restore, callbacks.swo_on_post_restore};
  } else if (kind == SIZE_MINIMIZED && s.window_state != kMinimized) {
    s.window_state = kMinimized;
    change = {callbacks.swo_on_minimize, callbacks.swo_on_post_minimize};
  } else if (kind == SIZE_MAXIMIZED && s.window_state != kMaximized &&
             has_caption(static_cast<DWORD>(style))) {
    s.window_state = kMaximized;
    change = {callbacks.swo_on_maximize, callbacks.swo_on_post_maximize};
  }
  if (change.pre && s.main_events) notify_and_post(change.pre, change.post);
}

void menu_bar_maybe_changed() {
  SketchupState& s = sketchup_state;
  bool present = GetMenu(host_windows.main) != nullptr;
  if (present == s.menu_bar_set) return;
  s.menu_bar_set = present;
  // While the menu bar is off, the keyboard hook carries out the host's menu shortcuts itself.
  if (!present) rebuild_accelerator_table();
  if (s.main_events) {
    notify_and_post_flag(callbacks.swo_on_menu_bar_changed, callbacks.swo_on_post_menu_bar_changed, present);
  }
}

void style_changed(WPARAM which, const STYLESTRUCT* styles) {
  SketchupState& s = sketchup_state;
  if (static_cast<int>(which) != GWL_STYLE || styles == nullptr) return;
  bool had = has_caption(styles->styleOld);
  bool has = has_caption(styles->styleNew);
  if (had == has) return;
  if (had) s.window_state = kFullScreen;
  if (s.main_events) {
    notify_and_post_flag(callbacks.swo_on_switch_full_screen, callbacks.swo_on_post_switch_full_screen, had);
  }
}

// A new view window created by the host becomes the viewport, and takes the viewport procedure when the
// viewport is listened to.
void child_created(HWND child) {
  WCHAR name[kViewClassNameLength + 1] = {};
  GetClassNameW(child, name, kViewClassNameLength + 1);
  if (StrStrW(name, ORVEN_WIDE("AfxFrameOrView")) == nullptr) return;
  bool listened = sketchup_state.saved.viewport != nullptr;
  host_windows.viewport = child;
  if (listened) {
    sketchup_state.saved.viewport = nullptr;
    subclass_viewport();
  }
}

bool deliver_command(WPARAM wparam) {
  SketchupState& s = sketchup_state;
  WORD command = LOWORD(wparam);
  if (command == kIdleCommand) return true;
  // A command that arrives while the menu bar is off the window may be a shortcut to replay.
  if (GetMenu(host_windows.main) != host_windows.menu_bar && s.command_seen_while_menu_hidden == 0) {
    s.command_seen_while_menu_hidden = command;
  }
  if (!s.main_events) return true;
  VALUE argument = INT2FIX(command);
  return notify_observers(callbacks.swp_on_command, 1, &argument, true);
}

void caption_changed(LPARAM lparam) {
  VALUE caption = Qnil;
  const WCHAR* text = lparam != 0 ? reinterpret_cast<const WCHAR*>(lparam) : ORVEN_WIDE("");
  rescue_callback([&]() { caption = from_wide_string(text); });
  if (!NIL_P(caption))
    host::notify_and_post(callbacks.swo_on_caption_changed, callbacks.swo_on_post_caption_changed, 1,
                          &caption);
}

}  // namespace

LRESULT CALLBACK main_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // The module functions' work that a Ruby thread hands to this thread (on_host_thread).
  if (run_delivered_call(message, lparam)) return 0;
  SketchupState& s = sketchup_state;
  // Detaching gives the host its procedure back: WM_DESTROY still goes to the one saved before.
  WNDPROC host = s.saved.main;
  bool events = s.main_events;
  if (is_message_box_wake_up(message)) {
    start_closed_message_boxes();
    return 0;
  }
  switch (message) {
    case WM_DESTROY:
      rescue_callback([]() { detach(); });
      break;
    case WM_SIZE:
      size_changed(window, wparam);
      break;
    case WM_ACTIVATE:
      // The low word says how the window changed; the high word only whether it is minimized.
      if (events && LOWORD(wparam) != WA_INACTIVE)
        notify_and_post(callbacks.swo_on_focus, callbacks.swo_on_post_focus);
      if (events && LOWORD(wparam) == WA_INACTIVE)
        notify_and_post(callbacks.swo_on_blur, callbacks.swo_on_post_blur);
      break;
    case WM_SETTEXT:
      if (events) caption_changed(lparam);
      break;
    case WM_CLOSE:
      // The host closes with its own menu bar in place, and so destroys it with the window.
      SetMenu(window, host_windows.menu_bar);
      break;
    case WM_WINDOWPOSCHANGED:
      menu_bar_maybe_changed();
      break;
    case WM_STYLECHANGED:
      style_changed(wparam, reinterpret_cast<const STYLESTRUCT*>(lparam));
      break;
    case WM_COMMAND:
      if (!deliver_command(wparam)) return 0;
      break;
    case WM_PARENTNOTIFY:
      if (LOWORD(wparam) == WM_CREATE) child_created(reinterpret_cast<HWND>(lparam));
      break;
    case WM_ENTERMENULOOP:
      if (events) notify_and_post(callbacks.swo_on_enter_menu, callbacks.swo_on_post_enter_menu);
      break;
    case WM_EXITMENULOOP:
      if (events) notify_and_post(callbacks.swo_on_exit_menu, callbacks.swo_on_post_exit_menu);
      break;
    case WM_SIZING:
    case WM_MOVING:
      if (events && lparam != 0) {
        notify_and_post_rect(callbacks.swo_on_size_move, callbacks.swo_on_post_size_move,
                             *reinterpret_cast<const RECT*>(lparam));
      }
      break;
    case WM_ENTERSIZEMOVE:
    case WM_EXITSIZEMOVE: {
      RECT r{};
      if (events && GetWindowRect(window, &r) == TRUE) {
        bool enter = message == WM_ENTERSIZEMOVE;
        notify_and_post_rect(
            enter ? callbacks.swo_on_enter_size_move : callbacks.swo_on_exit_size_move,
            enter ? callbacks.swo_on_post_enter_size_move : callbacks.swo_on_post_exit_size_move, r);
      }
      break;
    }
    default:
      if (events && is_user_message(message)) receive_user_message(message, wparam, lparam);
      break;
  }
  return call_host_procedure(host, window, message, wparam, lparam);
}

}  // namespace orven::host
