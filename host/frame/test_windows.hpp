// TestHost's windows of its own, for tests that need windows to create, change and destroy: plain Win32
// windows whose procedure records what they receive, as the host's windows do.
#pragma once

#include "core/ruby.hpp"

namespace host {

// Defines TestHost.create_window and TestHost.brush_color under `test_host`.
void init_test_windows(VALUE test_host);

}  // namespace host
