#include "modules.hpp"

#include <cstring>

#include "text_util.hpp"

namespace winsim::detail {
namespace {

HINSTANCE module(std::uintptr_t base) {
  return reinterpret_cast<HINSTANCE>(base);
}

struct NamedModule {
  const char16_t* name;
  std::uintptr_t base;
};

// The executable at the usual x64 image base and the system DLLs the simulation stands in for.
constexpr std::uintptr_t kExeBase = 0x140000000;
constexpr std::uintptr_t kNtdllBase = 0x7FFB50000000;
constexpr NamedModule kModules[] = {
    {u"kernel32", 0x7FFB10000000}, {u"user32", 0x7FFB20000000}, {u"comctl32", 0x7FFB30000000},
    {u"shlwapi", 0x7FFB40000000},  {u"ntdll", kNtdllBase},
};

// The functions of the system DLLs that a program may look up by name.
struct Export {
  std::uintptr_t base;
  const char* name;
  FARPROC function;
};
const Export kExports[] = {
    {kNtdllBase, "RtlGetVersion", reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&rtl_get_version))},
};

}  // namespace

HINSTANCE exe_module() {
  return module(kExeBase);
}
HINSTANCE user32_module() {
  return module(kModules[1].base);
}
HINSTANCE comctl32_module() {
  return module(kModules[2].base);
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName) {
  if (!lpModuleName) return exe_module();
  wstring name = to_wstring(lpModuleName);
  static const wstring kDll = u".dll";
  if (name.size() > kDll.size() && equal_ignore_case(name.substr(name.size() - kDll.size()), kDll)) {
    name.resize(name.size() - kDll.size());
  }
  for (const NamedModule& m : kModules) {
    if (equal_ignore_case(name, m.name)) return module(m.base);
  }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

extern "C" FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  // A name is a pointer above 0xFFFF; below, an ordinal, which these exports do not have.
  if (hModule && reinterpret_cast<std::uintptr_t>(lpProcName) > 0xFFFF) {
    for (const Export& e : kExports) {
      if (module(e.base) == hModule && std::strcmp(e.name, lpProcName) == 0) return e.function;
    }
  }
  SetLastError(hModule ? ERROR_PROC_NOT_FOUND : ERROR_MOD_NOT_FOUND);
  return nullptr;
}
