// ORVEN::Cursor: its registration, and the module functions that the files of this directory define,
// grouped by concern. The module keeps no state of its own: the cursor's display count, position and
// clip rectangle are Windows', and the viewport comes from the host windows the library found.
#pragma once

#include "core/ruby.hpp"

namespace orven::input {

// Defines ORVEN::Cursor under `root` with its 11 module functions.
void init_cursor(VALUE root);

namespace methods {

// cursor_display.cpp
VALUE show(VALUE self, VALUE state);
VALUE is_visible_p(VALUE self);

// cursor_position.cpp
VALUE get_pos(int argc, const VALUE* argv, VALUE self);
VALUE set_pos(int argc, const VALUE* argv, VALUE self);
VALUE is_main_window_target_p(VALUE self);
VALUE is_viewport_target_p(VALUE self);

// cursor_clip.cpp
VALUE get_clip_rect(int argc, const VALUE* argv, VALUE self);
VALUE set_clip_rect(int argc, const VALUE* argv, VALUE self);
VALUE clip_to_main_window(VALUE self);
VALUE clip_to_viewport(VALUE self);
VALUE clear_clip(VALUE self);

}  // namespace methods

}  // namespace orven::input
