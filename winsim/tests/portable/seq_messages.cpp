// Posting, retrieval filters and DefWindowProcW's position follow-ups (win32-semantics 2.3, 6.1-6.3).
#include "portable/recorder.hpp"

Mismatches check_posting_and_filters() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND parent = r.create("parent", 0, WS_POPUP, 0, 0, 100, 100, nullptr);
  HWND child = r.create("child", 0, WS_CHILD, 0, 0, 10, 10, parent, 1);
  HWND other = r.create("other", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  // The checks below expect this handle to be refused with ERROR_INVALID_WINDOW_HANDLE.
  HWND dead = r.dead_window();
  r.pump();
  r.clear();

  struct Refusal {
    const char* what;
    LONG_PTR result;
    DWORD error;
  };
  // The call under test is an argument, so it runs before GetLastError is read here; resetting the
  // error to 0 afterwards gives the next refusal a clean start.
  auto refused = [&](const char* what, LONG_PTR result, DWORD error) {
    DWORD got = GetLastError();
    expect(out, result == 0 && got == error, std::string(what) + " fails with " + std::to_string(error));
    SetLastError(0);
  };
  SetLastError(0);
  refused("PostMessageW to an invalid window", PostMessageW(dead, WM_USER, 0, 0),
          ERROR_INVALID_WINDOW_HANDLE);
  // WM_SETTEXT carries a pointer in lParam and may only be sent, so posting it fails with
  // ERROR_MESSAGE_SYNC_ONLY.
  refused("PostMessageW of WM_SETTEXT", PostMessageW(parent, WM_SETTEXT, 0, 0), ERROR_MESSAGE_SYNC_ONLY);
  refused("SendMessageW to an invalid window", SendMessageW(dead, WM_USER, 0, 0),
          ERROR_INVALID_WINDOW_HANDLE);
  MSG stale{dead, WM_USER, 0, 0, 0, {0, 0}};
  refused("DispatchMessageW to an invalid window", DispatchMessageW(&stale), ERROR_INVALID_WINDOW_HANDLE);

  // The four posts go in this order, and the filtered retrievals below take them out of that
  // order.
  PostMessageW(other, WM_USER + 1, 0, 0);
  PostMessageW(child, WM_USER + 2, 0, 0);
  PostMessageW(nullptr, WM_USER + 3, 0, 0);
  PostMessageW(parent, WM_USER + 4, 0, 0);
  MSG msg;
  struct Retrieval {
    const char* what;
    HWND filter;
    UINT first;
    UINT last;
    UINT expected;  // 0: nothing
  };
  // Trace: the parent filter finds child's WM_USER + 2; (HWND)-1 takes only the thread message +
  // 3; the range takes the parent's + 4; nothing is left for the parent, since other is not its
  // child; no filter returns + 1.
  const Retrieval retrievals[] = {
      {"a window filter takes the window's children", parent, 0, 0, WM_USER + 2},
      {"(HWND)-1 takes thread messages", reinterpret_cast<HWND>(-1), 0, 0, WM_USER + 3},
      {"a range filter", nullptr, WM_USER + 4, WM_USER + 9, WM_USER + 4},
      {"nothing left for the parent", parent, 0, 0, 0},
      {"the rest in order", nullptr, 0, 0, WM_USER + 1},
  };
  for (const Retrieval& c : retrievals) {
    BOOL got = PeekMessageW(&msg, c.filter, c.first, c.last, PM_REMOVE);
    // An expected value of 0 means the peek must find nothing.
    expect(out, c.expected ? got && msg.message == c.expected : !got, std::string("PeekMessageW: ") + c.what);
  }
  PostMessageW(nullptr, WM_APP, 1, 2);
  expect(out, PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.hwnd == nullptr && msg.message == WM_APP,
         "PostMessageW(NULL) posts a thread message");
  // WM_QUIT is posted after WM_APP but is returned only once no other message is queued, so WM_APP
  // comes first.
  PostQuitMessage(5);
  expect(out, GetMessageW(&msg, nullptr, 0, 0) > 0 && msg.message == WM_APP,
         "PM_NOREMOVE left the message, and it comes before WM_QUIT");
  expect(out, GetMessageW(&msg, nullptr, 0, 0) == 0 && msg.message == WM_QUIT && msg.wParam == 5,
         "WM_QUIT ends GetMessageW with the exit code");
  // -1 is GetMessageW's error return, distinct from the 0 that WM_QUIT gives.
  expect(out, GetMessageW(&msg, dead, 0, 0) == -1, "GetMessageW with an invalid window filter returns -1");
  return out;
}

Mismatches check_position_followups() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND parent = r.create("parent", 0, WS_POPUP, 0, 0, 200, 200, nullptr);
  HWND child = r.create("child", 0, WS_CHILD, 10, 20, 30, 40, parent, 1);
  r.clear();
  // The fields are hwnd, hwndInsertAfter, x, y, cx, cy and flags; neither SWP_NOMOVE nor
  // SWP_NOSIZE is set, so DefWindowProcW follows with WM_MOVE and WM_SIZE.
  WINDOWPOS pos{child, nullptr, 10, 20, 30, 40, SWP_NOZORDER};
  // The message is sent directly rather than through SetWindowPos, so only WM_WINDOWPOSCHANGED and
  // DefWindowProcW's follow-ups appear in the table.
  SendMessageW(child, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  append(out, r.compare("DefWindowProcW(WM_WINDOWPOSCHANGED) after a move and a size",
                        {
                            {"child", WM_WINDOWPOSCHANGED, sent},
                            {"child", WM_MOVE, sent | lparam, 0, MAKELPARAM(10, 20)},
                            {"child", WM_SIZE, sent | wparam | lparam, SIZE_RESTORED, MAKELPARAM(30, 40)},
                        }));
  const UINT kNoClientSizeOrMove = 0x0800 | 0x1000;  // undocumented SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE
  // With both flags set, DefWindowProcW sends neither WM_MOVE nor WM_SIZE, even though pos still
  // holds the same position and size.
  pos.flags = SWP_NOZORDER | kNoClientSizeOrMove;
  SendMessageW(child, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  append(out, r.compare("DefWindowProcW(WM_WINDOWPOSCHANGED) when the client did not change",
                        {{"child", WM_WINDOWPOSCHANGED, sent}}));
  return out;
}
