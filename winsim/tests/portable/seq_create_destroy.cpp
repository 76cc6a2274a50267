// Creation and destruction message sequences (win32-semantics 4.4, 4.5).
#include "portable/recorder.hpp"

// Compares each creation and destruction path with the messages the window procedure receives;
// each compare covers only what happened since the previous one.
Mismatches check_create_overlapped() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND main = r.create("main", 0, WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, nullptr);
  // Unlike the popup, the overlapped window is expected to get WM_GETMINMAXINFO before WM_NCCREATE
  // and no WM_SIZE or WM_MOVE while it is created.
  append(out, r.compare("overlapped window created hidden", {
                                                                {"main", WM_GETMINMAXINFO, sent},
                                                                {"main", WM_NCCREATE, sent},
                                                                {"main", WM_NCCALCSIZE, sent | wparam, FALSE},
                                                                {"main", WM_CREATE, sent},
                                                            }));
  HWND popup = r.create("popup", 0, WS_POPUP, 10, 20, 100, 50, nullptr);
  // WM_SIZE carries width in the low word and height in the high word, so MAKELPARAM(100, 50)
  // matches the 100x50 popup; WM_MOVE carries its position, 10 and 20.
  append(out, r.compare("popup window created hidden",
                        {
                            {"popup", WM_NCCREATE, sent},
                            {"popup", WM_NCCALCSIZE, sent | wparam, FALSE},
                            {"popup", WM_CREATE, sent},
                            {"popup", WM_SIZE, sent | wparam | lparam, SIZE_RESTORED, MAKELPARAM(100, 50)},
                            {"popup", WM_MOVE, sent | lparam, 0, MAKELPARAM(10, 20)},
                        }));
  expect(out, DestroyWindow(popup) == TRUE, "DestroyWindow(popup) succeeds");
  append(out,
         r.compare("hidden popup destroyed", {{"popup", WM_DESTROY, sent}, {"popup", WM_NCDESTROY, sent}}));
  // Sent rather than posted, so the close and the destruction it triggers in DefWindowProcW happen
  // before SendMessageW returns.
  SendMessageW(main, WM_CLOSE, 0, 0);
  append(out, r.compare("WM_CLOSE reaching DefWindowProcW", {
                                                                {"main", WM_CLOSE, sent},
                                                                {"main", WM_DESTROY, sent},
                                                                {"main", WM_NCDESTROY, sent},
                                                            }));
  expect(out, !IsWindow(main) && !IsWindow(popup), "destroyed handles are invalid");
  return out;
}

Mismatches check_create_child() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND parent = r.create("parent", 0, WS_POPUP, 0, 0, 400, 300, nullptr);
  // Drops the parent's own creation messages, so the next comparison starts with the child.
  r.clear();
  HWND child = r.create("child", 0, WS_CHILD, 10, 20, 100, 50, parent, 7);
  // WM_PARENTNOTIFY comes last, after the child's WM_MOVE; its wParam holds the event in the low
  // word and the child id 7 in the high word, and its lParam must be the child's handle.
  append(out, r.compare("child window created",
                        {
                            {"child", WM_NCCREATE, sent},
                            {"child", WM_NCCALCSIZE, sent | wparam, FALSE},
                            {"child", WM_CREATE, sent},
                            {"child", WM_SIZE, sent | wparam | lparam, SIZE_RESTORED, MAKELPARAM(100, 50)},
                            {"child", WM_MOVE, sent | lparam, 0, MAKELPARAM(10, 20)},
                            {"parent", WM_PARENTNOTIFY, sent | wparam | lparam_hwnd, MAKEWPARAM(WM_CREATE, 7),
                             0, "child"},
                        }));
  HWND quiet = r.create("quiet", WS_EX_NOPARENTNOTIFY, WS_CHILD, 0, 0, 10, 10, parent, 8);
  // With WS_EX_NOPARENTNOTIFY the sequence is the child's alone: the parent gets no notification,
  // though the same parent was notified for the child above.
  append(out, r.compare("child with WS_EX_NOPARENTNOTIFY created",
                        {
                            {"quiet", WM_NCCREATE, sent},
                            {"quiet", WM_NCCALCSIZE, sent | wparam, FALSE},
                            {"quiet", WM_CREATE, sent},
                            {"quiet", WM_SIZE, sent | wparam | lparam, SIZE_RESTORED, MAKELPARAM(10, 10)},
                            {"quiet", WM_MOVE, sent | lparam, 0, MAKELPARAM(0, 0)},
                        }));
  DestroyWindow(child);
  // On destruction the parent is notified first, before the child's WM_DESTROY.
  append(out, r.compare("child window destroyed", {
                                                      {"parent", WM_PARENTNOTIFY, sent | wparam | lparam_hwnd,
                                                       MAKEWPARAM(WM_DESTROY, 7), 0, "child"},
                                                      {"child", WM_DESTROY, sent},
                                                      {"child", WM_NCDESTROY, sent},
                                                  }));
  DestroyWindow(quiet);
  append(out, r.compare("child with WS_EX_NOPARENTNOTIFY destroyed",
                        {{"quiet", WM_DESTROY, sent}, {"quiet", WM_NCDESTROY, sent}}));
  return out;
}

