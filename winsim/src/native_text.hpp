// Text of the Linux system under the simulation (file paths, the environment), which is UTF-8, as
// UTF-16 and back, with Windows' conversion rules.
#pragma once

#include <string>

#include "state.hpp"

namespace winsim::detail {

std::string to_native(const wstring& text);
wstring from_native(const std::string& text);

}  // namespace winsim::detail
