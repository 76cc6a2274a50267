#include "core/bridge.hpp"
#include "system/system_modules.hpp"

namespace orven::system {
namespace {

// load_library(path): the module handle, or nil when Windows cannot load it.
VALUE load_library(VALUE, VALUE path) {
  HMODULE module = LoadLibraryW(to_wide_string(path).get());
  return from_handle_or_nil(module);
}

// free_library(handle): nil stands for the null handle.
VALUE free_library(VALUE, VALUE handle) {
  return from_bool(FreeLibrary(reinterpret_cast<HMODULE>(to_handle_or_null(handle))) == TRUE);
}

}  // namespace

void init_dll(VALUE root) {
  VALUE m = protect([&]() { return rb_define_module_under(root, "DLL"); });
  define_module_function<load_library>(m, "load_library");
  define_module_function<free_library>(m, "free_library");
}

}  // namespace orven::system
