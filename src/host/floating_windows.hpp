// The host's dialogs, trays, sliders and floating toolbars: what counts as each, by window class, title
// and relation for the running host version, and the sets of them, ordered by handle value.
#pragma once

#include "host/window_sets.hpp"
#include "platform.hpp"

namespace orven::host {

enum class Shown { any, visible };

// Top-level windows of the host's process: dialogs not in ignored_dialogs, floating toolbars not in
// ignored_toolbars.
WindowSet find_dialogs(Shown shown);
WindowSet find_toolbars(Shown shown);

// Trays are the control bars that hold the host's tray tabs (or a tray dialog). A floating tray lives in a
// mini frame, a top-level window of the host's, and counts as visible when its mini frame is; a docked
// tray is a direct child of the main window.
WindowSet find_floating_trays(Shown shown);
WindowSet find_docked_trays(Shown shown);
// Hidden docked trays that line up with a tray pane holding a window and having an extent: the trays
// stacked under the one the pane shows.
WindowSet find_stacked_trays();
// What stands for a tray in a list of dialogs: its mini frame when it floats, the tray itself when docked.
HWND tray_representative(HWND tray);
bool is_docked(HWND tray);

// The visible splitters between the main window's docked panes.
WindowSet find_sliders();

}  // namespace orven::host
