// The control API's count of live objects: each module counts its own kind, the window state the rest.
#include <winsim/control.h>

#include "state.hpp"

winsim::LiveObjects winsim::live_objects() {
  using namespace winsim::detail;
  LiveObjects live;
  live.brushes = live_brushes();
  live.icons = live_icons();
  live.device_contexts = live_device_contexts();
  live.registry_keys = open_registry_keys();
  live.threads = live_threads();
  live.process_handles = open_process_handles();
  State& s = state();
  Lock lock(s.mutex);
  for (const auto& entry : s.windows) {
    if (!is_root(s, entry.first)) ++live.windows;
  }
  for (const auto& entry : s.queues)
    live.timers += entry.second->timers.size();
  live.hooks = s.hooks.size();
  return live;
}
