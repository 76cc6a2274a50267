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

// user_message_sending.cpp
VALUE send_user_message(VALUE self, VALUE window, VALUE id, VALUE data);

// message_boxes.cpp
VALUE threaded_messagebox(int argc, const VALUE* argv, VALUE self);

// process_queries.cpp
VALUE get_module_handle(VALUE self);
VALUE get_executable_path(VALUE self);
VALUE get_executable_name(VALUE self);
VALUE get_registry_path(VALUE self);
VALUE get_process_id(VALUE self);
VALUE get_thread_id(VALUE self);
VALUE is_main_window_active_p(VALUE self);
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
