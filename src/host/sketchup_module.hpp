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

}  // namespace methods

}  // namespace orven::host
