// Fixed module handles of the simulated process (images are not loaded; the handles identify them).
#pragma once

#include "state.hpp"

namespace winsim::detail {

HINSTANCE exe_module();
HINSTANCE user32_module();
HINSTANCE comctl32_module();

}  // namespace winsim::detail
