/*
 * Creates the host's windows outside its frame: owned dialogs, trays floating in mini frames or
 * docked in the frame's tray panes, sliders and floating toolbars. Classes are chosen by the major
 * version that register_floating_window_classes stores, so it must run before the other calls.
 * open_dialog subclasses system-class dialogs so their messages are recorded and WM_CLOSE destroys
 * them. Tray dialogs are kept in a list that the toggle command prunes, then hides or shows
 * together. dock_tray relies on the tray panes from build_frame: the first tray sizes its pane and
 * gives it a tab window.
 */
#include "floating_windows.hpp"

#include <vector>

#include "message_log.hpp"

namespace host {

namespace {

// Frame of floating trays, and of floating toolbars from host 13 on.
constexpr WCHAR kMiniFrameClass[] =
    ORVEN_WIDE("Afx:MiniFrame:0000000140000000:8:0000000000010003:0000000000000000");
// Before 13 a floating toolbar's frame has a class of MFC's own pattern, with class style CS_DBLCLKS (8).
constexpr WCHAR kOldMiniFrameClass[] =
    ORVEN_WIDE("Afx:0000000140000000:8:0000000000010003:0000000000000000:0000000000000000");
// Holds a tray's tab window or dialog, floating or docked.
constexpr WCHAR kControlBarClass[] =
    ORVEN_WIDE("Afx:ControlBar:0000000140000000:8:0000000000010003:0000000000000000");
constexpr WCHAR kTabWindowClass[] =
    ORVEN_WIDE("Afx:TabWnd:0000000140000000:8:0000000000010003:0000000000000000");
constexpr WCHAR kSliderClass[] =
    ORVEN_WIDE("Afx:Slider:0000000140000000:8:0000000000010003:0000000000000000");
constexpr WCHAR kDialogClass[] = ORVEN_WIDE("#32770");
constexpr LONG kPaneExtent = 250;  // height of a top or bottom tray pane, width of a left or right one
constexpr LONG kPaneMargin = 100;  // between the main window's client edge and a tray pane

// Set by register_floating_window_classes and 0 until then, so before registration float_toolbar
// picks the old class and the toggle command acts (0 < 16).
int host_version = 0;
// Filled by open_tray_dialog; it can hold closed, destroyed dialogs until toggle_tray_dialogs
// prunes them.
std::vector<HWND> tray_dialogs;

// Turns the edges into a size: {200, 150, 420, 450} gives a 220 by 300 window at (200, 150).
HWND create(const WCHAR* class_name, const WCHAR* title, DWORD style, DWORD ex_style, HWND parent, RECT r) {
  return CreateWindowExW(ex_style, class_name, title, style, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

HWND create_child(const WCHAR* class_name, HWND parent, RECT r, bool visible = true) {
  return create(class_name, ORVEN_WIDE(""), WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0), 0,
                parent, r);
}

// A hidden popup owned by the main window, shown afterwards without taking the activation.
HWND create_popup(const WCHAR* class_name, const WCHAR* title, HWND owner, DWORD ex_style) {
  // No WS_VISIBLE, so the popup starts hidden; with WS_POPUP the owner passed as parent makes it
  // an owned top-level window.
  return create(class_name, title, WS_POPUP | WS_CAPTION | WS_SYSMENU, ex_style, owner, {200, 150, 420, 450});
}

void show_unless_hidden(HWND window, bool visible) {
  if (window != nullptr && visible) ShowWindow(window, SW_SHOWNA);
}

// The host's dialogs destroy themselves when closed; everything else reaches the class's procedure.
LRESULT CALLBACK dialog_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Recorded before WM_CLOSE is handled, so the close shows in the log even though the class
  // procedure never sees it.
  record_message(window, message, wparam, lparam);
  if (message == WM_CLOSE) {
    DestroyWindow(window);
    return 0;
  }
  // open_dialog stores the class's procedure in GWLP_USERDATA before it installs this one, so
  // every message that reaches here finds it.
  auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return CallWindowProcW(original, window, message, wparam, lparam);
}

// If any open tray dialog is visible, all are hidden; otherwise all are shown without activation.
// One shown and one hidden: both are hidden.
void toggle_tray_dialogs() {
  std::vector<HWND> open;
  bool any_visible = false;
  for (HWND dialog : tray_dialogs) {
    if (!IsWindow(dialog)) continue;
    open.push_back(dialog);
    any_visible = any_visible || IsWindowVisible(dialog);
  }
  // Dropping destroyed handles keeps the list from growing as dialogs are closed.
  tray_dialogs = open;
  for (HWND dialog : open)
    ShowWindow(dialog, any_visible ? SW_HIDE : SW_SHOWNA);
}

RECT client_rect(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return r;
}

// Where tray pane `pane` (top, bottom, left, right) opens in the main window's client area.
RECT pane_extent(HWND main, int pane) {
  // For a 1264 by 900 client area, inner is {100, 100, 1164, 800}: pane 0 gives {100, 100, 1164,
  // 350} and pane 3 gives {914, 100, 1164, 800}.
  RECT c = client_rect(main);
  RECT inner{c.left + kPaneMargin, c.top + kPaneMargin, c.right - kPaneMargin, c.bottom - kPaneMargin};
  switch (pane) {
    case 0:
      return {inner.left, inner.top, inner.right, inner.top + kPaneExtent};
    case 1:
      return {inner.left, inner.bottom - kPaneExtent, inner.right, inner.bottom};
    case 2:
      return {inner.left, inner.top, inner.left + kPaneExtent, inner.bottom};
    // Pane 3 and any other value open at the right.
    default:
      return {inner.right - kPaneExtent, inner.top, inner.right, inner.bottom};
  }
}

// A window's rectangle in its parent's client coordinates.
RECT rect_in_parent(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  // A null source means screen coordinates; the 2 maps the RECT's two corners.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// A control bar holding tray tabs, or a tray dialog.
HWND create_tray(HWND parent, RECT r, bool dialog_content, bool visible) {
  // Only the bar takes `visible`; its content is always visible, so hiding the bar hides the tray.
  HWND bar = create_child(kControlBarClass, parent, r, visible);
  // The content fills the bar, in the bar's own client coordinates.
  RECT inside{0, 0, r.right - r.left, r.bottom - r.top};
  create_child(dialog_content ? kDialogClass : kTabWindowClass, bar, inside);
  return bar;
}

}  // namespace

// Every class here gets host_window_proc; "#32770" is a system class and is not registered.
void register_floating_window_classes(int version) {
  host_version = version;
  for (const WCHAR* name : {kMiniFrameClass, kOldMiniFrameClass, kControlBarClass, kTabWindowClass,
                            kSliderClass, ORVEN_WIDE("QWidget"), ORVEN_WIDE("QTool")}) {
    register_host_class(name);
  }
}

void carry_out_command(WPARAM command) {
  // Hosts 16 and later, and every other command, do nothing here.
  if (command == kToggleTraysCommand && host_version < 16) toggle_tray_dialogs();
}

HWND open_dialog(const Frame& frame, const WCHAR* class_name, const WCHAR* title, bool visible) {
  HWND dialog = create_popup(class_name, title, frame.main, WS_EX_DLGMODALFRAME);
  if (dialog == nullptr) return nullptr;
  // The system's dialog class is subclassed, as the host subclasses the windows of system classes.
  auto original = GetWindowLongPtrW(dialog, GWLP_WNDPROC);
  // Classes the host registered already record through host_window_proc; only others, such as the
  // system dialog class, get dialog_proc.
  if (original != reinterpret_cast<LONG_PTR>(&host_window_proc)) {
    // Saved before the procedure is swapped, because dialog_proc reads it on its very first
    // message.
    SetWindowLongPtrW(dialog, GWLP_USERDATA, original);
    SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&dialog_proc));
  }
  show_unless_hidden(dialog, visible);
  return dialog;
}

