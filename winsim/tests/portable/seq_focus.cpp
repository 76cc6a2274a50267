// SetFocus and GetFocus among the children of an active window (win32-semantics 5.3).
#include "portable/recorder.hpp"

Mismatches check_focus_changes() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND main = r.create("main", 0, WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr);
  HWND first = r.create("first", 0, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, main, 1);
  HWND second = r.create("second", 0, WS_CHILD | WS_VISIBLE, 20, 0, 10, 10, main, 2);
  HWND disabled = r.create("disabled", 0, WS_CHILD | WS_VISIBLE | WS_DISABLED, 40, 0, 10, 10, main, 3);
  // A handle that no longer names a window, for the invalid-window case below.
  HWND dead = r.dead_window();
  // The first focus activates the window; what comes with that depends on the rest of the desktop.
  SetFocus(first);
  // Handles whatever activation queued, then clear drops those messages, since they depend on the
  // rest of the desktop.
  r.pump();
  expect(out, GetActiveWindow() == main && GetFocus() == first,
         "SetFocus activates the top-level window first");
  r.clear();

  // WM_KILLFOCUS and WM_SETFOCUS carry the other window's handle as wParam, so the expected values
  // are built from the handles.
  auto handle = [](HWND hwnd) { return reinterpret_cast<WPARAM>(hwnd); };
  expect(out, SetFocus(second) == first, "SetFocus returns the window that had the focus");
  append(out, r.compare("the focus moves between siblings",
                        {
                            {"first", WM_KILLFOCUS, sent | wparam, handle(second)},
                            {"second", WM_SETFOCUS, sent | wparam, handle(first)},
                        }));
  expect(out, SetFocus(second) == second, "SetFocus of the focus window returns it");
  expect(out, SetFocus(disabled) == nullptr && GetFocus() == second,
         "a disabled window cannot take the focus");
  // Reset first, so an error code left by an earlier call cannot satisfy the check.
  SetLastError(0);
  expect(out, SetFocus(dead) == nullptr && GetLastError() == ERROR_INVALID_WINDOW_HANDLE,
         "SetFocus of an invalid window fails");
  // Covers the three refused or unchanged calls above: repeating SetFocus on the focus window and
  // refusing the disabled and the dead window send no messages.
  append(out, r.compare("refused focus changes send nothing", {}));

  // A WM_KILLFOCUS handler that moves the focus elsewhere ends the first change there.
  r.set_hook([first](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT&) {
    // Trace: SetFocus(main) sends second WM_KILLFOCUS with main; the nested SetFocus(first) then
    // takes the focus from main and gives it to first, and main is expected to get no WM_SETFOCUS.
    if (message == WM_KILLFOCUS && Recorder::get().is(hwnd, "second")) SetFocus(first);
    return false;
  });
  SetFocus(main);
  // Removed right away, so later focus changes are not redirected.
  r.set_hook(nullptr);
  expect(out, GetFocus() == first, "the handler's focus change wins");
  append(out, r.compare("a WM_KILLFOCUS handler moves the focus",
                        {
                            {"second", WM_KILLFOCUS, sent | wparam, handle(main)},
                            {"main", WM_KILLFOCUS, sent | wparam, handle(first)},
                            {"first", WM_SETFOCUS, sent | wparam, handle(main)},
                        }));

  expect(out, SetFocus(nullptr) == first && GetFocus() == nullptr, "SetFocus(NULL) takes the focus away");
  // wParam is 0 because no window receives the focus.
  append(out, r.compare("SetFocus(NULL)", {{"first", WM_KILLFOCUS, sent | wparam, 0}}));
  return out;
}
