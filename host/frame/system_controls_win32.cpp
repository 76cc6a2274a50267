#include "sim_controls.hpp"
#include "system_controls.hpp"

namespace host {

std::size_t open_registry_keys() {
  needs_the_simulation();
}

bool set_monitors(const std::vector<RECT>&) {
  needs_the_simulation();
}

bool set_adapters(const std::vector<Adapter>&) {
  needs_the_simulation();
}

}  // namespace host
