#include <winsim/control.h>

#include "sim_controls.hpp"

namespace host {

bool simulated() {
  return true;
}

std::vector<INPUT> sent_input() {
  return winsim::sent_input();
}

void clear_sent_input() {
  winsim::clear_sent_input();
}

void set_key_state(BYTE vk, bool down, bool toggled) {
  winsim::set_key_state(vk, down, toggled);
}

}  // namespace host
