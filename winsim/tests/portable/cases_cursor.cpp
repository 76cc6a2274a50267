// The cursor (win32-semantics 8): display counter, position, clip rectangle.
#include <thread>

#include "portable/recorder.hpp"

namespace {

// True only when GetCursorPos succeeds and the cursor is exactly at (x, y).
bool at(LONG x, LONG y) {
  POINT p{};
  return GetCursorPos(&p) && p.x == x && p.y == y;
}

bool same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

Mismatches check_cursor() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  // hidden is this thread's display count after one hide, and shown the count after the matching
  // show. The later checks compare against both.
  int hidden = ShowCursor(FALSE);
  int shown = ShowCursor(TRUE);
  expect(out, shown == hidden + 1, "ShowCursor returns the new display count");
  CURSORINFO info{};
  info.cbSize = sizeof info;
  ShowCursor(FALSE);
  // The count is back at hidden here, so the cursor must show exactly when hidden is not negative.
  expect(out, GetCursorInfo(&info) && (info.flags & CURSOR_SHOWING) == (hidden >= 0 ? CURSOR_SHOWING : 0u),
         "GetCursorInfo shows the cursor while the count is not negative");
  ShowCursor(TRUE);
  // The worker hides the cursor three times on its own thread. If the count were shared, the next
  // ShowCursor(FALSE) here would return hidden - 3 instead of hidden.
  std::thread worker([] {
    for (int i = 0; i < 3; ++i)
      ShowCursor(FALSE);
  });
  worker.join();
  expect(out, ShowCursor(FALSE) == hidden && ShowCursor(TRUE) == shown,
         "each thread's input has a display count of its own");

  RECT screen{};
  ClipCursor(nullptr);
  expect(out, GetClipCursor(&screen) && screen.left == 0 && screen.top == 0 && screen.right > 200,
         "without clipping the clip rectangle is the screen");
  expect(out, SetCursorPos(50, 60) && at(50, 60), "SetCursorPos moves the cursor");
  expect(out, GetCursorInfo(&info) && info.ptScreenPos.x == 50 && info.ptScreenPos.y == 60,
         "GetCursorInfo has the position");
  // With clip {10,10,100,100}, right and bottom are exclusive. So (500,5) is pulled to x = 99 and
  // y = 10.
  SetCursorPos(500, 5);
  RECT clip{10, 10, 100, 100};
  RECT got{};
  expect(out, ClipCursor(&clip) && GetClipCursor(&got) && same(got, clip), "ClipCursor keeps the rectangle");
  expect(out, at(99, 10), "ClipCursor brings the cursor inside the rectangle");
  // The same rule pulls (5,500) to (10,99).
  SetCursorPos(5, 500);
  expect(out, at(10, 99), "a position outside the clip rectangle is brought inside");
  // A zero-width rectangle at x = 40 holds x at 40, while y = 99 already lies within 30..300.
  // (0,500) then becomes (40,299).
  RECT line{40, 30, 40, 300};
  expect(out, ClipCursor(&line) && GetClipCursor(&got) && same(got, line) && at(40, 99),
         "an empty rectangle is kept and holds the cursor on its edge");
  SetCursorPos(0, 500);
  expect(out, at(40, 299), "a position is brought into an empty rectangle");
  RECT inverted{300, 10, 100, 100};
  expect(out, !ClipCursor(&inverted) && GetClipCursor(&got) && same(got, line),
         "an inverted rectangle is refused and the clip rectangle stays");
  // The expected rectangle is the screen rectangle captured before any clipping was set.
  RECT far_away{5000, 5000, 6000, 6000};
  expect(out, ClipCursor(&far_away) && GetClipCursor(&got) && same(got, screen),
         "a rectangle off the screen frees the cursor");
  // Clears the clip so later checks start with a free cursor.
  ClipCursor(nullptr);
  r.pump();
  return out;
}
