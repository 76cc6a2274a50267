// The dialogs and toolbars that scripts exclude from listing, hiding, showing and closing.
#pragma once

#include "core/ruby.hpp"
#include "host/window_sets.hpp"

namespace orven::host {

// Takes the handle (nil for the null one, not checked further) out of `ignored`: true when it was there.
VALUE include_window(WindowSet& ignored, VALUE handle);
// Adds a window of the host's process to `ignored` (true), or leaves a window of another process and the
// null window out (false). A handle that is no window raises TypeError.
VALUE ignore_window(WindowSet& ignored, VALUE handle);

}  // namespace orven::host
