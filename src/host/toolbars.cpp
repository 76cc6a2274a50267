// ORVEN::Sketchup's floating toolbars: listing, hiding, showing and closing them, and the toolbars that
// scripts exclude from all of it.
#include <utility>
#include <vector>

#include "core/bridge.hpp"
#include "host/floating_windows.hpp"
#include "host/host_windows.hpp"
#include "host/ignored_windows.hpp"
#include "host/sketchup_module.hpp"
#include "host/window_sets.hpp"
#include "system/window_search.hpp"

namespace orven::host::methods {

namespace {

// A toolbar counts only while its handle is still a live window and scripts have not excluded it
// with ignore_toolbar. Handles in hidden_toolbars that were destroyed or ignored after hiding are
// dropped this way.
bool is_remembered(HWND toolbar) {
  return IsWindow(toolbar) == TRUE && ignored_toolbars.count(toolbar) == 0;
}

std::uint32_t show_hidden_toolbars() {
  std::uint32_t count = 0;
  // The record is emptied before anything is shown, so a later hide starts a new record. Dead or
  // ignored toolbars are skipped and are not counted.
  WindowSet hidden = std::exchange(hidden_toolbars, {});
  for (HWND toolbar : hidden) {
    if (!is_remembered(toolbar)) continue;
    ShowWindow(toolbar, SW_SHOWNA);
    ++count;
  }
  return count;
}

std::uint32_t hide_toolbars() {
  std::uint32_t count = 0;
  // Each visible toolbar is recorded before it is hidden. A second hide finds none of them
  // visible, so it leaves the record as it is and returns 0.
  for (HWND toolbar : find_toolbars(Shown::visible)) {
    hidden_toolbars.insert(toolbar);
    ShowWindow(toolbar, SW_HIDE);
    ++count;
  }
  return count;
}

std::uint32_t close_all_toolbars() {
  std::uint32_t count = 0;
  WindowSet hidden = std::exchange(hidden_toolbars, {});
  // Hidden toolbars are closed first, because the search for visible toolbars would miss them. The
  // close is posted, so the count is of requests made, not of windows already gone.
  for (HWND toolbar : hidden) {
    if (!is_remembered(toolbar)) continue;
    PostMessageW(toolbar, WM_SYSCOMMAND, SC_CLOSE, 0);
    ++count;
  }
  for (HWND toolbar : find_toolbars(Shown::visible)) {
    PostMessageW(toolbar, WM_SYSCOMMAND, SC_CLOSE, 0);
    ++count;
  }
  return count;
}

}  // namespace

VALUE show_toolbars(VALUE, VALUE state) {
  bool shown = to_bool(state);
  // The Ruby value's truthiness picks the direction, and the work runs on the host's thread.
  return from_u32(on_host_thread([shown]() { return shown ? show_hidden_toolbars() : hide_toolbars(); }));
}

VALUE close_toolbars(VALUE) {
  return from_u32(on_host_thread(close_all_toolbars));
}

VALUE include_toolbar(VALUE, VALUE handle) {
  return include_window(ignored_toolbars, handle);
}

VALUE ignore_toolbar(VALUE, VALUE handle) {
  return ignore_window(ignored_toolbars, handle);
}

VALUE get_toolbars(VALUE) {
  return system::handle_list(find_toolbars(Shown::any));
}

VALUE get_active_toolbars(VALUE) {
  WindowSet visible = find_toolbars(Shown::visible);
  std::vector<HWND> list(visible.begin(), visible.end());
  for (HWND toolbar : hidden_toolbars) {
    // A remembered hidden toolbar that is visible again is already in the list and is not added
    // twice.
    if (is_remembered(toolbar) && visible.count(toolbar) == 0) list.push_back(toolbar);
  }
  return system::handle_list(list);
}

VALUE get_visible_toolbars(VALUE) {
  return system::handle_list(find_toolbars(Shown::visible));
}

}  // namespace orven::host::methods
