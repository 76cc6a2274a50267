// ORVEN::Menu: any Windows menu by its handle (validity, items, texts, check and gray states, the
// whole command tree) and closing an open menu. The module keeps no state.
#pragma once

#include "core/ruby.hpp"

namespace orven::system {

// Defines ORVEN::Menu under `root` with its 14 module functions.
void init_menu(VALUE root);

namespace methods {

// menu_items.cpp
VALUE is_valid_p(VALUE self, VALUE menu);
VALUE end(VALUE self);
VALUE get_item_count(VALUE self, VALUE menu);
VALUE get_item_id(VALUE self, VALUE menu, VALUE position);
VALUE get_sub_menu(VALUE self, VALUE menu, VALUE position);
VALUE get_item_string_by_pos(VALUE self, VALUE menu, VALUE position);
VALUE get_item_string_by_id(VALUE self, VALUE menu, VALUE id);
VALUE set_item_string_by_pos(VALUE self, VALUE menu, VALUE position, VALUE text);
VALUE set_item_string_by_id(VALUE self, VALUE menu, VALUE id, VALUE text);
VALUE is_item_checked_by_pos_p(VALUE self, VALUE menu, VALUE position);
VALUE is_item_checked_by_id_p(VALUE self, VALUE menu, VALUE id);
VALUE is_item_grayed_by_pos_p(VALUE self, VALUE menu, VALUE position);
VALUE is_item_grayed_by_id_p(VALUE self, VALUE menu, VALUE id);

// menu_commands.cpp
VALUE get_commands(int argc, const VALUE* argv, VALUE self);

}  // namespace methods

}  // namespace orven::system
