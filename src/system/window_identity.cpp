// ORVEN::Window's class name, caption, thread, process and the executable behind a window.
#include <algorithm>
#include <vector>

#include "core/bridge.hpp"
#include "system/window_module.hpp"

namespace orven::system::window {

namespace {

constexpr int kClassNameUnits = 256;
constexpr DWORD kPathUnits = 4096;
constexpr DWORD kBaseNameUnits = 256;
constexpr DWORD kQueryAccess = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;

// An opened process, closed on every way out.
class ProcessHandle {
 public:
  explicit ProcessHandle(DWORD process_id) : handle_(OpenProcess(kQueryAccess, FALSE, process_id)) {}
  ~ProcessHandle() {
    if (handle_) CloseHandle(handle_);
  }
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// The executable's path or base name, read into `units` units (nil when the process cannot be opened or
// Windows reports no name).
template <typename Query>
VALUE executable_name(VALUE h, DWORD units, bool forward_slashes, Query query) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(to_window(h), &process_id);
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

VALUE get_class_name(VALUE, VALUE h) {
  HWND hwnd = to_window(h);
  WCHAR name[kClassNameUnits] = {};
  GetClassNameW(hwnd, name, kClassNameUnits);
  return from_wide_string(name);
}

VALUE get_caption(VALUE, VALUE h) {
  HWND hwnd = to_window(h);
  int length = GetWindowTextLengthW(hwnd);
  std::vector<WCHAR> text(static_cast<std::size_t>(std::max(length, 0)) + 1, 0);
  GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  return from_wide_string(text.data());
}

VALUE set_caption(VALUE, VALUE h, VALUE text) {
  HWND hwnd = to_window(h);
  WideBuffer wide = to_wide_string(text);
  return from_bool(SetWindowTextW(hwnd, wide.get()) == TRUE);
}

VALUE get_thread_id(VALUE, VALUE h) {
  return from_u32(GetWindowThreadProcessId(to_window(h), nullptr));
}

VALUE get_process_id(VALUE, VALUE h) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(to_window(h), &process_id);
  return from_u32(process_id);
}

VALUE get_executable_path(VALUE, VALUE h) {
  return executable_name(h, kPathUnits, true, K32GetModuleFileNameExW);
}

VALUE get_executable_name(VALUE, VALUE h) {
  return executable_name(h, kBaseNameUnits, false, K32GetModuleBaseNameW);
}

}  // namespace orven::system::window
