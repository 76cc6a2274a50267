// ORVEN::Keyboard: its registration, and the module functions that the files of this directory define,
// grouped by concern. The module keeps no state of its own: key states are the calling thread's as
// Windows keeps them, and names come from the process's key-name tables.
#pragma once

#include "core/ruby.hpp"

namespace orven::input {

// Defines ORVEN::Keyboard under `root` with its 56 module functions, after building the key-name tables.
void init_keyboard(VALUE root);

namespace methods {

// key_name_methods.cpp
VALUE get_key_code(VALUE self, VALUE key);
VALUE get_key_name(VALUE self, VALUE code);
VALUE get_virtual_key_names(VALUE self);
VALUE get_virtual_key_codes(VALUE self);
VALUE get_virtual_key_codes2(VALUE self);

// key_state_methods.cpp
VALUE get_key_state(VALUE self, VALUE key);
VALUE get_keyboard_state(VALUE self);
VALUE key_toggled_p(VALUE self, VALUE key);
VALUE key_down_p(VALUE self, VALUE key);
VALUE key_up_p(VALUE self, VALUE key);
VALUE keys_down_p(int argc, const VALUE* argv, VALUE self);
VALUE keys_up_p(int argc, const VALUE* argv, VALUE self);
// Registers the predicates of the fixed keys (alt_down?, alt_up?, menu_down?, ... rmenu_up?).
void define_fixed_key_predicates(VALUE module);

// synthetic_input.cpp
VALUE send_mouse_input(VALUE self, VALUE dx, VALUE dy, VALUE mouse_data, VALUE flags, VALUE time);
VALUE send_keyboard_input(VALUE self, VALUE vk, VALUE scan, VALUE flags, VALUE time);
VALUE send_hardware_input(VALUE self, VALUE message, VALUE wparam_low, VALUE wparam_high);

}  // namespace methods

}  // namespace orven::input
