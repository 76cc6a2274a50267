/*
 * Sets up ORVEN::Sketchup. init_sketchup first fills host_windows from the running process: its
 * id, main window, module instance, menu bar and the other parts. It then builds the key-name
 * tables and attaches to the main window. Only after that does it create the module and bind each
 * Ruby name to its function in methods. The steps depend on their order because the later ones
 * read what the earlier ones stored. For example, the module instance and menu bar are read from
 * the main window, so that window must be found first.
 */
#include "host/sketchup_module.hpp"

#include "core/bridge.hpp"
#include "host/callback_names.hpp"
#include "host/host_windows.hpp"
#include "input/key_argument.hpp"

namespace orven::host {

void init_sketchup(VALUE root) {
  using namespace methods;
  // Interned before every other step, so the callback ids already exist when attach runs.
  intern_callback_names();
  // The id comes from Process.pid through the interpreter inside protect and is stored as an
  // unsigned 32-bit value.
  host_windows.process_id =
      to_u32(protect([]() { return rb_funcallv(rb_mProcess, rb_intern("pid"), 0, nullptr); }));
  find_main_window();
  // The module instance is read from the main window's GWLP_HINSTANCE and the menu bar from
  // GetMenu, so both depend on find_main_window having run.
  host_windows.module_instance =
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(host_windows.main, GWLP_HINSTANCE));
  host_windows.menu_bar = GetMenu(host_windows.main);
  find_parts();
  // The menu shortcuts are parsed with the key names.
  input::build_key_name_tables();
  // Attaching happens before the module exists, so no Ruby function below can be called until the
  // library is tied to the main window.
  attach();

  // rb_define_module_under gives root::Sketchup, and reopens that module if it already exists.
  VALUE m = protect([&]() { return rb_define_module_under(root, "Sketchup"); });
  // Each line binds one Ruby name to the function given as the template argument; predicates take
  // a trailing question mark in Ruby and keep their C names.
  define_module_function<get_main_window>(m, "get_main_window");
  define_module_function<get_menu_bar>(m, "get_menu_bar");
  define_module_function<get_viewport>(m, "get_viewport");
  define_module_function<get_status_bar>(m, "get_status_bar");
  define_module_function<get_scenes_bar>(m, "get_scenes_bar");
  define_module_function<get_toolbar_containers>(m, "get_toolbar_containers");
  define_module_function<add_observer>(m, "add_observer");
  define_module_function<remove_observer>(m, "remove_observer");

  // Frame state, menu bar, viewport border and viewport geometry.
  define_module_function<switch_full_screen>(m, "switch_full_screen");
  define_module_function<is_full_screen>(m, "is_full_screen?");
  define_module_function<maximize>(m, "maximize");
  define_module_function<is_maximized>(m, "is_maximized?");
  define_module_function<minimize>(m, "minimize");
  define_module_function<is_minimized>(m, "is_minimized?");
  define_module_function<restore>(m, "restore");
  define_module_function<is_restored>(m, "is_restored?");
  // The names "activate" and "bring_to_top" both call bring_to_top.
  define_module_function<bring_to_top>(m, "activate");
  define_module_function<bring_to_top>(m, "bring_to_top");
  define_module_function<set_menu_bar>(m, "set_menu_bar");
  define_module_function<is_menu_bar_set>(m, "is_menu_bar_set?");
  define_module_function<set_viewport_border>(m, "set_viewport_border");
  define_module_function<is_viewport_border_set>(m, "is_viewport_border_set?");
  define_module_function<get_viewport_rect>(m, "get_viewport_rect");
  define_module_function<get_viewport_origin>(m, "get_viewport_origin");
  define_module_function<get_viewport_size>(m, "get_viewport_size");
  define_module_function<get_viewport_center>(m, "get_viewport_center");

  // The status bar, the scenes bar and the toolbar containers; their show functions take an
  // optional refresh flag.
  define_module_function<show_status_bar>(m, "show_status_bar");
  define_module_function<is_status_bar_visible>(m, "is_status_bar_visible?");
  define_module_function<show_scenes_bar>(m, "show_scenes_bar");
  define_module_function<is_scenes_bar_visible>(m, "is_scenes_bar_visible?");
  define_module_function<is_scenes_bar_filled>(m, "is_scenes_bar_filled?");
  define_module_function<is_scenes_bar_empty>(m, "is_scenes_bar_empty?");
  define_module_function<activate_scenes_bar_tab>(m, "activate_scenes_bar_tab");
  define_module_function<show_toolbar_container>(m, "show_toolbar_container");
  define_module_function<is_toolbar_container_visible>(m, "is_toolbar_container_visible?");
  define_module_function<is_toolbar_container_filled>(m, "is_toolbar_container_filled?");
  define_module_function<is_toolbar_container_empty>(m, "is_toolbar_container_empty?");

  // Dialogs, trays and toolbars.
  define_module_function<show_dialogs>(m, "show_dialogs");
  define_module_function<close_dialogs>(m, "close_dialogs");
  define_module_function<include_dialog>(m, "include_dialog");
  define_module_function<ignore_dialog>(m, "ignore_dialog");
  define_module_function<show_trays>(m, "show_trays");
  define_module_function<close_trays>(m, "close_trays");
  define_module_function<show_toolbars>(m, "show_toolbars");
  define_module_function<close_toolbars>(m, "close_toolbars");
  define_module_function<include_toolbar>(m, "include_toolbar");
  define_module_function<ignore_toolbar>(m, "ignore_toolbar");
  define_module_function<get_dialogs>(m, "get_dialogs");
  define_module_function<get_active_dialogs>(m, "get_active_dialogs");
  define_module_function<get_visible_dialogs>(m, "get_visible_dialogs");
  define_module_function<get_toolbars>(m, "get_toolbars");
  define_module_function<get_active_toolbars>(m, "get_active_toolbars");
  define_module_function<get_visible_toolbars>(m, "get_visible_toolbars");

  // Messaging, process queries, window search and main-window actions. The is_main_window_active?
  // and is_active? names map to the _p functions.
  define_module_function<send_user_message>(m, "send_user_message");
  define_module_function<threaded_messagebox>(m, "threaded_messagebox");
  define_module_function<get_module_handle>(m, "get_module_handle");
  define_module_function<get_executable_path>(m, "get_executable_path");
  define_module_function<get_executable_name>(m, "get_executable_name");
  define_module_function<get_registry_path>(m, "get_registry_path");
  define_module_function<get_process_id>(m, "get_process_id");
  define_module_function<get_thread_id>(m, "get_thread_id");
  define_module_function<is_main_window_active_p>(m, "is_main_window_active?");
  define_module_function<is_active_p>(m, "is_active?");
  define_module_function<find_window_by_caption>(m, "find_window_by_caption");
  define_module_function<find_window_by_class_name>(m, "find_window_by_class_name");
  define_module_function<find_child_window_by_caption>(m, "find_child_window_by_caption");
  define_module_function<find_child_window_by_class_name>(m, "find_child_window_by_class_name");
  define_module_function<get_caption>(m, "get_caption");
  define_module_function<set_caption>(m, "set_caption");
  define_module_function<refresh>(m, "refresh");
  define_module_function<close>(m, "close");
  define_module_function<get_other_main_windows>(m, "get_other_main_windows");
}

}  // namespace orven::host
