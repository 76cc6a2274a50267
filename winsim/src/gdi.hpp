// Device contexts and brushes: handles the simulation hands out and checks, without any pixels.
#pragma once

#include "state.hpp"

namespace winsim::detail {

// A device context for the window's client area (NULL: the screen).
HDC acquire_dc(HWND hwnd);
// False for a handle that is not a device context in use.
bool release_dc(HDC hdc);

}  // namespace winsim::detail
