// An opened process, closed on every way out: for reading a process's names and memory.
#pragma once

#include "platform.hpp"

namespace orven::system {

// The access the library asks for: names of the process's modules and reading its memory.
constexpr DWORD kProcessQueryAccess = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;

class ProcessHandle {
 public:
  explicit ProcessHandle(DWORD process_id) : handle_(OpenProcess(kProcessQueryAccess, FALSE, process_id)) {}
  ~ProcessHandle() {
    if (handle_) CloseHandle(handle_);
  }
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace orven::system
