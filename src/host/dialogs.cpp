// ORVEN::Sketchup's dialogs: listing, hiding, showing and closing the host's dialogs together with its
// trays, and the dialogs that scripts exclude from all of it. Before host version 16 the host's trays are
// dialogs known by their titles, which only the host's own tray command may hide and show.
#include <utility>

#include "core/bridge.hpp"
#include "core/host_api_cache.hpp"
#include "host/floating_windows.hpp"
#include "host/host_windows.hpp"
#include "host/ignored_windows.hpp"
#include "host/sketchup_module.hpp"
#include "host/tray_titles.hpp"
#include "host/trays.hpp"
#include "host/window_sets.hpp"
#include "system/window_search.hpp"

namespace orven::host {

namespace {

constexpr int kTrayDialogsBefore = 16;
// The host's command that hides its tray dialogs when one is shown and shows them otherwise.
constexpr WPARAM kToggleTraysCommand = 21926;

bool is_tray_dialog(HWND dialog) {
  return host_api.major_version < kTrayDialogsBefore && has_tray_title(dialog);
}

void toggle_trays() {
  SendMessageW(host_windows.main, WM_COMMAND, kToggleTraysCommand, 0);
}

// The command toggles; it is given once more when a tray dialog it should have hidden (or shown) is not.
void toggle_tray_dialogs(const WindowSet& tray_dialogs, bool shown) {
  if (tray_dialogs.empty()) return;
  toggle_trays();
  for (HWND dialog : tray_dialogs) {
    if (IsWindow(dialog) == TRUE && (IsWindowVisible(dialog) == TRUE) != shown) {
      toggle_trays();
      return;
    }
  }
}

std::uint32_t hide_dialogs() {
  WindowSet dialogs = find_dialogs(Shown::visible);
  WindowSet tray_dialogs;
  for (HWND dialog : dialogs) {
    hidden_dialogs.insert(dialog);
    if (is_tray_dialog(dialog)) {
      tray_dialogs.insert(dialog);
    } else {
      ShowWindow(dialog, SW_HIDE);
    }
  }
  toggle_tray_dialogs(tray_dialogs, false);
  return static_cast<std::uint32_t>(dialogs.size());
}

std::uint32_t show_hidden_dialogs() {
  std::uint32_t count = 0;
  WindowSet tray_dialogs;
  WindowSet hidden = std::exchange(hidden_dialogs, {});
  for (HWND dialog : hidden) {
    if (IsWindow(dialog) == 0 || ignored_dialogs.count(dialog) != 0 || IsWindowVisible(dialog) == TRUE)
      continue;
    if (is_tray_dialog(dialog)) {
      tray_dialogs.insert(dialog);
    } else {
      ShowWindow(dialog, SW_SHOWNA);
    }
    ++count;
  }
  toggle_tray_dialogs(tray_dialogs, true);
  return count;
}

void add_representatives(WindowSet& list, const WindowSet& trays) {
  for (HWND tray : trays)
    list.insert(tray_representative(tray));
}

// The dialogs and tray representatives that are on the screen.
WindowSet visible_dialogs() {
  WindowSet list = find_dialogs(Shown::visible);
  add_representatives(list, find_floating_trays(Shown::visible));
  add_representatives(list, find_docked_trays(Shown::visible));
  add_representatives(list, find_stacked_trays());
  return list;
}

}  // namespace

namespace methods {

VALUE show_dialogs(VALUE, VALUE state) {
  bool shown = to_bool(state);
  return from_u32(on_host_thread([shown]() {
    std::uint32_t count = shown ? show_hidden_dialogs() : hide_dialogs();
    return count + show_all_trays(shown);
  }));
}

VALUE close_dialogs(VALUE) {
  return from_u32(on_host_thread([]() {
    std::uint32_t count = 0;
    WindowSet hidden = std::exchange(hidden_dialogs, {});
    for (HWND dialog : hidden) {
      if (IsWindow(dialog) != TRUE || ignored_dialogs.count(dialog) != 0) continue;
      PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      ++count;
    }
    for (HWND dialog : find_dialogs(Shown::visible)) {
      PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
      ++count;
    }
    return count + close_all_trays();
  }));
}

VALUE include_dialog(VALUE, VALUE handle) {
  return include_window(ignored_dialogs, handle);
}

VALUE ignore_dialog(VALUE, VALUE handle) {
  return ignore_window(ignored_dialogs, handle);
}

VALUE get_dialogs(VALUE) {
  return system::handle_list(on_host_thread([]() {
    WindowSet list = find_dialogs(Shown::any);
    add_representatives(list, find_floating_trays(Shown::any));
    add_representatives(list, find_docked_trays(Shown::any));
    return list;
  }));
}

VALUE get_active_dialogs(VALUE) {
  return system::handle_list(on_host_thread([]() {
    WindowSet list = visible_dialogs();
    for (HWND dialog : hidden_dialogs) {
      if (IsWindow(dialog) == TRUE && ignored_dialogs.count(dialog) == 0) list.insert(dialog);
    }
    for (HWND tray : hidden_trays) {
      if (IsWindow(tray) != 0) list.insert(tray_representative(tray));
    }
    return list;
  }));
}

VALUE get_visible_dialogs(VALUE) {
  return system::handle_list(on_host_thread(visible_dialogs));
}

}  // namespace methods

}  // namespace orven::host
