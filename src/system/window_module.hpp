// ORVEN::Window: its registration, and the module functions that the files of this directory define,
// grouped by concern. Each function converts its arguments, makes one Windows call (a few make a short
// sequence) and converts the result; the only state kept is the record of the brushes and icons the
// module made (window_resources.hpp). A BOOL counts as success only when it is exactly 1.
#pragma once

#include "core/ruby.hpp"

namespace orven::system {

// Defines ORVEN::Window under `root` with its 71 module functions.
void init_window(VALUE root);

namespace window {

// window_state.cpp: state predicates, showing, enabling, closing.
VALUE is_valid_p(VALUE self, VALUE handle);
VALUE is_active_p(VALUE self, VALUE h);
VALUE is_visible_p(VALUE self, VALUE h);
VALUE is_unicode_p(VALUE self, VALUE h);
VALUE is_maximized_p(VALUE self, VALUE h);
VALUE is_minimized_p(VALUE self, VALUE h);
VALUE is_restored_p(VALUE self, VALUE h);
VALUE is_child_p(VALUE self, VALUE h, VALUE parent);
VALUE show(VALUE self, VALUE h, VALUE command);
VALUE bring_to_top(VALUE self, VALUE h);
VALUE is_input_enabled(VALUE self, VALUE h);
VALUE enable_input(VALUE self, VALUE h, VALUE state);
VALUE close(VALUE self, VALUE h);
VALUE draw_menu_bar(VALUE self, VALUE h);

// window_relations.cpp: activation, focus, parent, owner and siblings.
VALUE get_active(VALUE self);
VALUE set_active(VALUE self, VALUE h);
VALUE get_keyboard_focus(VALUE self);
VALUE set_keyboard_focus(VALUE self, VALUE h);
VALUE get_parent(VALUE self, VALUE h);
VALUE set_parent(VALUE self, VALUE h, VALUE new_parent);
VALUE get_ancestor(VALUE self, VALUE h, VALUE flags);
VALUE get_related(VALUE self, VALUE h, VALUE command);

// window_identity.cpp: class, caption, thread and process.
VALUE get_class_name(VALUE self, VALUE h);
VALUE get_caption(VALUE self, VALUE h);
VALUE set_caption(VALUE self, VALUE h, VALUE text);
VALUE get_thread_id(VALUE self, VALUE h);
VALUE get_process_id(VALUE self, VALUE h);
VALUE get_executable_path(VALUE self, VALUE h);
VALUE get_executable_name(VALUE self, VALUE h);

// window_long_values.cpp: window and class long values, the menu, the module.
VALUE get_long(VALUE self, VALUE h, VALUE index);
VALUE set_long(VALUE self, VALUE h, VALUE index, VALUE value);
VALUE get_class_long(VALUE self, VALUE h, VALUE index);
VALUE set_class_long(VALUE self, VALUE h, VALUE index, VALUE value);
VALUE get_menu(VALUE self, VALUE h);
VALUE set_menu(VALUE self, VALUE h, VALUE menu);
VALUE get_module_handle(VALUE self, VALUE h);

// window_search.cpp: listing and searching windows.
VALUE get_windows(int argc, const VALUE* argv, VALUE self);
VALUE get_process_windows(int argc, const VALUE* argv, VALUE self);
VALUE get_thread_windows(int argc, const VALUE* argv, VALUE self);
VALUE get_child_windows(int argc, const VALUE* argv, VALUE self);
VALUE find_window_by_caption(int argc, const VALUE* argv, VALUE self);
VALUE find_window_by_class_name(int argc, const VALUE* argv, VALUE self);
VALUE find_child_window_by_caption(int argc, const VALUE* argv, VALUE self);
VALUE find_child_window_by_class_name(int argc, const VALUE* argv, VALUE self);

// window_geometry.cpp: rectangles, placement, position and size, point mapping.
VALUE get_rect(VALUE self, VALUE h);
VALUE set_rect(int argc, const VALUE* argv, VALUE self);
VALUE get_client_rect(VALUE self, VALUE h);
VALUE adjust_rect(VALUE self, VALUE rect, VALUE style, VALUE ex_style, VALUE has_menu);
VALUE lock_update(VALUE self, VALUE h);
VALUE set_pos(VALUE self, VALUE h, VALUE insert_after, VALUE x, VALUE y, VALUE width, VALUE height,
              VALUE flags);
VALUE move(int argc, const VALUE* argv, VALUE self);
VALUE get_origin(VALUE self, VALUE h);
VALUE set_origin(int argc, const VALUE* argv, VALUE self);
VALUE get_size(VALUE self, VALUE h);
VALUE set_size(int argc, const VALUE* argv, VALUE self);
VALUE is_resizeable(VALUE self, VALUE h);
VALUE set_resizeable(int argc, const VALUE* argv, VALUE self);
VALUE refresh(VALUE self, VALUE h);
VALUE client_to_screen(VALUE self, VALUE h, VALUE x, VALUE y);
VALUE screen_to_client(VALUE self, VALUE h, VALUE x, VALUE y);
VALUE map_point(VALUE self, VALUE from, VALUE to, VALUE x, VALUE y);

// window_placement.cpp
VALUE get_placement(VALUE self, VALUE h);
VALUE set_placement(VALUE self, VALUE h, VALUE flags, VALUE show_command, VALUE min_pt, VALUE max_pt,
                    VALUE rect);

// window_messages.cpp
VALUE send_message(VALUE self, VALUE h, VALUE message, VALUE wparam, VALUE lparam);
VALUE post_message(VALUE self, VALUE h, VALUE message, VALUE wparam, VALUE lparam);
VALUE peek_message(VALUE self, VALUE h, VALUE min, VALUE max, VALUE remove);
VALUE peek_message2(VALUE self, VALUE h, VALUE min, VALUE max, VALUE remove);

// window_appearance.cpp: icon, layered attributes, background colour.
VALUE set_icon(VALUE self, VALUE h, VALUE path);
VALUE get_layered_attributes(VALUE self, VALUE h);
VALUE set_layered_attributes(VALUE self, VALUE h, VALUE color_key, VALUE alpha, VALUE flags);
VALUE set_background_color(int argc, const VALUE* argv, VALUE self);

}  // namespace window

}  // namespace orven::system
