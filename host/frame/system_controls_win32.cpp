#include "sim_controls.hpp"
#include "system_controls.hpp"
// After windows.h (platform.hpp, through system_controls.hpp).
#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace host {

namespace {

BOOL CALLBACK count_own_child(HWND window, LPARAM count) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId()) ++*reinterpret_cast<std::size_t*>(count);
  return TRUE;
}

// The process's top-level windows with all their descendants.
BOOL CALLBACK count_own_window(HWND window, LPARAM count) {
  count_own_child(window, count);
  EnumChildWindows(window, count_own_child, count);
  return TRUE;
}

std::size_t own_windows() {
  std::size_t count = 0;
  EnumWindows(count_own_window, reinterpret_cast<LPARAM>(&count));
  return count;
}

// The process's threads in a snapshot of the system's; false when no snapshot could be taken.
bool own_threads(std::size_t& count) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  count = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  }
  CloseHandle(snapshot);
  return true;
}

// GetGuiResources answers 0 both for none and for a failure; a system that does not count them says so
// in the last error.
bool gui_resources(DWORD which, std::size_t& count) {
  SetLastError(0);
  count = GetGuiResources(GetCurrentProcess(), which);
  return count != 0 || GetLastError() == 0;
}

// The low 16 bits of a process id, as the system's handle tables keep it.
bool own_process(std::uint32_t pid) {
  return (pid & 0xFFFF) == (GetCurrentProcessId() & 0xFFFF);
}

// Wine counts no GUI resources. Its GDI objects are the entries in use of the process's GDI handle table,
// the table that the process environment block points to on Windows too (there shared by the session:
// each entry names its process, 0 for the system's stock objects; Wine leaves it 0). Device contexts, with
// the region and the drawing surface that each one holds, are left out: Wine keeps in the process what
// Windows keeps for the whole system, a cache of window DCs that grows with the demand of the moment (two
// threads painting at once) and never shrinks.
bool gdi_table_objects(std::size_t& count) {
  constexpr std::size_t kGdiTableInPeb = 0xF8;  // PEB.GdiSharedHandleTable, x64
  constexpr std::size_t kEntries = 0x10000;
  constexpr std::size_t kEntrySize =
      24;  // object 8, owner process 2, count 2, unique 2, type 1, flags 1, user 8
  constexpr std::size_t kOwner = 8;
  constexpr std::size_t kType = 14;
  constexpr unsigned char kDeviceContext = 1;
  constexpr unsigned char kRegion = 4;
  constexpr unsigned char kSurface = 5;
  PROCESS_BASIC_INFORMATION basic{};
  if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof basic,
                                nullptr) != 0)
    return false;
  const auto* peb = reinterpret_cast<const unsigned char*>(basic.PebBaseAddress);
  const unsigned char* table = nullptr;
  std::memcpy(&table, peb + kGdiTableInPeb, sizeof table);
  if (table == nullptr) return false;
  count = 0;
  for (std::size_t i = 0; i < kEntries; ++i) {
    const unsigned char* entry = table + i * kEntrySize;
    std::uint16_t owner = 0;
    std::memcpy(&owner, entry + kOwner, sizeof owner);
    unsigned char type = entry[kType];
    bool system_kept = type == kDeviceContext || type == kRegion || type == kSurface;
    if (type != 0 && !system_kept && (owner == 0 || own_process(owner))) ++count;
  }
  return true;
}

// Wine counts no process handles either; it lists every handle of the system with its process.
bool system_handle_table(std::size_t& count) {
  constexpr auto kSystemHandleInformation = static_cast<SYSTEM_INFORMATION_CLASS>(16);
  constexpr auto kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);
  struct Entry {            // SYSTEM_HANDLE_TABLE_ENTRY_INFO, x64
    std::uint32_t process;  // the id's low 16 bits, then a back-trace index
    std::uint8_t type;
    std::uint8_t attributes;
    std::uint16_t handle;
    void* object;
    std::uint32_t access;
  };
  std::vector<unsigned char> buffer(1 << 16);
  NTSTATUS status;
  while ((status = NtQuerySystemInformation(kSystemHandleInformation, buffer.data(),
                                            static_cast<ULONG>(buffer.size()), nullptr)) ==
         kInfoLengthMismatch) {
    buffer.resize(buffer.size() * 2);
  }
  if (status != 0) return false;
  std::uint32_t entries = 0;
  std::memcpy(&entries, buffer.data(), sizeof entries);
  const std::size_t first = sizeof(void*);  // the count, padded to the entries' alignment
  entries =
      static_cast<std::uint32_t>(std::min<std::size_t>(entries, (buffer.size() - first) / sizeof(Entry)));
  count = 0;
  for (std::uint32_t i = 0; i < entries; ++i) {
    Entry entry;
    std::memcpy(&entry, buffer.data() + first + i * sizeof(Entry), sizeof entry);
    if (own_process(entry.process)) ++count;
  }
  return true;
}

ObjectCount gdi_objects() {
  std::size_t count = 0;
  bool reported = gui_resources(GR_GDIOBJECTS, count) || gdi_table_objects(count);
  return {"gdi_objects", reported, count};
}

ObjectCount user_objects() {
  std::size_t count = 0;
  bool reported = gui_resources(GR_USEROBJECTS, count);
  return {"user_objects", reported, count};
}

ObjectCount kernel_handles() {
  DWORD handles = 0;
  // Every process holds handles: a count of 0 is a system that does not count them.
  if (GetProcessHandleCount(GetCurrentProcess(), &handles) && handles != 0)
    return {"kernel_handles", true, handles};
  std::size_t count = 0;
  bool reported = system_handle_table(count);
  return {"kernel_handles", reported, count};
}

}  // namespace

std::size_t open_registry_keys() {
  needs_the_simulation();
}

std::vector<ObjectCount> object_counts() {
  std::size_t threads = 0;
  bool threads_reported = own_threads(threads);
  return {{"windows", true, own_windows()},
          gdi_objects(),
          user_objects(),
          kernel_handles(),
          {"threads", threads_reported, threads}};
}

std::uint64_t resident_memory() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return counters.WorkingSetSize;
}

bool set_monitors(const std::vector<RECT>&) {
  needs_the_simulation();
}

bool set_adapters(const std::vector<Adapter>&) {
  needs_the_simulation();
}

}  // namespace host
