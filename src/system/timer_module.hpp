// ORVEN::Timer: Ruby blocks run after a delay, once or repeatedly, by Windows thread timers on the
// interpreter's thread. The timer table holds the running timers; their procedures live in an Array
// registered with the garbage collector, since the table itself is invisible to it.
#pragma once

#include "core/ruby.hpp"

namespace orven::system {

// Creates the Array of the running timers' procedures, a root of the garbage collector.
void create_timer_procedures();

// Defines ORVEN::Timer under `root` with start and stop.
void init_timer(VALUE root);

}  // namespace orven::system