Mismatches check_create_aborted() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND parent = r.create("parent", 0, WS_POPUP, 0, 0, 400, 300, nullptr);
  r.clear();
  // Named roles are already set when the hook runs, because window_proc names a window at its
  // first message, so the hook can pick windows by role inside CreateWindowExW.
  r.set_hook([](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
    // The comma expressions set the result and then return true, so DefWindowProcW is skipped for
    // these three cases.
    if (message == WM_NCCREATE && Recorder::get().is(hwnd, "refused")) return result = FALSE, true;
    if (message == WM_CREATE && Recorder::get().is(hwnd, "failing")) return result = -1, true;
    if (message == WM_CREATE && Recorder::get().is(hwnd, "suicidal"))
      return DestroyWindow(hwnd), result = 0, true;
    return false;
  });
  expect(out, !r.create("refused", 0, WS_POPUP, 0, 0, 10, 10, nullptr), "WM_NCCREATE FALSE aborts creation");
  // FALSE from WM_NCCREATE is expected to be followed only by WM_NCDESTROY: no WM_NCCALCSIZE,
  // WM_CREATE or WM_DESTROY.
  append(out, r.compare("creation refused by WM_NCCREATE",
                        {{"refused", WM_NCCREATE, sent}, {"refused", WM_NCDESTROY, sent}}));
  expect(out, !r.create("failing", 0, WS_POPUP, 0, 0, 10, 10, nullptr), "WM_CREATE -1 aborts creation");
  // -1 from WM_CREATE is expected to end in WM_NCDESTROY without WM_DESTROY; WM_NCCALCSIZE carries
  // no wparam flag here, so its value is not checked.
  append(out, r.compare("creation refused by WM_CREATE", {
                                                             {"failing", WM_NCCREATE, sent},
                                                             {"failing", WM_NCCALCSIZE, sent},
                                                             {"failing", WM_CREATE, sent},
                                                             {"failing", WM_NCDESTROY, sent},
                                                         }));
  // Created as a child of the parent with id 3, so its destruction from WM_CREATE also notifies
  // the parent.
  expect(out, !r.create("suicidal", 0, WS_CHILD, 0, 0, 10, 10, parent, 3),
         "a window destroying itself in WM_CREATE is not returned");
  // Destroyed from within its own WM_CREATE, the window gets the full destruction sequence, parent
  // notification included, and CreateWindowExW still returns null.
  append(out, r.compare("window destroying itself in WM_CREATE",
                        {
                            {"suicidal", WM_NCCREATE, sent},
                            {"suicidal", WM_NCCALCSIZE, sent},
                            {"suicidal", WM_CREATE, sent},
                            {"parent", WM_PARENTNOTIFY, sent | wparam, MAKEWPARAM(WM_DESTROY, 3)},
                            {"suicidal", WM_DESTROY, sent},
                            {"suicidal", WM_NCDESTROY, sent},
                        }));
  return out;
}

