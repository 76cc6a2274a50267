// What is hidden is remembered (hidden_trays, hidden_sliders, the panes' extents in tray_pane_sizes), so
// that showing brings back exactly that. Collapsing a pane keeps its outer edge; restoring it gives it
// back its saved extent from that edge.
#include "host/trays.hpp"

#include <utility>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "host/floating_windows.hpp"
#include "host/host_windows.hpp"
#include "host/sketchup_module.hpp"
#include "host/window_sets.hpp"

namespace orven::host {

namespace {

constexpr int kTrayPanesFrom = 16;
constexpr UINT kCollapseFlags = SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                                SWP_HIDEWINDOW | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;
constexpr UINT kRestoreFlags = SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                               SWP_SHOWWINDOW | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;
constexpr UINT kCloseFlags =
    SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_HIDEWINDOW | SWP_NOOWNERZORDER;
enum Pane { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

struct Counts {
  std::uint32_t floating = 0;
  std::uint32_t docked = 0;
  std::uint32_t other = 0;
};

bool panes_hold_trays() {
  return host_api.major_version >= kTrayPanesFrom;
}

// A pane's window rectangle in the main window's client coordinates.
RECT client_rect_of(HWND pane) {
  RECT client{};
  GetClientRect(host_windows.main, &client);
  POINT origin{client.left, client.top};
  ClientToScreen(host_windows.main, &origin);
  RECT r{};
  GetWindowRect(pane, &r);
  return RECT{r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
}

void move_pane(HWND pane, LONG left, LONG top, LONG width, LONG height, UINT flags) {
  SetWindowPos(pane, nullptr, left, top, width, height, flags);
}

// Saves each tray pane's extent and folds it to nothing; the number of panes folded.
std::uint32_t collapse_panes(UINT flags) {
  std::uint32_t collapsed = 0;
  for (int i = 0; i < kTrayPaneCount; ++i) {
    HWND pane = host_windows.tray_panes[i];
    if (GetWindow(pane, GW_CHILD) == nullptr) continue;
    RECT r = client_rect_of(pane);
    LONG width = r.right - r.left;
    LONG height = r.bottom - r.top;
    if (width == 0 || height == 0) continue;
    bool across = i == kTop || i == kBottom;
    sketchup_state.tray_pane_sizes[i] = static_cast<std::uint32_t>(across ? height : width);
    switch (i) {
      case kTop:
        move_pane(pane, r.left, r.top, width, 0, flags);
        break;
      case kBottom:
        move_pane(pane, r.left, r.bottom, width, 0, flags);
        break;
      case kLeft:
        move_pane(pane, r.left, r.top, 0, height, flags);
        break;
      default:
        move_pane(pane, r.right, r.top, 0, height, flags);
        break;
    }
    ++collapsed;
  }
  return collapsed;
}

// Gives each tray pane with a saved extent and a window in it that extent again; the number moved.
std::uint32_t restore_panes() {
  std::uint32_t restored = 0;
  for (int i = 0; i < kTrayPaneCount; ++i) {
    HWND pane = host_windows.tray_panes[i];
    auto saved = static_cast<LONG>(sketchup_state.tray_pane_sizes[i]);
    if (saved == 0 || GetWindow(pane, GW_CHILD) == nullptr) continue;
    RECT r = client_rect_of(pane);
    LONG width = r.right - r.left;
    LONG height = r.bottom - r.top;
    switch (i) {
      case kTop:
        move_pane(pane, r.left, r.top, width, saved, kRestoreFlags);
        break;
      case kBottom:
        move_pane(pane, r.left, r.bottom - saved, width, saved, kRestoreFlags);
        break;
      case kLeft:
        move_pane(pane, r.left, r.top, saved, height, kRestoreFlags);
        break;
      default:
        move_pane(pane, r.right - saved, r.top, saved, height, kRestoreFlags);
        break;
    }
    ++restored;
  }
  return restored;
}

// The visible floating and docked trays.
WindowSet visible_trays() {
  WindowSet trays = find_floating_trays(Shown::visible);
  WindowSet docked = find_docked_trays(Shown::visible);
  trays.insert(docked.begin(), docked.end());
  return trays;
}

std::uint32_t finish(const Counts& counts) {
  if (counts.docked + counts.other != 0) refresh_layout();
  return counts.floating + counts.docked;
}

std::uint32_t hide_trays() {
  Counts counts;
  for (HWND tray : visible_trays()) {
    ShowWindow(tray, SW_HIDE);
    if (is_docked(tray)) {
      ++counts.docked;
    } else {
      ShowWindow(GetAncestor(tray, GA_PARENT), SW_HIDE);
      ++counts.floating;
    }
    hidden_trays.insert(tray);
  }
  counts.other += collapse_panes(kCollapseFlags);
  for (HWND slider : find_sliders()) {
    ShowWindow(slider, SW_HIDE);
    hidden_sliders.insert(slider);
    ++counts.other;
  }
  return finish(counts);
}

std::uint32_t show_hidden_trays() {
  Counts counts;
  // Taken first: whatever the windows' messages lead to, a later hide starts a new record.
  WindowSet trays = std::exchange(hidden_trays, {});
  for (HWND tray : trays) {
    if (IsWindow(tray) == 0 || IsWindowVisible(tray) == TRUE) continue;
    ShowWindow(tray, SW_SHOWNA);
    if (is_docked(tray)) {
      ++counts.docked;
    } else {
      ShowWindow(GetAncestor(tray, GA_PARENT), SW_SHOWNA);
      ++counts.floating;
    }
  }
  counts.other += restore_panes();
  WindowSet sliders = std::exchange(hidden_sliders, {});
  for (HWND slider : sliders) {
    ShowWindow(slider, SW_SHOWNA);
    ++counts.other;
  }
  return finish(counts);
}

}  // namespace

std::uint32_t show_all_trays(bool shown) {
  if (!panes_hold_trays()) return 0;
  return shown ? show_hidden_trays() : hide_trays();
}

std::uint32_t close_all_trays() {
  if (!panes_hold_trays()) return 0;
  Counts counts;
  WindowSet trays = visible_trays();
  WindowSet hidden = std::exchange(hidden_trays, {});
  for (HWND tray : hidden) {
    if (IsWindow(tray) == TRUE) trays.insert(tray);
  }
  for (HWND tray : trays) {
    if (is_docked(tray)) {
      ShowWindow(tray, SW_HIDE);
      ++counts.docked;
    } else {
      // Sent, not posted: the mini frame is gone before the panes are folded.
      SendMessageW(GetAncestor(tray, GA_PARENT), WM_SYSCOMMAND, SC_CLOSE, 0);
      ++counts.floating;
    }
  }
  counts.other += collapse_panes(kCloseFlags);
  for (HWND slider : find_sliders()) {
    ShowWindow(slider, SW_HIDE);
    ++counts.other;
  }
  hidden_sliders.clear();
  return finish(counts);
}

namespace methods {

VALUE show_trays(VALUE, VALUE state) {
  bool shown = to_bool(state);
  return from_u32(on_host_thread([shown]() { return show_all_trays(shown); }));
}

VALUE close_trays(VALUE) {
  return from_u32(on_host_thread(close_all_trays));
}

}  // namespace methods

}  // namespace orven::host
