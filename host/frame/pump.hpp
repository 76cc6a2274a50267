// The host's message loop, run for a while by the tests.
#pragma once

#include <cstdint>

#include "platform.hpp"

namespace host {

// Retrieves and dispatches every message that is waiting on the calling thread.
void dispatch_waiting_messages();

// Runs the message loop until `ms` milliseconds have passed: virtual time on the simulation (timers that
// fall due on the way fire in order, at no cost in wall time), real time on Windows.
void pump(std::uint32_t ms);

}  // namespace host
