// Show-state and menu-bar queries (win32-semantics 2.6, 3.1): IsWindowVisible needs WS_VISIBLE on the
// window and every ancestor, IsZoomed and IsIconic read the style's WS_MAXIMIZE and WS_MINIMIZE.
#include "portable/recorder.hpp"

namespace {

// Reads GWL_STYLE and writes it back with only the given bits set or cleared. The style changes
// directly, without going through ShowWindow.
void set_style_bits(HWND hwnd, DWORD bits, bool on) {
  LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
  SetWindowLongPtrW(hwnd, GWL_STYLE, on ? (style | bits) : (style & ~static_cast<LONG_PTR>(bits)));
}

}  // namespace

Mismatches check_show_state_queries() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  // top has no WS_VISIBLE, while child and grandchild do, so their visibility depends only on
  // their ancestors.
  HWND top = r.create("top", 0, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr);
  HWND child = r.create("child", 0, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top, 1);
  HWND grandchild = r.create("grandchild", 0, WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, child, 2);
  HWND dead = r.dead_window();

  expect(out, IsWindowVisible(top) == FALSE, "a window without WS_VISIBLE is not visible");
  expect(out, IsWindowVisible(grandchild) == FALSE, "a window under a hidden ancestor is not visible");
  set_style_bits(top, WS_VISIBLE, true);
  expect(out, IsWindowVisible(top) == TRUE && IsWindowVisible(grandchild) == TRUE,
         "with every ancestor visible, the window is visible");
  // Clearing WS_VISIBLE on the middle window hides grandchild even though grandchild keeps its own
  // WS_VISIBLE.
  set_style_bits(child, WS_VISIBLE, false);
  expect(out, IsWindowVisible(grandchild) == FALSE && IsWindowVisible(top) == TRUE,
         "a hidden parent hides its children, not its own parent");
  expect(out, IsWindowVisible(dead) == FALSE, "a destroyed window is not visible");

  expect(out, IsZoomed(top) == FALSE && IsIconic(top) == FALSE,
         "a plain window is neither zoomed nor iconic");
  set_style_bits(top, WS_MAXIMIZE, true);
  expect(out, IsZoomed(top) == TRUE && IsIconic(top) == FALSE, "IsZoomed reads WS_MAXIMIZE");
  // WS_MAXIMIZE is cleared first, so only WS_MINIMIZE is set when IsIconic and IsZoomed are
  // tested.
  set_style_bits(top, WS_MAXIMIZE, false);
  set_style_bits(top, WS_MINIMIZE, true);
  expect(out, IsIconic(top) == TRUE && IsZoomed(top) == FALSE, "IsIconic reads WS_MINIMIZE");
  expect(out, IsZoomed(dead) == FALSE && IsIconic(dead) == FALSE, "a destroyed window is neither");

  expect(out, GetMenu(top) == nullptr, "a top-level window created without a menu has none");
  expect(out, GetMenu(dead) == nullptr, "a destroyed window has no menu");
  return out;
}
