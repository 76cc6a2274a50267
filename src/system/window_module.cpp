/*
 * Registers ORVEN::Window: init_window makes the module under `root` and binds each C++ function
 * declared in window_module.hpp to a Ruby module function of the given name. The bindings come in
 * two groups: handles, state and relations first, then geometry, messages and appearance. The C++
 * function is the template argument of define_module_function, so its signature in the header is
 * what gets bound. Predicates take Ruby's '?' suffix where their C++ names end in _p. No state is
 * kept here; the bodies live in the window_*.cpp files.
 */
#include "system/window_module.hpp"

#include "core/bridge.hpp"

namespace orven::system {

// When `root` already holds a Window module, rb_define_module_under returns it, and each name
// below is bound again, replacing the earlier definition.
void init_window(VALUE root) {
  using namespace window;
  // The module is made first because every binding below attaches to m.
  VALUE m = protect([&]() { return rb_define_module_under(root, "Window"); });
  // Handles, state and relations.
  define_module_function<is_valid_p>(m, "is_valid?");
  define_module_function<is_active_p>(m, "is_active?");
  define_module_function<is_visible_p>(m, "is_visible?");
  define_module_function<is_unicode_p>(m, "is_unicode?");
  define_module_function<is_maximized_p>(m, "is_maximized?");
  define_module_function<is_minimized_p>(m, "is_minimized?");
  define_module_function<is_restored_p>(m, "is_restored?");
  // The Ruby order is (window, parent); window_state.cpp passes them to IsChild as (parent,
  // window).
  define_module_function<is_child_p>(m, "is_child?");
  // Answers ShowWindow's own Integer, not true or false.
  define_module_function<show>(m, "show");
  define_module_function<bring_to_top>(m, "bring_to_top");
  define_module_function<is_input_enabled>(m, "is_input_enabled");
  define_module_function<enable_input>(m, "enable_input");
  // Answers true or false, never the window's own reply to the close command.
  define_module_function<close>(m, "close");
  define_module_function<draw_menu_bar>(m, "draw_menu_bar");
  // get_active and get_keyboard_focus take no window, and they answer nil when there is none.
  define_module_function<get_active>(m, "get_active");
  define_module_function<set_active>(m, "set_active");
  define_module_function<get_keyboard_focus>(m, "get_keyboard_focus");
  define_module_function<set_keyboard_focus>(m, "set_keyboard_focus");
  define_module_function<get_parent>(m, "get_parent");
  define_module_function<set_parent>(m, "set_parent");
  define_module_function<get_ancestor>(m, "get_ancestor");
  define_module_function<get_related>(m, "get_related");
  define_module_function<get_class_name>(m, "get_class_name");
  define_module_function<get_caption>(m, "get_caption");
  define_module_function<set_caption>(m, "set_caption");
  define_module_function<get_thread_id>(m, "get_thread_id");
  define_module_function<get_process_id>(m, "get_process_id");
  define_module_function<get_long>(m, "get_long");
  define_module_function<set_long>(m, "set_long");
  define_module_function<get_class_long>(m, "get_class_long");
  define_module_function<set_class_long>(m, "set_class_long");
  define_module_function<get_menu>(m, "get_menu");
  define_module_function<set_menu>(m, "set_menu");
  define_module_function<get_module_handle>(m, "get_module_handle");
  define_module_function<get_executable_path>(m, "get_executable_path");
  define_module_function<get_executable_name>(m, "get_executable_name");
  // The listings and searches take (argc, argv), so check_argc in window_search.cpp counts their
  // optional trailing arguments.
  define_module_function<get_windows>(m, "get_windows");
  define_module_function<get_process_windows>(m, "get_process_windows");
  define_module_function<get_thread_windows>(m, "get_thread_windows");
  define_module_function<get_child_windows>(m, "get_child_windows");
  define_module_function<find_window_by_caption>(m, "find_window_by_caption");
  define_module_function<find_window_by_class_name>(m, "find_window_by_class_name");
  define_module_function<find_child_window_by_caption>(m, "find_child_window_by_caption");
  define_module_function<find_child_window_by_class_name>(m, "find_child_window_by_class_name");
  // Geometry, messages and appearance.
  define_module_function<get_rect>(m, "get_rect");
  // set_rect and the other setters bound with (argc, argv) accept optional trailing arguments.
  define_module_function<set_rect>(m, "set_rect");
  define_module_function<get_client_rect>(m, "get_client_rect");
  define_module_function<adjust_rect>(m, "adjust_rect");
  // Answers [length, flags, show command, min point, max point, normal rect], built in
  // window_placement.cpp.
  define_module_function<get_placement>(m, "get_placement");
  define_module_function<set_placement>(m, "set_placement");
  define_module_function<lock_update>(m, "lock_update");
  define_module_function<set_pos>(m, "set_pos");
  define_module_function<move>(m, "move");
  define_module_function<get_origin>(m, "get_origin");
  define_module_function<set_origin>(m, "set_origin");
  define_module_function<get_size>(m, "get_size");
  define_module_function<set_size>(m, "set_size");
  define_module_function<is_resizeable>(m, "is_resizeable");
  define_module_function<set_resizeable>(m, "set_resizeable");
  define_module_function<refresh>(m, "refresh");
  define_module_function<client_to_screen>(m, "client_to_screen");
  define_module_function<screen_to_client>(m, "screen_to_client");
  define_module_function<map_point>(m, "map_point");
  define_module_function<send_message>(m, "send_message");
  define_module_function<post_message>(m, "post_message");
  define_module_function<peek_message>(m, "peek_message");
  define_module_function<peek_message2>(m, "peek_message2");
  define_module_function<set_icon>(m, "set_icon");
  define_module_function<get_layered_attributes>(m, "get_layered_attributes");
  define_module_function<set_layered_attributes>(m, "set_layered_attributes");
  define_module_function<set_background_color>(m, "set_background_color");
}

}  // namespace orven::system
