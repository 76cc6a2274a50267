// Controls that only the Win32 simulation has, for tests: the input records SendInput accepted, and
// key states set directly. Built against real Windows they raise NotImplementedError.
#pragma once

#include <vector>

#include "platform.hpp"

namespace host {

// Whether the host runs on the simulation.
bool simulated();

// Raises NotImplementedError: what every control does when the host runs on real Windows.
[[noreturn]] void needs_the_simulation();

std::vector<INPUT> sent_input();
void clear_sent_input();

// The calling thread's and the system's state of one key, as if it had been pressed or released.
void set_key_state(BYTE vk, bool down, bool toggled);

}  // namespace host
