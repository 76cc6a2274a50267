// ORVEN::Sketchup: its set-up, which ties the library to the host's main window, and the module
// functions that the files of this directory define, grouped by concern.
#pragma once

#include "core/ruby.hpp"

namespace orven::host {

// Finds the host's windows, attaches to the main window, then defines ORVEN::Sketchup under `root`.
void init_sketchup(VALUE root);

namespace methods {

// window_getters.cpp
VALUE get_main_window(VALUE self);
VALUE get_menu_bar(VALUE self);
VALUE get_viewport(VALUE self);
VALUE get_status_bar(VALUE self);
VALUE get_scenes_bar(VALUE self);
VALUE get_toolbar_containers(VALUE self);

// observers.cpp
VALUE add_observer(VALUE self, VALUE observer);
VALUE remove_observer(VALUE self, VALUE observer);

// full_screen.cpp
VALUE switch_full_screen(int argc, const VALUE* argv, VALUE self);
// Answers for the main window only.
VALUE is_full_screen(VALUE self);

// frame_state.cpp
VALUE maximize(VALUE self);
VALUE is_maximized(VALUE self);
VALUE minimize(VALUE self);
VALUE is_minimized(VALUE self);
VALUE restore(VALUE self);
VALUE is_restored(VALUE self);
// Bound to both the Ruby names "activate" and "bring_to_top".
VALUE bring_to_top(VALUE self);

// menu_bar_and_border.cpp
VALUE set_menu_bar(VALUE self, VALUE state);
VALUE is_menu_bar_set(VALUE self);
VALUE set_viewport_border(VALUE self, VALUE state);
VALUE is_viewport_border_set(VALUE self);

// viewport_rect.cpp
VALUE get_viewport_rect(VALUE self);
VALUE get_viewport_origin(VALUE self);
VALUE get_viewport_size(VALUE self);
VALUE get_viewport_center(VALUE self);

// status_and_scenes_bars.cpp
VALUE show_status_bar(int argc, const VALUE* argv, VALUE self);
VALUE is_status_bar_visible(VALUE self);
// Returns false without showing the bar when the scenes bar has no tabs.
VALUE show_scenes_bar(int argc, const VALUE* argv, VALUE self);
VALUE is_scenes_bar_visible(VALUE self);
VALUE is_scenes_bar_filled(VALUE self);
VALUE is_scenes_bar_empty(VALUE self);
// The index goes to the tab control unchecked; returns false only when there are no tabs.
VALUE activate_scenes_bar_tab(VALUE self, VALUE index);

// toolbar_containers.cpp
VALUE show_toolbar_container(int argc, const VALUE* argv, VALUE self);
// Accepts bar values 1 to 7 and raises a TypeError outside them. Value 7 is true when every filled
// container is visible.
VALUE is_toolbar_container_visible(VALUE self, VALUE bar);
// Accepts bar values 1 to 6: a single container, any container (5) or all four (6).
VALUE is_toolbar_container_filled(VALUE self, VALUE bar);
VALUE is_toolbar_container_empty(VALUE self, VALUE bar);

// dialogs.cpp
VALUE show_dialogs(VALUE self, VALUE state);
VALUE close_dialogs(VALUE self);
VALUE include_dialog(VALUE self, VALUE handle);
VALUE ignore_dialog(VALUE self, VALUE handle);
VALUE get_dialogs(VALUE self);
VALUE get_active_dialogs(VALUE self);
VALUE get_visible_dialogs(VALUE self);

// trays.cpp
VALUE show_trays(VALUE self, VALUE state);
VALUE close_trays(VALUE self);

// toolbars.cpp
VALUE show_toolbars(VALUE self, VALUE state);
VALUE close_toolbars(VALUE self);
VALUE include_toolbar(VALUE self, VALUE handle);
VALUE ignore_toolbar(VALUE self, VALUE handle);
VALUE get_toolbars(VALUE self);
VALUE get_active_toolbars(VALUE self);
VALUE get_visible_toolbars(VALUE self);

// user_message_sending.cpp
VALUE send_user_message(VALUE self, VALUE window, VALUE id, VALUE data);

// message_boxes.cpp
VALUE threaded_messagebox(int argc, const VALUE* argv, VALUE self);

// process_queries.cpp
VALUE get_module_handle(VALUE self);
VALUE get_executable_path(VALUE self);
VALUE get_executable_name(VALUE self);
// Returns the host's registry key for its major version, as a UTF-8 string.
VALUE get_registry_path(VALUE self);
// Returns the id read from Process.pid at set-up.
VALUE get_process_id(VALUE self);
// Returns host_windows.main_thread_id.
VALUE get_thread_id(VALUE self);
// True only when the active window is the main window.
VALUE is_main_window_active_p(VALUE self);
// True when the active window is any window that is_host_window accepts.
VALUE is_active_p(VALUE self);

// host_window_search.cpp
VALUE find_window_by_caption(int argc, const VALUE* argv, VALUE self);
VALUE find_window_by_class_name(int argc, const VALUE* argv, VALUE self);
VALUE find_child_window_by_caption(int argc, const VALUE* argv, VALUE self);
VALUE find_child_window_by_class_name(int argc, const VALUE* argv, VALUE self);

// main_window_actions.cpp
VALUE get_caption(VALUE self);
VALUE set_caption(VALUE self, VALUE text);
VALUE refresh(VALUE self);
VALUE close(VALUE self);
VALUE get_other_main_windows(VALUE self);

}  // namespace methods

}  // namespace orven::host
