// The monitors that tests set (win32-semantics 12.5): the primary first, at (0, 0).
#pragma once

#include <vector>

#include "state.hpp"

namespace winsim::detail {

std::vector<RECT> monitor_rects();

}  // namespace winsim::detail
