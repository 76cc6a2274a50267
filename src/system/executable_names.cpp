// Reading the executable's names of a process through an opened process handle, released before the
// names become Ruby Strings.
#include "system/executable_names.hpp"

#include <algorithm>
#include <vector>

#include "core/bridge.hpp"
#include "system/process_handle.hpp"

namespace orven::system {

namespace {

constexpr DWORD kPathUnits = 4096;
constexpr DWORD kBaseNameUnits = 256;

template <typename Query>
VALUE read_name(DWORD process_id, DWORD units, bool forward_slashes, Query query) {
  std::vector<WCHAR> name(units, 0);
  DWORD count = 0;
  {
    ProcessHandle process(process_id);
    if (!process.get()) return Qnil;
    count = query(process.get(), nullptr, name.data(), units);
  }
  if (forward_slashes) std::replace(name.begin(), name.begin() + count, WCHAR('\\'), WCHAR('/'));
  return from_wide_chars(name.data(), static_cast<int>(count));
}

}  // namespace

VALUE executable_path(DWORD process_id) {
  return read_name(process_id, kPathUnits, true, K32GetModuleFileNameExW);
}

VALUE executable_name(DWORD process_id) {
  return read_name(process_id, kBaseNameUnits, false, K32GetModuleBaseNameW);
}

}  // namespace orven::system
