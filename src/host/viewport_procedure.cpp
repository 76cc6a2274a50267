// The viewport procedure: mouse messages over the host's view go to the observers first, who may keep
// them from the host; size and border changes are told and posted.
#include "host/callback_names.hpp"
#include "host/host_windows.hpp"
#include "host/observers.hpp"
#include "host/post_events.hpp"
#include "host/window_procedures.hpp"

namespace orven::host {

namespace {

// x and y: the signed halves of lParam.
VALUE x_of(LPARAM lparam) {
  // The cast to short keeps the sign. A low word of 0xFFF6 gives -10 when the pointer is left of
  // the client area.
  return INT2FIX(static_cast<short>(LOWORD(lparam)));
}
VALUE y_of(LPARAM lparam) {
  return INT2FIX(static_cast<short>(HIWORD(lparam)));
}

// A button message's callback: the first extra button's names when wParam says so.
ID button_callback(UINT message, WPARAM wparam) {
  const CallbackIds& c = callbacks;
  // The bits above the low word must equal 1 for the first extra button. For example, a wParam of
  // 0x10020 selects the xbutton1 names, and 0x20000 selects the xbutton2 names.
  bool first_extra = (wparam & ~static_cast<WPARAM>(0xFFFF)) == 0x10000;
  switch (message) {
    case WM_LBUTTONDOWN:
      return c.swp_on_lbutton_down;
    case WM_LBUTTONUP:
      return c.swp_on_lbutton_up;
    case WM_LBUTTONDBLCLK:
      return c.swp_on_lbutton_double_click;
    case WM_RBUTTONDOWN:
      return c.swp_on_rbutton_down;
    case WM_RBUTTONUP:
      return c.swp_on_rbutton_up;
    case WM_RBUTTONDBLCLK:
      return c.swp_on_rbutton_double_click;
    case WM_MBUTTONDOWN:
      return c.swp_on_mbutton_down;
    case WM_MBUTTONUP:
      return c.swp_on_mbutton_up;
    case WM_MBUTTONDBLCLK:
      return c.swp_on_mbutton_double_click;
    case WM_XBUTTONDOWN:
      return first_extra ? c.swp_on_xbutton1_down : c.swp_on_xbutton2_down;
    case WM_XBUTTONUP:
      return first_extra ? c.swp_on_xbutton1_up : c.swp_on_xbutton2_up;
    case WM_XBUTTONDBLCLK:
      return first_extra ? c.swp_on_xbutton1_double_click : c.swp_on_xbutton2_double_click;
    default:
      // 0 means "not a button message", so the procedure's default branch notifies no one and
      // passes the message on.
      return 0;
  }
}

// Whether the observers let the message go on to the host.
bool deliver(ID callback, int argc, VALUE* argv) {
  return notify_observers(callback, argc, argv, true);
}

bool mouse_moved(LPARAM lparam) {
  SketchupState& s = sketchup_state;
  s.last_mouse_x = static_cast<short>(LOWORD(lparam));
  s.last_mouse_y = static_cast<short>(HIWORD(lparam));
  VALUE point[] = {INT2FIX(s.last_mouse_x), INT2FIX(s.last_mouse_y)};
  // The first move after a WM_MOUSELEAVE is reported as an enter instead of a move, and it clears
  // the outside flag.
  bool enter = s.mouse_outside;
  s.mouse_outside = false;
  return deliver(enter ? callbacks.swp_on_mouse_enter : callbacks.swp_on_mouse_move, 2, point);
}

bool mouse_left() {
  SketchupState& s = sketchup_state;
  s.mouse_outside = true;
  // WM_MOUSELEAVE carries no position, so the last position recorded by mouse_moved is reported.
  VALUE point[] = {INT2FIX(s.last_mouse_x), INT2FIX(s.last_mouse_y)};
  return deliver(callbacks.swp_on_mouse_leave, 2, point);
}

// The wheel's lParam is in screen coordinates; observers get client coordinates and the direction.
bool wheel_turned(ID callback, WPARAM wparam, LPARAM lparam) {
  RECT client = viewport_client_rect();
  // Screen x 500 with a viewport left edge of 300 gives 200. The direction is 1 for a positive
  // delta such as 120, and -1 otherwise, including for a zero delta.
  VALUE arguments[] = {INT2FIX(static_cast<short>(LOWORD(lparam)) - client.left),
                       INT2FIX(static_cast<short>(HIWORD(lparam)) - client.top),
                       INT2FIX(static_cast<short>(HIWORD(wparam)) > 0 ? 1 : -1)};
  return deliver(callback, 3, arguments);
}

void size_changed(LPARAM lparam) {
  // An lParam of 0 is a 0 by 0 size and is not reported. Otherwise the halves are unsigned, so
  // 0x01E00280 gives 640 and 480.
  if (lparam == 0) return;
  VALUE size[] = {INT2FIX(LOWORD(lparam)), INT2FIX(HIWORD(lparam))};
  notify_and_post(callbacks.swo_on_viewport_size, callbacks.swo_on_post_viewport_size, 2, size);
}

void border_changed(WPARAM which, const STYLESTRUCT* styles) {
  if (static_cast<int>(which) != GWL_EXSTYLE || styles == nullptr) return;
  // Only a change in the extended style's client edge is reported, and observers get its new
  // state.
  bool had = (styles->styleOld & WS_EX_CLIENTEDGE) != 0;
  bool has = (styles->styleNew & WS_EX_CLIENTEDGE) != 0;
  if (had == has) return;
  VALUE flag = has ? Qtrue : Qfalse;
  notify_and_post(callbacks.swo_on_viewport_border_changed, callbacks.swo_on_post_viewport_border_changed, 1,
                  &flag);
}

}  // namespace

LRESULT CALLBACK viewport_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Size and style changes always reach the host. Only mouse messages can be kept from it by the
  // observers.
  bool pass_on = true;
  switch (message) {
    case WM_SIZE:
      size_changed(lparam);
      break;
    case WM_STYLECHANGED:
      border_changed(wparam, reinterpret_cast<const STYLESTRUCT*>(lparam));
      break;
    case WM_MOUSEMOVE:
      pass_on = mouse_moved(lparam);
      break;
    case WM_MOUSELEAVE:
      pass_on = mouse_left();
      break;
    case WM_MOUSEWHEEL:
      pass_on = wheel_turned(callbacks.swp_on_mouse_wheel_rotate, wparam, lparam);
      break;
    case WM_MOUSEHWHEEL:
      pass_on = wheel_turned(callbacks.swp_on_mouse_wheel_tilt, wparam, lparam);
      break;
    default:
      if (ID callback = button_callback(message, wparam)) {
        VALUE point[] = {x_of(lparam), y_of(lparam)};
        pass_on = deliver(callback, 2, point);
      }
      break;
  }
  // A message that the observers keep returns 0 and never reaches the host.
  if (!pass_on) return 0;
  // sketchup_state.saved.viewport holds the host's own viewport procedure. If it is null,
  // call_host_procedure returns 0.
  return call_host_procedure(sketchup_state.saved.viewport, window, message, wparam, lparam);
}

}  // namespace orven::host
