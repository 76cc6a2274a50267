/*
 * Creates the ORVEN::Cursor module under the given root and binds each Ruby name to its C++
 * function from the methods namespace, whose display, position and clip functions live in separate
 * files; the names ending in ? are the predicates.
 */
#include "input/cursor_module.hpp"

#include "core/bridge.hpp"

namespace orven::input {

void init_cursor(VALUE root) {
  using namespace methods;
  VALUE m = protect([&]() { return rb_define_module_under(root, "Cursor"); });
  define_module_function<show>(m, "show");
  define_module_function<is_visible_p>(m, "is_visible?");
  define_module_function<get_pos>(m, "get_pos");
  define_module_function<set_pos>(m, "set_pos");
  define_module_function<get_clip_rect>(m, "get_clip_rect");
  define_module_function<set_clip_rect>(m, "set_clip_rect");
  define_module_function<clip_to_main_window>(m, "clip_to_main_window");
  define_module_function<clip_to_viewport>(m, "clip_to_viewport");
  define_module_function<clear_clip>(m, "clear_clip");
  define_module_function<is_main_window_target_p>(m, "is_main_window_target?");
  define_module_function<is_viewport_target_p>(m, "is_viewport_target?");
}

}  // namespace orven::input
