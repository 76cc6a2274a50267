// The host's windows outside its frame's bars, as the host opens them for a major version: dialogs,
// trays (dialogs before 16; control bars floating in mini frames or docked in tray panes from 16 on), the
// sliders between docked panes and floating toolbars.
#pragma once

#include "frame.hpp"

namespace host {

// The host's command that hides its tray dialogs when one of them is shown and shows them all otherwise
// (hosts before 16).
constexpr WPARAM kToggleTraysCommand = 21926;

// Registers the classes of these windows for the host's major version; build_frame calls it.
void register_floating_window_classes(int version);
// What the main window does with a WM_COMMAND after its default handling.
void carry_out_command(WPARAM command);

// A top-level dialog owned by the main window, of class "#32770" or one of the host's Qt classes
// ("QWidget", "QTool"), shown without being activated when `visible`. Closing it destroys it.
HWND open_dialog(const Frame& frame, const WCHAR* class_name, const WCHAR* title, bool visible);
// One of the host's tray dialogs (before 16), shown; the tray command hides and shows it with the others.
HWND open_tray_dialog(const Frame& frame, const WCHAR* title);

// A tray floating in a mini frame (mini frame, control bar, then tab window or dialog): the control bar.
// The mini frame is shown when `visible`.
HWND float_tray(const Frame& frame, bool dialog_content, bool visible);
// A tray docked in tray pane `pane` (0 to 3: top, bottom, left, right; hosts 13 and later): the pane
// opens to its extent when it holds nothing yet, and the tray, a control bar child of the main window,
// takes the pane's place. A tray docked hidden is stacked under the one the pane shows. Null for a pane
// that does not exist.
HWND dock_tray(const Frame& frame, int pane, bool visible);
// A visible slider between docked panes.
HWND add_slider(const Frame& frame);
// A floating toolbar: its mini frame, holding a toolbar, shown when `visible`.
HWND float_toolbar(const Frame& frame, bool visible);

}  // namespace host
