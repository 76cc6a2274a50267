// Fixed module handles of the simulated process (images are not loaded; the handles identify them).
#pragma once

#include "state.hpp"

namespace winsim::detail {

HINSTANCE exe_module();
HINSTANCE user32_module();
HINSTANCE comctl32_module();

// ntdll's RtlGetVersion (GetProcAddress gives it): the version of the system itself, whatever the
// executable's manifest declares, unlike GetVersionExW.
LONG WINAPI rtl_get_version(OSVERSIONINFOW* info);

}  // namespace winsim::detail
