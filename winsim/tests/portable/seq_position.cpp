// SetWindowPos, MoveWindow and ShowWindow (win32-semantics 2.2-2.6). Sequences are checked on child
// windows, which are not activated; top-level show states are checked through their results.
#include "portable/recorder.hpp"

namespace {

// GetWindowRect gives screen coordinates; because the parents below are borderless popups at (0,
// 0), a child's screen rectangle equals the position it was given.
bool rect_is(HWND hwnd, LONG left, LONG top, LONG right, LONG bottom) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}

// The erase messages Wine sends while a visible window moves (before WM_WINDOWPOSCHANGED).
#define ERASE_OF(role)            \
  {role, WM_NCPAINT, optional}, { \
    role, WM_ERASEBKGND, optional \
  }

}  // namespace

// Uses a visible child of a popup at the origin, so rectangles read back equal the requested
// coordinates; "other" is a hidden top-level window that serves only as an insert-after that is no
// sibling.
Mismatches check_set_window_pos() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND parent = r.create("parent", 0, WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr);
  HWND child = r.create("child", 0, WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent, 1);
  HWND other = r.create("other", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  r.pump();
  r.clear();
  // SWP_NOZORDER keeps the sibling order and SWP_NOACTIVATE keeps activation out, so the sequences
  // hold only the position messages.
  const UINT quiet = SWP_NOZORDER | SWP_NOACTIVATE;

  expect(out, SetWindowPos(child, nullptr, 20, 30, 60, 70, quiet) == TRUE, "SetWindowPos succeeds");
  // A 60 by 70 window at (20, 30) ends at right 20 + 60 = 80 and bottom 30 + 70 = 100.
  expect(out, rect_is(child, 20, 30, 80, 100), "the window rectangle follows");
  // WM_NCCALCSIZE carries wParam TRUE because the size changes; the ERASE_OF entries are optional,
  // so the sequence matches with or without the erase messages around WM_WINDOWPOSCHANGED.
  append(out, r.compare("a move and a size",
                        {
                            {"child", WM_WINDOWPOSCHANGING, sent},
                            {"child", WM_NCCALCSIZE, sent | wparam, TRUE},
                            ERASE_OF("parent"),
                            ERASE_OF("child"),
                            {"child", WM_WINDOWPOSCHANGED, sent},
                            {"child", WM_MOVE, sent | lparam, 0, MAKELPARAM(20, 30)},
                            {"child", WM_SIZE, sent | wparam | lparam, SIZE_RESTORED, MAKELPARAM(60, 70)},
                            ERASE_OF("parent"),
                            ERASE_OF("child"),
                        }));
  // The pump drains the paint left by the move and the clear empties the record, so the next
  // compare starts from nothing.
  r.pump();
  r.clear();
  // The same position and size as now: only WM_WINDOWPOSCHANGING may appear.
  SetWindowPos(child, nullptr, 20, 30, 60, 70, quiet);
  append(out, r.compare("nothing changes: no WM_WINDOWPOSCHANGED", {{"child", WM_WINDOWPOSCHANGING, sent}}));

  // x goes from 20 to 25 while SWP_NOSIZE ignores the 0 by 0 size, so the sequence has WM_MOVE but
  // neither WM_NCCALCSIZE nor WM_SIZE.
  SetWindowPos(child, nullptr, 25, 30, 0, 0, quiet | SWP_NOSIZE);
  append(out, r.compare("a move alone: no WM_NCCALCSIZE, WM_MOVE without WM_SIZE",
                        {
                            {"child", WM_WINDOWPOSCHANGING, sent},
                            ERASE_OF("parent"),
                            ERASE_OF("child"),
                            {"child", WM_WINDOWPOSCHANGED, sent},
                            {"child", WM_MOVE, sent | lparam, 0, MAKELPARAM(25, 30)},
                            ERASE_OF("parent"),
                            ERASE_OF("child"),
                        }));
  r.pump();
  r.clear();
  // SWP_FRAMECHANGED brings WM_NCCALCSIZE although SWP_NOMOVE and SWP_NOSIZE keep the rectangle,
  // so no WM_MOVE or WM_SIZE follows.
  SetWindowPos(child, nullptr, 0, 0, 0, 0, quiet | SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
  append(out, r.compare("a frame change without a new client area",
                        {
                            {"child", WM_WINDOWPOSCHANGING, sent},
                            {"child", WM_NCCALCSIZE, sent | wparam, TRUE},
                            ERASE_OF("parent"),
                            ERASE_OF("child"),
                            {"child", WM_WINDOWPOSCHANGED, sent},
                            ERASE_OF("parent"),
                            ERASE_OF("child"),
                        }));
  r.pump();
  r.clear();
  // After hiding, only the parent shows through where the child was, so only ERASE_OF("parent") is
  // allowed and no erase for the child.
  SetWindowPos(child, nullptr, 0, 0, 0, 0, quiet | SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
  expect(out, !IsWindowVisible(child), "SWP_HIDEWINDOW hides");
  append(out, r.compare("SWP_HIDEWINDOW sends no WM_SHOWWINDOW", {
                                                                     {"child", WM_WINDOWPOSCHANGING, sent},
                                                                     ERASE_OF("parent"),
                                                                     {"child", WM_WINDOWPOSCHANGED, sent},
                                                                     ERASE_OF("parent"),
                                                                 }));
  // Shown again so the later moves act on a visible window; the messages of this step and of the
  // z-order steps are not compared, and the record is cleared before the next compare.
  SetWindowPos(child, nullptr, 0, 0, 0, 0, quiet | SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  expect(out, IsWindowVisible(child) == TRUE, "SWP_SHOWWINDOW shows");

  // 30 by 40 at (1, 2) ends at right 31 and bottom 42.
  MoveWindow(child, 1, 2, 30, 40, TRUE);
  expect(out, rect_is(child, 1, 2, 31, 42), "MoveWindow moves and sizes");
  // With SWP_NOMOVE and a size of -5 by -5, the rectangle must collapse to zero width and height
  // at (1, 2).
  SetWindowPos(child, nullptr, 0, 0, -5, -5, quiet | SWP_NOMOVE);
  expect(out, rect_is(child, 1, 2, 1, 2), "negative sizes become 0");

  // Z order among siblings: children are created at the bottom.
  HWND b = r.create("b", 0, WS_CHILD, 0, 0, 5, 5, parent, 2);
  // Created after "b"; with children added at the bottom the sibling order is child, b, c.
  HWND c = r.create("c", 0, WS_CHILD, 0, 0, 5, 5, parent, 3);
  const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  // Order after HWND_TOP: c, child, b.
  SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, keep);
  expect(out, GetWindow(parent, GW_CHILD) == c, "HWND_TOP puts the window first");
  // Order after HWND_BOTTOM: child, b, c, so the last sibling seen from child is c.
  SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, keep);
  expect(out, GetWindow(child, GW_HWNDLAST) == c, "HWND_BOTTOM puts it last");
  // Inserting after child gives child, c, b: the next of child is c and the next of c is b.
  SetWindowPos(c, child, 0, 0, 0, 0, keep);
  expect(out, GetWindow(child, GW_HWNDNEXT) == c && GetWindow(c, GW_HWNDNEXT) == b,
         "a sibling as insert-after puts it just below that sibling");
  r.clear();
  // "other" is a top-level window and no sibling of c: the call must return TRUE yet leave c at
  // (0, 0, 5, 5) instead of moving it to (5, 5).
  expect(out,
         SetWindowPos(c, other, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE) == TRUE && rect_is(c, 0, 0, 5, 5),
         "an insert-after window that is no sibling: TRUE, and nothing happens");
  append(out, r.compare("nothing is sent for a window that is no sibling", {}));
  // The last error is cleared first so the check sees the error this call sets, not a leftover
  // one.
  SetLastError(0);
  expect(out,
         !SetWindowPos(r.dead_window(), nullptr, 0, 0, 1, 1, quiet) &&
             GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
         "SetWindowPos of an invalid window fails");
  return out;
}

// "child" starts hidden under a visible popup, while "inner" sits under the top-level "hidden",
// which is never shown.
Mismatches check_show_child() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND parent = r.create("parent", 0, WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr);
  HWND child = r.create("child", 0, WS_CHILD, 10, 10, 50, 50, parent, 1);
  HWND hidden = r.create("hidden", 0, WS_POPUP, 0, 0, 50, 50, nullptr);
  HWND inner = r.create("inner", 0, WS_CHILD, 0, 0, 10, 10, hidden, 2);
  r.pump();
  r.clear();

  // ShowWindow returns the earlier visibility, not success, so FALSE here means "was hidden".
  expect(out, ShowWindow(child, SW_SHOW) == FALSE, "ShowWindow returns the previous visibility (hidden)");
  // Showing the child erases only the child itself, and WM_SHOWWINDOW with wParam TRUE and lParam
  // 0 comes before the position messages.
  append(out,
         r.compare("SW_SHOW of a hidden child", {
                                                    {"child", WM_SHOWWINDOW, sent | wparam | lparam, TRUE, 0},
                                                    {"child", WM_WINDOWPOSCHANGING, sent},
                                                    ERASE_OF("child"),
                                                    {"child", WM_WINDOWPOSCHANGED, sent},
                                                    ERASE_OF("child"),
                                                }));
  // The child is visible now, so the same call returns nonzero.
  expect(out, ShowWindow(child, SW_SHOW) != FALSE, "... and visible the second time");
  append(out, r.compare("SW_SHOW of a visible window sends nothing", {}));
  // SW_SHOWNA on a visible child still sends WM_SHOWWINDOW and WM_WINDOWPOSCHANGING, but the
  // expected list has no WM_WINDOWPOSCHANGED since nothing changes.
  ShowWindow(child, SW_SHOWNA);
  append(out,
         r.compare("SW_SHOWNA always sends WM_SHOWWINDOW", {
                                                               {"child", WM_SHOWWINDOW, sent | wparam, TRUE},
                                                               {"child", WM_WINDOWPOSCHANGING, sent},
                                                           }));
  r.pump();
  r.clear();
  // Nonzero because the child was visible before the call.
  expect(out, ShowWindow(child, SW_HIDE) != FALSE && !IsWindowVisible(child), "SW_HIDE hides");
  append(out, r.compare("SW_HIDE of a visible child", {
                                                          {"child", WM_SHOWWINDOW, sent | wparam, FALSE},
                                                          {"child", WM_WINDOWPOSCHANGING, sent},
                                                          ERASE_OF("parent"),
                                                          {"child", WM_WINDOWPOSCHANGED, sent},
                                                          ERASE_OF("parent"),
                                                      }));
  expect(out, ShowWindow(child, SW_HIDE) == FALSE, "SW_HIDE of a hidden window returns FALSE");
  // 12345 is no show command; the call returns the earlier visibility (hidden) and the child stays
  // hidden.
  expect(out, ShowWindow(child, 12345) == FALSE && !IsWindowVisible(child),
         "an unknown command does nothing");
  r.pump();
  r.clear();

  // "inner" has WS_VISIBLE set afterwards, but IsWindowVisible also looks at the ancestors, and
  // "hidden" is not visible.
  ShowWindow(inner, SW_SHOW);
  expect(out, !IsWindowVisible(inner) && (GetWindowLongW(inner, GWL_STYLE) & WS_VISIBLE),
         "under a hidden parent the style bit is set but the window is not visible");
  append(out, r.compare("under a hidden parent only WM_SHOWWINDOW is sent",
                        {{"inner", WM_SHOWWINDOW, sent | wparam, TRUE}}));
  return out;
}

