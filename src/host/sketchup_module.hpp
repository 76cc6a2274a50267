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

}  // namespace methods

}  // namespace orven::host
