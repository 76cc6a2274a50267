// Showing and hiding the cursor. Windows shows it while the display count of the thread's input is not
// negative, and ShowCursor moves that count by one per call, so `show` calls it until the count crosses
// zero the asked way, whatever other code of the host stacked up before.
#include "core/bridge.hpp"
#include "input/cursor_module.hpp"

namespace orven::input::methods {

namespace {

// GetCursorInfo's flags are exactly CURSOR_SHOWING while the cursor shows (CURSOR_SUPPRESSED, for touch
// input, means that it is not drawn). A failed call leaves the flags 0: not showing.
bool cursor_showing() {
  CURSORINFO info{};
  info.cbSize = sizeof info;
  GetCursorInfo(&info);
  return info.flags == CURSOR_SHOWING;
}

}  // namespace

VALUE show(VALUE, VALUE state) {
  bool wanted = to_bool(state);
  if (cursor_showing() == wanted) return Qfalse;
  if (wanted) {
    while (ShowCursor(TRUE) < 0) {
    }
  } else {
    while (ShowCursor(FALSE) >= 0) {
    }
  }
  return Qtrue;
}

VALUE is_visible_p(VALUE) {
  return from_bool(cursor_showing());
}

}  // namespace orven::input::methods
