// EnableWindow, placement, activation, SetParent, SetMenu and the menu-bar frame change
// (win32-semantics 2.7, 3.1, 4.2, 5.1, 5.2, 5.4).
#include "portable/recorder.hpp"

Mismatches check_enable_window() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND parent = r.create("parent", 0, WS_POPUP, 0, 0, 100, 100, nullptr);
  HWND child = r.create("child", 0, WS_CHILD, 0, 0, 10, 10, parent, 1);
  r.clear();
  // EnableWindow returns whether the window was disabled before the call, so an enabled window
  // gives 0 while WM_CANCELMODE and WM_ENABLE(FALSE) are sent.
  expect(out, EnableWindow(child, FALSE) == 0 && !IsWindowEnabled(child),
         "disabling an enabled window returns 0 (it was not disabled)");
  append(out, r.compare("disabling",
                        {{"child", WM_CANCELMODE, sent}, {"child", WM_ENABLE, sent | wparam, FALSE}}));
  // The window is already disabled, so the result is nonzero and only WM_CANCELMODE is sent again.
  expect(out, EnableWindow(child, FALSE) != 0, "disabling a disabled window returns nonzero");
  append(out, r.compare("disabling again cancels modes only", {{"child", WM_CANCELMODE, sent}}));
  expect(out, EnableWindow(child, TRUE) != 0 && IsWindowEnabled(child), "enabling a disabled window");
  append(out, r.compare("enabling", {{"child", WM_ENABLE, sent | wparam, TRUE}}));
  // No state changes, so nothing is sent, which the next compare checks.
  expect(out, EnableWindow(child, TRUE) == 0, "enabling an enabled window returns 0");
  append(out, r.compare("enabling an enabled window sends nothing", {}));
  return out;
}

Mismatches check_window_placement() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND parent = r.create("parent", 0, WS_POPUP, 0, 0, 400, 400, nullptr);
  HWND child = r.create("child", 0, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, 1);
  WINDOWPLACEMENT set{};
  set.length = sizeof set;
  // WPF_SETMINPOSITION makes ptMinPosition take effect; it is read back below.
  set.flags = WPF_SETMINPOSITION;
  set.showCmd = SW_SHOWNORMAL;
  set.ptMinPosition = POINT{10, 20};
  set.ptMaxPosition = POINT{30, 40};
  set.rcNormalPosition = RECT{50, 60, 250, 160};
  expect(out, SetWindowPlacement(child, &set) == TRUE, "SetWindowPlacement succeeds");
  RECT rect{};
  GetWindowRect(child, &rect);
  // The parent is a popup at the screen origin, so the child's screen rectangle equals the normal
  // rectangle given in parent coordinates.
  expect(out, rect.left == 50 && rect.top == 60 && rect.right == 250 && rect.bottom == 160,
         "a normal window moves to the normal rectangle");
  WINDOWPLACEMENT got{};
  got.length = sizeof got;
  expect(out, GetWindowPlacement(child, &got) == TRUE && got.length == sizeof got, "GetWindowPlacement");
  // flags reads back as 0 even though WPF_SETMINPOSITION was set.
  expect(out, got.showCmd == SW_SHOWNORMAL && got.flags == 0, "a normal window reports SW_SHOWNORMAL");
  expect(out, got.ptMinPosition.x == 10 && got.ptMinPosition.y == 20, "the minimized position is kept");
  expect(out, got.ptMaxPosition.x == 30 && got.ptMaxPosition.y == 40, "the maximized position is kept");
  expect(out, got.rcNormalPosition.left == 50 && got.rcNormalPosition.bottom == 160, "the normal rectangle");
  set.length = 0;
  // The error is cleared first so the check sees only what this call set.
  SetLastError(0);
  expect(out, !SetWindowPlacement(child, &set) && GetLastError() == ERROR_INVALID_PARAMETER,
         "SetWindowPlacement refuses a wrong length");
  return out;
}