HWND open_tray_dialog(const Frame& frame, const WCHAR* title) {
  HWND dialog = open_dialog(frame, kDialogClass, title, true);
  // Only dialogs that were created are tracked for the toggle command.
  if (dialog != nullptr) tray_dialogs.push_back(dialog);
  return dialog;
}

HWND float_tray(const Frame& frame, bool dialog_content, bool visible) {
  HWND mini_frame = create_popup(kMiniFrameClass, ORVEN_WIDE(""), frame.main, WS_EX_TOOLWINDOW);
  if (mini_frame == nullptr) return nullptr;
  // Built while the mini frame is hidden, so it shows complete; unlike float_toolbar, this returns
  // the control bar, not the mini frame.
  HWND tray = create_tray(mini_frame, client_rect(mini_frame), dialog_content, true);
  show_unless_hidden(mini_frame, visible);
  return tray;
}

HWND dock_tray(const Frame& frame, int pane, bool visible) {
  // Before host 13 there are no tray panes, so every pane gives null.
  if (pane < 0 || pane >= static_cast<int>(frame.tray_panes.size())) return nullptr;
  HWND pane_window = frame.tray_panes[static_cast<std::size_t>(pane)];
  // A pane with no child has had no tray yet: only the first tray moves it from its folded
  // rectangle to its extent.
  if (GetWindow(pane_window, GW_CHILD) == nullptr) {
    RECT r = pane_extent(frame.main, pane);
    SetWindowPos(pane_window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    create_child(kTabWindowClass, pane_window, {0, 0, r.right - r.left, r.bottom - r.top});
  }
  // The pane's rectangle, brought back into the main window's client coordinates, places the tray
  // exactly over it.
  return create_tray(frame.main, rect_in_parent(pane_window), false, visible);
}

HWND add_slider(const Frame& frame) {
  RECT c = client_rect(frame.main);
  // A strip 4 pixels wide, 360 from the client's left edge and 100 in from its top and bottom.
  return create_child(kSliderClass, frame.main, {c.left + 360, c.top + 100, c.left + 364, c.bottom - 100});
}

HWND float_toolbar(const Frame& frame, bool visible) {
  const WCHAR* class_name = host_version < 13 ? kOldMiniFrameClass : kMiniFrameClass;
  HWND mini_frame = create_popup(class_name, ORVEN_WIDE(""), frame.main, WS_EX_TOOLWINDOW);
  if (mini_frame == nullptr) return nullptr;
  RECT inside = client_rect(mini_frame);
  // The toolbar fills the mini frame's client area.
  create_child(kToolbarClass, mini_frame, inside);
  show_unless_hidden(mini_frame, visible);
  return mini_frame;
}

}  // namespace host
