#include "core/bridge.hpp"
#include "sim_controls.hpp"

namespace host {

void needs_the_simulation() {
  orven::raise_error(rb_eNotImpError, "this control exists only on the Win32 simulation");
}

bool simulated() {
  return false;
}

std::vector<INPUT> sent_input() {
  needs_the_simulation();
}

void clear_sent_input() {
  needs_the_simulation();
}

void set_key_state(BYTE, bool, bool) {
  needs_the_simulation();
}

}  // namespace host
