// The two keyboard hooks of the host's user-interface thread: a low-level hook for F1 and the Windows keys
// and a thread hook for every other key, which deliver key events to the observers and replay the host's
// menu shortcuts while its menu bar is off the main window.
#pragma once

namespace orven::host {

void install_keyboard_hooks();
void remove_keyboard_hooks();

}  // namespace orven::host
