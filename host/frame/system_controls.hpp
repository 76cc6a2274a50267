// Controls of the system's services for tests. The process's object counts and memory come from the
// simulation or from what Windows reports; the open registry keys, monitors and network adapters only
// the Win32 simulation has: built against real Windows they raise NotImplementedError (sim_controls.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform.hpp"

namespace host {

// Registry keys opened and not closed yet.
std::size_t open_registry_keys();

// One count of the process's live objects of a kind; `reported` is false when the system gives none.
struct ObjectCount {
  const char* kind;
  bool reported;
  std::size_t count;
};
// The simulation counts each kind of object it hands out (windows, brushes, icons, device contexts,
// registry keys, threads, process handles, timers, hooks); Windows reports its GDI and USER object counts
// and the kernel handle count, besides the process's windows and threads, which are enumerated. Wine
// reports neither count: there the GDI objects (but device contexts, with their regions and surfaces) are
// counted in the process's GDI handle table and the kernel handles in the system's handle list, and the USER
// objects are not reported.
std::vector<ObjectCount> object_counts();

// The process's resident memory (working set) in bytes.
std::uint64_t resident_memory();

// The monitors, the primary first; false when the simulation refuses them (see winsim/control.h).
bool set_monitors(const std::vector<RECT>& monitors);

struct Adapter {
  std::string description;
  std::vector<BYTE> address;
};
// The network adapters GetAdaptersInfo lists; false when the simulation refuses them.
bool set_adapters(const std::vector<Adapter>& adapters);

}  // namespace host
