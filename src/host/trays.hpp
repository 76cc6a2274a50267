// Hiding, showing and closing the host's trays from host version 16 on, where they are docking panes of
// its frame: the trays themselves, the four tray panes and the sliders between the panes.
#pragma once

#include <cstdint>

namespace orven::host {

// The number of trays hidden (shown false) or shown again; 0 before host version 16.
std::uint32_t show_all_trays(bool shown);
// The number of trays closed; 0 before host version 16.
std::uint32_t close_all_trays();

}  // namespace orven::host
