// ObserverList and event dispatch: the Ruby objects registered with ORVEN::Sketchup.add_observer, the
// one routine through which window procedures, hooks and detach deliver events to them, and the
// re-evaluation that subclasses exactly the host windows some observer listens to.
#pragma once

#include "core/ruby.hpp"

namespace orven::host {

// Creates the observer list (an empty Array, a registered global root) at attach.
void create_observer_list();
// Forgets every observer (no swo_deactivate) at detach; the list stays a root so that later calls find
// an empty list.
void clear_observer_list();

// Calls `callback` with the `argc` values of `argv` on every registered observer that responds to it,
// in registration order, on a snapshot of the list: an observer removed meanwhile is skipped, one added
// meanwhile waits for the next event. Each observer gets its own copies of String arguments. A callback
// that raises is reported to the observer's swo_error, or printed. Returns false only when `consumable`
// and some observer returned exactly the Integer 1. Nothing escapes: Windows may be the caller.
bool notify_observers(ID callback, int argc, const VALUE* argv, bool consumable) noexcept;

// Sets the main-events and key-events flags and subclasses the viewport, the scenes tab control, the
// status bar, the scenes bar and the toolbar containers as the current observers need them.
void reevaluate_observer_interests();

}  // namespace orven::host
