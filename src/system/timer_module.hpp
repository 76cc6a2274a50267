// ORVEN::Timer: Ruby blocks run after a delay, once or repeatedly, by Windows thread timers on the
// interpreter's thread. The timer table holds the running timers; the collector cannot see it, so their
// procedures are also kept (and pinned) where it does.
#pragma once

#include "core/ruby.hpp"

namespace orven::system {

// Creates the home of the running timers' procedures, a root of the garbage collector.
void create_timer_procedures();

// Defines ORVEN::Timer under `root` with start and stop.
void init_timer(VALUE root);

}  // namespace orven::system
