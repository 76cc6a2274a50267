/*
 * Maps the process controls onto the simulator's control calls.
 */
#include <winsim/control.h>

#include "process_controls.hpp"

namespace host {

DWORD add_logical_process(const std::basic_string<WCHAR>& path) {
  return winsim::add_process(path);
}

bool in_process(DWORD pid, void (*create)(void*), void* context) {
  // An unknown process is reported before `create` runs, and `create` is then never called.
  if (!winsim::set_thread_process(pid)) return false;
  create(context);
  // The thread belongs to the process only while `create` runs.
  winsim::set_thread_process(0);
  return true;
}

bool end_logical_process(DWORD pid) {
  return winsim::end_process(pid);
}

void set_executable_path(const std::basic_string<WCHAR>& path) {
  winsim::set_executable_path(path);
}

}  // namespace host
