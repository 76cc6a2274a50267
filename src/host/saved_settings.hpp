// The host's saved workspace settings in the registry, which the library corrects when it detaches.
#pragma once

namespace orven::host {

// Marks the host's status bar visible in its saved settings, so that the host shows it on its next
// start even if the library had hidden it. Failures are ignored.
void mark_status_bar_visible();

}  // namespace orven::host
