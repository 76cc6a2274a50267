// Painting: update regions, WM_PAINT generated last by the message loop, BeginPaint's WM_ERASEBKGND,
// UpdateWindow, RedrawWindow, LockWindowUpdate and device contexts (win32-semantics 6.2, 12.7).
#include "portable/recorder.hpp"

namespace {

// Compares all four edges exactly, so a rectangle off by one anywhere fails: {10, 10, 20, 21}
// against 10, 10, 20, 20 gives false.
bool same(const RECT& a, LONG left, LONG top, LONG right, LONG bottom) {
  return a.left == left && a.top == top && a.right == right && a.bottom == bottom;
}

}  // namespace

// Both popups sit at the screen origin, so "other" (10 by 10) lies over a corner of "w"; each step
// clears the record before the action it checks, so a compare sees only what that action caused.
Mismatches check_painting() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND w = r.create("w", 0, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr);
  HWND other = r.create("other", 0, WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr);
  r.clear();
  // Clearing before pumping keeps the creation messages out, while the pump still delivers the
  // paint owed to the newly shown windows.
  r.pump();
  RECT update{};
  expect(out, r.received("w", WM_PAINT) && !GetUpdateRect(w, &update, FALSE),
         "a shown window is painted by the message loop, which validates it");

  const RECT part{10, 10, 20, 20};
  InvalidateRect(w, &part, TRUE);
  expect(out, GetUpdateRect(w, &update, FALSE) && same(update, 10, 10, 20, 20),
         "InvalidateRect adds to the region");
  r.clear();
  r.pump();
  append(out, r.compare("WM_PAINT, and BeginPaint erases", {
                                                               {"w", WM_PAINT, posted},
                                                               {"w", WM_ERASEBKGND, sent},
                                                           }));

  // Invalidating and then validating the whole client area before any pump leaves an empty update
  // region, so the pump must produce no WM_PAINT at all.
  InvalidateRect(w, nullptr, FALSE);
  ValidateRect(w, nullptr);
  r.pump();
  append(out, r.compare("a validated window is not painted", {}));

  // WM_USER is posted before the invalidation, and the first unfiltered peek must still return it,
  // since WM_PAINT is produced only when no posted message is waiting.
  PostMessageW(w, WM_USER, 0, 0);
  InvalidateRect(w, nullptr, FALSE);
  MSG msg;
  expect(out, PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_USER,
         "posted messages come before WM_PAINT");
  // Removing WM_PAINT with PM_REMOVE does not validate the window, so the PM_NOREMOVE peek after
  // it must find the same WM_PAINT for w again.
  expect(out,
         PeekMessageW(&msg, w, WM_PAINT, WM_PAINT, PM_REMOVE) && msg.message == WM_PAINT &&
             PeekMessageW(&msg, w, WM_PAINT, WM_PAINT, PM_NOREMOVE) && msg.hwnd == w,
         "WM_PAINT stays until the window is validated");
  // "other" was painted by the first pump and not invalidated since, so a peek filtered to it
  // finds nothing even though w has a WM_PAINT pending.
  expect(out, !PeekMessageW(&msg, other, WM_PAINT, WM_PAINT, PM_NOREMOVE), "the window filter applies to it");
  r.clear();
  expect(out, UpdateWindow(w) == TRUE, "UpdateWindow");
  append(out, r.compare("UpdateWindow sends WM_PAINT at once", {{"w", WM_PAINT, sent}}));
  UpdateWindow(w);
  append(out, r.compare("UpdateWindow of a valid window sends nothing", {}));

  // BeginPaint inside the window's own WM_PAINT: the region, the erase, then nothing left.
  RECT painted{};
  BOOL erase_pending = FALSE;
  // For w's WM_PAINT the hook runs BeginPaint and EndPaint itself and answers the message (result
  // 0, or 1 if BeginPaint gave no DC); any other message or window returns false and is handled as
  // usual.
  r.set_hook([&](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_PAINT || !Recorder::get().is(hwnd, "w")) return false;
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    painted = ps.rcPaint;
    erase_pending = ps.fErase;
    EndPaint(hwnd, &ps);
    result = hdc ? 0 : 1;
    return true;
  });
  const RECT corner{0, 0, 5, 6};
  // RDW_UPDATENOW sends the WM_PAINT inside the call, so painted and erase_pending are filled
  // before the hook is removed on the next line.
  InvalidateRect(w, &corner, TRUE);
  RedrawWindow(w, nullptr, nullptr, RDW_UPDATENOW);
  r.set_hook(nullptr);
  expect(out, same(painted, 0, 0, 5, 6) && erase_pending == TRUE,
         "BeginPaint gives the update rectangle, and fErase says that the window (no class brush) did not "
         "erase; got " +
             std::to_string(painted.left) + "," + std::to_string(painted.top) + "," +
             std::to_string(painted.right) + "," + std::to_string(painted.bottom) + " fErase " +
             std::to_string(erase_pending));
  append(out, r.compare("RedrawWindow(RDW_UPDATENOW)", {{"w", WM_PAINT, sent}, {"w", WM_ERASEBKGND, sent}}));

  // While w holds the lock, locking "other" must fail.
  expect(out, LockWindowUpdate(w) == TRUE && LockWindowUpdate(other) == FALSE,
         "one window of the system may be locked");
  // Unlocks, locks "other", then unlocks again, so no lock outlives the test.
  expect(out,
         LockWindowUpdate(nullptr) == TRUE && LockWindowUpdate(other) == TRUE && LockWindowUpdate(nullptr),
         "LockWindowUpdate(NULL) unlocks");

  // RGB(1, 2, 3) packs to 0x00030201; GetObjectW must fill the whole LOGBRUSH and give back that
  // same colour.
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  LOGBRUSH info{};
  expect(out, GetObjectW(brush, sizeof info, &info) == sizeof info && info.lbColor == RGB(1, 2, 3),
         "GetObjectW reads a brush's colour");
  HDC dc = GetDC(w);
  RECT area{0, 0, 10, 10};
  // ReleaseDC returns 1 when the DC it was given is released.
  expect(out, dc && FillRect(dc, &area, brush) != 0 && ReleaseDC(w, dc) == 1, "GetDC, FillRect, ReleaseDC");
  expect(out, DeleteObject(brush) == TRUE, "DeleteObject of a brush");
  return out;
}