// The top-level window is checked only through results and received(), because showing and
// activating it bring more messages than a fixed sequence can hold; it starts hidden at (100,
// 100), 300 by 200.
Mismatches check_show_states() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND w = r.create("w", 0, WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr);
  r.pump();
  r.clear();
  expect(out, ShowWindow(w, SW_SHOWNORMAL) == FALSE && IsWindowVisible(w), "SW_SHOWNORMAL shows");
  expect(out, r.received("w", WM_SIZE, SIZE_RESTORED, false) && r.received("w", WM_MOVE),
         "an overlapped window gets its creation WM_SIZE and WM_MOVE at its first show");
  r.pump();
  r.clear();
  // Returns nonzero because the window was visible; minimizing must not send WM_SHOWWINDOW.
  expect(out, ShowWindow(w, SW_MINIMIZE) != FALSE && IsIconic(w) && !IsZoomed(w), "SW_MINIMIZE minimizes");
  expect(out, r.received("w", WM_SIZE, SIZE_MINIMIZED, false) && !r.received("w", WM_SHOWWINDOW),
         "minimizing: WM_SIZE(SIZE_MINIMIZED), no WM_SHOWWINDOW");
  r.pump();
  r.clear();
  // The window goes straight from minimized to maximized, which is why both WM_QUERYOPEN and
  // WM_GETMINMAXINFO are expected.
  ShowWindow(w, SW_SHOWMAXIMIZED);
  expect(out, IsZoomed(w) && !IsIconic(w), "SW_SHOWMAXIMIZED maximizes");
  expect(out,
         r.received("w", WM_QUERYOPEN) && r.received("w", WM_GETMINMAXINFO) &&
             r.received("w", WM_SIZE, SIZE_MAXIMIZED, false),
         "leaving the minimized state asks WM_QUERYOPEN; maximizing asks WM_GETMINMAXINFO");
  // Minimizing the maximized window must store WPF_RESTORETOMAXIMIZED; flags is compared with ==,
  // so no other placement flag may be set.
  ShowWindow(w, SW_MINIMIZE);
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(w, &placement);
  expect(out, placement.showCmd == SW_SHOWMINIMIZED && placement.flags == WPF_RESTORETOMAXIMIZED,
         "a maximized window minimized remembers to restore to maximized");
  // The first restore takes the minimized window back to maximized; the second leaves maximized
  // for the normal rectangle (100, 100) to (100 + 300, 100 + 200) = (400, 300).
  ShowWindow(w, SW_RESTORE);
  expect(out, IsZoomed(w) && !IsIconic(w), "SW_RESTORE of it maximizes again");
  ShowWindow(w, SW_RESTORE);
  expect(out, !IsZoomed(w) && !IsIconic(w) && rect_is(w, 100, 100, 400, 300),
         "SW_RESTORE of a maximized window goes back to the normal rectangle");
  r.pump();
  r.clear();
  expect(out, ShowWindow(w, SW_HIDE) != FALSE && !IsWindowVisible(w), "SW_HIDE hides a top-level window");
  expect(out, r.received("w", WM_SHOWWINDOW, FALSE, false), "with WM_SHOWWINDOW(FALSE)");
  return out;
}