Mismatches check_activation() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND a = r.create("a", 0, WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr);
  HWND b = r.create("b", 0, WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr);
  HWND child = r.create("child", 0, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, a, 1);
  // Activation from creation settles first, so before is whichever window that left active.
  r.pump();
  HWND before = GetActiveWindow();
  expect(out, SetActiveWindow(a) == before && GetActiveWindow() == a, "SetActiveWindow returns the previous");
  // The record is cleared so the next compare sees only the repeated SetActiveWindow.
  r.clear();
  expect(out, SetActiveWindow(a) == a, "SetActiveWindow of the active window returns it");
  append(out, r.compare("... and sends nothing", {}));
  // A child cannot be activated, so the call returns the active window and a stays active.
  expect(out, SetActiveWindow(child) == a && GetActiveWindow() == a, "a child cannot become active");
  expect(out, BringWindowToTop(b) == TRUE && GetActiveWindow() == b,
         "BringWindowToTop activates a top-level window");
  bool b_above_a = false;
  // The walk goes down the z-order from b; meeting a on the way means b is above it.
  for (HWND w = b; w; w = GetWindow(w, GW_HWNDNEXT))
    b_above_a = b_above_a || w == a;
  expect(out, b_above_a, "... and puts it above the other");
  return out;
}

Mismatches check_set_parent() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND p1 = r.create("p1", 0, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr);
  HWND p2 = r.create("p2", 0, WS_POPUP | WS_VISIBLE, 200, 0, 100, 100, nullptr);
  HWND child = r.create("child", 0, WS_CHILD | WS_VISIBLE, 5, 6, 10, 10, p1, 1);
  r.pump();
  r.clear();
  expect(out, SetParent(child, p2) == p1, "SetParent returns the previous parent");
  expect(out, GetParent(child) == p2 && IsChild(p2, child) && !IsChild(p1, child), "the window moved");
  RECT rect{};
  GetWindowRect(child, &rect);
  // p2 is at x 200 and the child was at (5, 6) in p1, so its screen position becomes (205, 6).
  expect(out, rect.left == 205 && rect.top == 6, "it keeps its position relative to the parent");
  expect(out,
         r.received("child", WM_SHOWWINDOW, FALSE, false) && r.received("child", WM_SHOWWINDOW, TRUE, false),
         "a visible window is hidden and shown again");
  expect(out, IsWindowVisible(child) == TRUE, "... and stays visible");
  // The child is now under p2, so putting p2 under it would make a cycle.
  expect(out, !SetParent(p2, child), "a window cannot go under its own descendant");
  expect(out, SetParent(child, nullptr) == p2 && GetAncestor(child, GA_PARENT) == GetDesktopWindow(),
         "SetParent(NULL) moves it to the desktop");
  return out;
}

Mismatches check_menu_bar() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND top = r.create("top", 0, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr);
  HWND child = r.create("child", 0, WS_CHILD, 0, 0, 10, 10, top, 7);
  r.pump();
  r.clear();
  expect(out, SetMenu(child, nullptr) == FALSE, "a child window has no menu bar");
  expect(out, SetMenu(top, reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(0x7A5A))) == FALSE,
         "SetMenu refuses a handle that is no menu");
  append(out, r.compare("refused SetMenu sends nothing", {}));
  // Clearing a menu that was never set still changes the frame, as the messages below show.
  expect(out, SetMenu(top, nullptr) == TRUE && GetMenu(top) == nullptr, "SetMenu(NULL)");
  append(out, r.compare("SetMenu changes the frame", {
                                                         {"top", WM_WINDOWPOSCHANGING, sent},
                                                         {"top", WM_NCCALCSIZE, sent | wparam, TRUE},
                                                         {"top", WM_NCPAINT, optional},
                                                         {"top", WM_ERASEBKGND, optional},
                                                         {"top", WM_WINDOWPOSCHANGED, sent},
                                                         {"top", WM_NCPAINT, optional},
                                                         {"top", WM_ERASEBKGND, optional},
                                                     }));
  // The control id 7 given at creation is what GetMenu returns for a child.
  expect(out, GetMenu(child) == reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(7)),
         "a child's menu slot is its control id");
  expect(out, DrawMenuBar(r.dead_window()) == FALSE, "DrawMenuBar of an invalid window fails");
  HMENU bar = CreateMenu();
  // The menu is now owned by top, so destroying top destroys it too.
  expect(out, SetMenu(top, bar) == TRUE && GetMenu(top) == bar, "SetMenu with a menu");
  DestroyWindow(top);
  expect(out, !IsMenu(bar), "DestroyWindow destroys the window's menu");
  return out;
}
