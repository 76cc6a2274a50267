// Controls of the simulated system's processes, for other host instances on the simulation: logical
// processes with an executable path of their own, and the path reported for this process's executable.
// Built against real Windows they raise NotImplementedError (sim_controls.hpp); there another instance is
// a real process.
#pragma once

#include <string>

#include "platform.hpp"

namespace host {

// A new logical process with the executable at `path` (Windows form); its id.
DWORD add_logical_process(const std::basic_string<WCHAR>& path);
// Runs `create` with the process current for the calling thread, so that the windows it makes are the
// process's own; false for an unknown process.
bool in_process(DWORD pid, void (*create)(void*), void* context);
// Ends a logical process and its windows; false for an unknown one.
bool end_logical_process(DWORD pid);
// The path this process reports for its own executable.
void set_executable_path(const std::basic_string<WCHAR>& path);

}  // namespace host
