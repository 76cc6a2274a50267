// The titles by which the library knows the trays of hosts before 16, which are dialogs: the English
// titles as the host's own language handler translates them.
#pragma once

#include "platform.hpp"

namespace orven::host {

// Fills tray_titles from the host's "Localizable.strings". Raises (as the bridge does) what the language
// handler or the conversion of a translation raises.
void build_tray_titles();

// Whether the window's whole title is one of the tray titles (case-sensitive).
bool has_tray_title(HWND window);

}  // namespace orven::host
