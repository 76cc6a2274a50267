/*
 * Lays out the host's main window again and reports whether that succeeded.
 */
#include "host/host_windows.hpp"
#include "system/window_layout.hpp"

namespace orven::host {

bool refresh_layout() {
  return system::lay_out_again(host_windows.main);
}

}  // namespace orven::host
