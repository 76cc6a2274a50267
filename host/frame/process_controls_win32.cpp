/*
 * Each control hands off to needs_the_simulation from sim_controls.hpp, which, according to the
 * header, raises NotImplementedError on real Windows; the parameters are unnamed because they go
 * unused.
 */
#include "process_controls.hpp"
#include "sim_controls.hpp"

namespace host {

DWORD add_logical_process(const std::basic_string<WCHAR>&) {
  needs_the_simulation();
}

bool in_process(DWORD, void (*)(void*), void*) {
  needs_the_simulation();
}

bool end_logical_process(DWORD) {
  needs_the_simulation();
}

void set_executable_path(const std::basic_string<WCHAR>&) {
  needs_the_simulation();
}

}  // namespace host
