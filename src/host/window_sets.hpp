// The sets of the host's floating windows that the library remembers between calls: the dialogs,
// toolbars, trays and sliders it hid (to show exactly those again), and the dialogs and toolbars that
// scripts exclude. Process-wide, like the rest of the host integration's state; interpreter thread only.
#pragma once

#include <set>

#include "platform.hpp"

namespace orven::host {

// Window handles ordered by value.
using WindowSet = std::set<HWND>;

extern WindowSet hidden_dialogs;
extern WindowSet hidden_toolbars;
extern WindowSet ignored_dialogs;
extern WindowSet ignored_toolbars;
extern WindowSet hidden_trays;
extern WindowSet hidden_sliders;

}  // namespace orven::host
