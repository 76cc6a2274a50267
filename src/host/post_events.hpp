// Events delivered after the host has handled a message: each waits on a 10 ms one-shot timer, its
// arguments held for the garbage collector until the timer delivers them.
#pragma once

#include "core/ruby.hpp"

namespace orven::host {

// Arms a one-shot 10 ms timer that delivers `callback` with the same argument values (not consumable).
// When no timer can be had, the event is dropped.
void post_later(ID callback, int argc, const VALUE* argv) noexcept;

// Tells the observers `pre` now and posts `post` with the same arguments.
void notify_and_post(ID pre, ID post, int argc, const VALUE* argv) noexcept;

}  // namespace orven::host