Mismatches check_destroy_tree() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND top = r.create("top", 0, WS_POPUP, 0, 0, 400, 300, nullptr);
  HWND a = r.create("a", 0, WS_CHILD, 0, 0, 50, 50, top, 1);
  r.create("a1", 0, WS_CHILD, 0, 0, 10, 10, a, 11);
  r.create("b", 0, WS_CHILD, 60, 0, 50, 50, top, 2);
  // A popup given a parent handle becomes owned by it, not a child, so "owned" and "owned2" are
  // destroyed by the owner's destruction through a different path than "a" and "b".
  r.create("owned", 0, WS_POPUP, 0, 0, 50, 50, top);
  r.create("owned2", 0, WS_POPUP, 0, 0, 50, 50, top);
  r.clear();
  DestroyWindow(top);
  // Owned windows go first, newest first; then WM_DESTROY runs top-down through the children in
  // creation order (a, a1, b) and WM_NCDESTROY bottom-up (a1, a, b, top). The table expects no
  // WM_PARENTNOTIFY while the whole tree goes.
  append(out,
         r.compare("window with children and owned windows destroyed", {
                                                                           {"owned2", WM_DESTROY, sent},
                                                                           {"owned2", WM_NCDESTROY, sent},
                                                                           {"owned", WM_DESTROY, sent},
                                                                           {"owned", WM_NCDESTROY, sent},
                                                                           {"top", WM_DESTROY, sent},
                                                                           {"a", WM_DESTROY, sent},
                                                                           {"a1", WM_DESTROY, sent},
                                                                           {"b", WM_DESTROY, sent},
                                                                           {"a1", WM_NCDESTROY, sent},
                                                                           {"a", WM_NCDESTROY, sent},
                                                                           {"b", WM_NCDESTROY, sent},
                                                                           {"top", WM_NCDESTROY, sent},
                                                                       }));
  expect(out, !IsWindow(top) && !IsWindow(a), "the whole tree is gone");
  return out;
}

Mismatches check_destroy_reentrant() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND top = r.create("top", 0, WS_POPUP, 0, 0, 400, 300, nullptr);
  r.create("a", 0, WS_CHILD, 0, 0, 50, 50, top, 1);
  // Static so the capture-less hook lambda below can reach the handle.
  static HWND b;
  b = r.create("b", 0, WS_CHILD, 60, 0, 50, 50, top, 2);
  r.clear();
  r.set_hook([](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT&) {
    // Destroys b from inside top's WM_DESTROY, while top is still a valid window.
    if (message == WM_DESTROY && Recorder::get().is(hwnd, "top")) DestroyWindow(b);
    return false;
  });
  DestroyWindow(top);
  // The nested DestroyWindow is expected to notify top, unlike the whole-tree destruction above,
  // and b's sequence completes before a's; b is not destroyed a second time with the rest of the
  // tree.
  append(
      out,
      r.compare("parent destroying a child in its WM_DESTROY",
                {
                    {"top", WM_DESTROY, sent},
                    {"top", WM_PARENTNOTIFY, sent | wparam | lparam_hwnd, MAKEWPARAM(WM_DESTROY, 2), 0, "b"},
                    {"b", WM_DESTROY, sent},
                    {"b", WM_NCDESTROY, sent},
                    {"a", WM_DESTROY, sent},
                    {"a", WM_NCDESTROY, sent},
                    {"top", WM_NCDESTROY, sent},
                }));
  return out;
}

// The window menu's Close reaching DefWindowProcW: WM_CLOSE, whose default destroys the window, whether the
// command was sent or posted.
Mismatches check_system_close() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  // Both windows have a caption and a window menu but no WS_VISIBLE, so they stay hidden
  // throughout.
  HWND sent_to =
      r.create("sent_to", WS_EX_TOOLWINDOW, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 200, 100, nullptr);
  HWND posted_to =
      r.create("posted_to", WS_EX_TOOLWINDOW, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 200, 100, nullptr);
  r.clear();
  SendMessageW(sent_to, WM_SYSCOMMAND, SC_CLOSE, 0);
  // DefWindowProcW turns SC_CLOSE into a sent WM_CLOSE, whose default destroys the window within
  // the same SendMessageW call.
  append(out, r.compare("SC_CLOSE sent", {
                                             {"sent_to", WM_SYSCOMMAND, sent | wparam | lparam, SC_CLOSE, 0},
                                             {"sent_to", WM_CLOSE, sent},
                                             {"sent_to", WM_DESTROY, sent},
                                             {"sent_to", WM_NCDESTROY, sent},
                                         }));
  PostMessageW(posted_to, WM_SYSCOMMAND, SC_CLOSE, 0);
  // PostMessageW only queues the command, so the window must still exist until the queue is
  // pumped.
  expect(out, IsWindow(posted_to) == TRUE, "a posted SC_CLOSE waits for the message loop");
  r.pump();
  // pump goes through dispatch, so the WM_SYSCOMMAND is recorded as posted while the WM_CLOSE it
  // leads to is recorded as sent.
  append(out,
         r.compare("SC_CLOSE posted", {
                                          {"posted_to", WM_SYSCOMMAND, posted | wparam | lparam, SC_CLOSE, 0},
                                          {"posted_to", WM_CLOSE, sent},
                                          {"posted_to", WM_DESTROY, sent},
                                          {"posted_to", WM_NCDESTROY, sent},
                                      }));
  expect(out, !IsWindow(sent_to) && !IsWindow(posted_to), "both windows are destroyed");
  return out;
}
