// Making a window lay out its parts again, as ORVEN::Window.refresh and the host integration's bar and
// frame changes do.
#pragma once

#include "platform.hpp"

namespace orven::system {

// Sends the window WM_SIZE 0, 0 while its input is disabled (its enabled state is given back after),
// then repaints it with its frame and children at once. True when the window's WM_SIZE answered 0; false,
// without waiting long, when the window's thread is another and does not answer (send_bounded).
bool lay_out_again(HWND hwnd);

}  // namespace orven::system
