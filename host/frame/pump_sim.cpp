/*
 * Runs the message loop on the simulation's clock, jumping simulated time to each timer due before
 * the deadline instead of waiting.
 */
#include <winsim/control.h>

#include "pump.hpp"

namespace host {

void pump(std::uint32_t ms) {
  const std::uint64_t deadline = winsim::now_ms() + ms;
  for (;;) {
    dispatch_waiting_messages();
    std::uint64_t due = 0;
    const std::uint64_t now = winsim::now_ms();
    // A timer already due, or due past the deadline, ends the loop instead.
    if (winsim::next_timer_due_ms(due) && due <= deadline && due > now) {
      winsim::advance_ms(due - now);
      continue;
    }
    if (now < deadline) winsim::advance_ms(deadline - now);
    dispatch_waiting_messages();
    return;
  }
}

}  // namespace host
