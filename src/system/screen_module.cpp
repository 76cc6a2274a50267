#include "core/bridge.hpp"
#include "system/system_modules.hpp"

namespace orven::system {
namespace {

VALUE metric_pair(int width_index, int height_index) {
  int width = GetSystemMetrics(width_index);
  int height = GetSystemMetrics(height_index);
  return protect([&]() { return rb_assoc_new(INT2NUM(width), INT2NUM(height)); });
}

// resolution: [width, height] of the primary screen.
VALUE resolution(VALUE) {
  return metric_pair(SM_CXSCREEN, SM_CYSCREEN);
}

// virtual_resolution: [width, height] of the virtual screen that spans every monitor.
VALUE virtual_resolution(VALUE) {
  return metric_pair(SM_CXVIRTUALSCREEN, SM_CYVIRTUALSCREEN);
}

}  // namespace

void init_screen(VALUE root) {
  VALUE m = protect([&]() { return rb_define_module_under(root, "Screen"); });
  define_module_function<resolution>(m, "resolution");
  define_module_function<virtual_resolution>(m, "virtual_resolution");
}

}  // namespace orven::system
