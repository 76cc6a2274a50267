#include "modules.hpp"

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
constexpr NamedModule kModules[] = {
    {u"kernel32", 0x7FFB10000000},
    {u"user32", 0x7FFB20000000},
    {u"comctl32", 0x7FFB30000000},
    {u"shlwapi", 0x7FFB40000000},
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
