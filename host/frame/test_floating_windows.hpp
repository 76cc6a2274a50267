// TestHost's access to the host's dialogs, trays, sliders and floating toolbars (floating_windows.hpp).
#pragma once

#include "core/ruby.hpp"
#include "frame.hpp"

namespace host {

// Defines the TestHost functions that open them in `frame`, the frame TestHost.boot builds.
void init_test_floating_windows(VALUE test_host, const Frame& frame);

}  // namespace host
