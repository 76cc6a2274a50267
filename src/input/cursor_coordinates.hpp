// The coordinates of ORVEN::Cursor: screen pixels, or relative to the host's viewport. Relative to the
// viewport, a point counts from the viewport's top-left corner and a rectangle edge by edge from the
// viewport's own edges, so that the rectangle (0, 0, 0, 0) is the viewport itself and (10, 10, -10, -10)
// the viewport inset by ten pixels.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/ruby.hpp"
#include "platform.hpp"

namespace orven::input {

// Reads the optional coordinate-mode argument argv[index] (absent: screen): whether it is 2, the mode
// relative to the viewport. Every other mode means the screen.
bool viewport_relative(int argc, const VALUE* argv, int index);

// The viewport's client area on the screen; false when the host has no viewport window, so that there
// is nothing to be relative to.
bool viewport_rect(RECT& rect);

// Screen coordinates of viewport-relative ones. A sum beyond the coordinate range is cut to it: such a
// place is off every screen either way, and Windows brings it onto the screen.
POINT to_screen(LONG x, LONG y, const RECT& viewport);
RECT to_screen(const RECT& relative, const RECT& viewport);

// The values as an Array of Integers.
VALUE integer_array(std::initializer_list<std::int64_t> values);

}  // namespace orven::input
