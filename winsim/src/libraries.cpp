// LoadLibraryW / FreeLibrary over the dynamic loader: a path names a real shared object, which is
// loaded and counted as Windows counts a module's loads. The module handle is the loader's handle; a
// handle this process did not load, or freed as often as it loaded it, is refused.
#include <dlfcn.h>
#include <limits.h>

#include <map>

#include "native_text.hpp"
#include "text_util.hpp"

namespace winsim::detail {
namespace {

// The longest path Windows accepts, in UTF-16 units.
constexpr std::size_t kLongestPath = 32767;

struct Libraries {
  std::mutex mutex;
  std::map<void*, int> loads;
};

Libraries& libraries() {
  static Libraries* l = new Libraries;  // never destroyed: usable during process exit
  return *l;
}

}  // namespace
}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

HMODULE WINAPI LoadLibraryW(LPCWSTR lpLibFileName) {
  // The loader would answer an empty name with the program itself.
  std::size_t units = length(lpLibFileName);
  if (units == 0) {
    set_error(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (units > kLongestPath) {
    set_error(ERROR_FILENAME_EXCED_RANGE);
    return nullptr;
  }
  // A name longer than Linux can open is not handed to the loader, which copies names onto the stack.
  std::string name = to_native(to_wstring(lpLibFileName));
  if (name.size() >= PATH_MAX) {
    set_error(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  Libraries& l = libraries();
  std::lock_guard<std::mutex> lock(l.mutex);
  void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    set_error(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  ++l.loads[handle];
  return static_cast<HMODULE>(handle);
}

BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
  Libraries& l = libraries();
  std::lock_guard<std::mutex> lock(l.mutex);
  auto it = l.loads.find(static_cast<void*>(hLibModule));
  if (it == l.loads.end()) {
    set_error(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  dlclose(it->first);
  if (--it->second == 0) l.loads.erase(it);
  return TRUE;
}

}  // extern "C"
