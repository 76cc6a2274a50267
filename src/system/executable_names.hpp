// The executable behind a process, as ORVEN::Window and ORVEN::Sketchup report it.
#pragma once

#include "core/ruby.hpp"
#include "platform.hpp"

namespace orven::system {

// The full path of the process's executable (at most 4096 units) as a UTF-8 String with every backslash
// replaced by a forward slash; nil when the process cannot be opened or Windows reports no path.
VALUE executable_path(DWORD process_id);
// The file name of the process's executable (at most 256 units); nil likewise.
VALUE executable_name(DWORD process_id);

}  // namespace orven::system
