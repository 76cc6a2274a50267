// TestHost's support for several host instances and for what a user does with a message box: other
// instances' main windows (in logical processes on the simulation), raw user messages sent from a buffer
// of the calling process, and finding, reading and answering message boxes.
#pragma once

#include <string>

#include "core/ruby.hpp"
#include "platform.hpp"

namespace host {

// Where the host of a major version is installed, as its executable's path.
std::basic_string<WCHAR> install_path(int major_version);

// Defines the TestHost functions of this file under `test_host`.
void init_test_host_instances(VALUE test_host);

}  // namespace host
