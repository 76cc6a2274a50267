/*
 * Answers the system controls from the simulation. Registry keys, live object counts, monitors and
 * adapters come from its control interface, and resident memory from Linux's /proc. Every kind of
 * object it counts is marked reported.
 */
#include <unistd.h>
#include <winsim/control.h>

#include <fstream>

#include "system_controls.hpp"

namespace host {

std::size_t open_registry_keys() {
  return winsim::open_registry_keys();
}

std::vector<ObjectCount> object_counts() {
  winsim::LiveObjects live = winsim::live_objects();
  return {{"windows", true, live.windows},
          {"brushes", true, live.brushes},
          {"icons", true, live.icons},
          {"device_contexts", true, live.device_contexts},
          {"registry_keys", true, live.registry_keys},
          {"threads", true, live.threads},
          {"process_handles", true, live.process_handles},
          {"timers", true, live.timers},
          {"hooks", true, live.hooks}};
}

// The second field of /proc/self/statm: resident pages.
std::uint64_t resident_memory() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t size = 0;
  std::uint64_t resident = 0;
  // If the file cannot be read, both counts stay 0 and so does the result.
  statm >> size >> resident;
  // For example, 1000 resident pages of 4096 bytes give 4096000 bytes.
  return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

bool set_monitors(const std::vector<RECT>& monitors) {
  return winsim::set_monitors(monitors);
}

bool set_adapters(const std::vector<Adapter>& adapters) {
  std::vector<winsim::NetworkAdapter> list;
  for (const Adapter& adapter : adapters)
    list.push_back({adapter.description, adapter.address});
  return winsim::set_adapters(list);
}

}  // namespace host
