// Controls of the simulated system's services that only the Win32 simulation has, for tests: open
// registry keys, monitors and network adapters. Built against real Windows they raise
// NotImplementedError (sim_controls.hpp).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform.hpp"

namespace host {

// Registry keys opened and not closed yet.
std::size_t open_registry_keys();

// The monitors, the primary first; false when the simulation refuses them (see winsim/control.h).
bool set_monitors(const std::vector<RECT>& monitors);

struct Adapter {
  std::string description;
  std::vector<BYTE> address;
};
// The network adapters GetAdaptersInfo lists; false when the simulation refuses them.
bool set_adapters(const std::vector<Adapter>& adapters);

}  // namespace host
