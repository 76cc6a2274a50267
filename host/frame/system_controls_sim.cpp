#include <winsim/control.h>

#include "system_controls.hpp"

namespace host {

std::size_t open_registry_keys() {
  return winsim::open_registry_keys();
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
