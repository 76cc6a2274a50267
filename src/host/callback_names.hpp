// The names of the observer callbacks: `swo_` notifications (result ignored) and `swp_` previews (the
// Integer 1 consumes the event); names with `_post_` come after the host has handled the message.
// Interned once at set-up and compared as identifiers.
#pragma once

#include <cstddef>

#include "core/ruby.hpp"

namespace orven::host {

// The main window's callbacks. Only swp_on_command is a preview; the rest are notifications, most
// paired with their post form.
#define ORVEN_MAIN_CALLBACKS(X)                                                                          \
  X(swp_on_command)                                                                                      \
  X(swo_on_menu_bar_changed) X(swo_on_post_menu_bar_changed) X(swo_on_restore) X(swo_on_post_restore)    \
      X(swo_on_minimize) X(swo_on_post_minimize) X(swo_on_maximize) X(swo_on_post_maximize)              \
          X(swo_on_switch_full_screen) X(swo_on_post_switch_full_screen) X(swo_on_enter_menu)            \
              X(swo_on_post_enter_menu) X(swo_on_exit_menu) X(swo_on_post_exit_menu)                     \
                  X(swo_on_caption_changed) X(swo_on_post_caption_changed) X(swo_on_focus)               \
                      X(swo_on_post_focus) X(swo_on_blur) X(swo_on_post_blur) X(swo_on_enter_size_move)  \
                          X(swo_on_post_enter_size_move) X(swo_on_exit_size_move)                        \
                              X(swo_on_post_exit_size_move) X(swo_on_size_move) X(swo_on_post_size_move) \
                                  X(swo_on_user_message)

// Every key callback is a preview, so an observer can keep a key from the host.
#define ORVEN_KEY_CALLBACKS(X) X(swp_on_key_down) X(swp_on_key_extended) X(swp_on_key_up)

// Mouse previews for the viewport, followed by the border and size notifications with their post
// forms.
#define ORVEN_VIEWPORT_CALLBACKS(X)                                                                       \
  X(swp_on_lbutton_down)                                                                                  \
  X(swp_on_lbutton_up) X(swp_on_lbutton_double_click) X(swp_on_rbutton_down) X(swp_on_rbutton_up)         \
      X(swp_on_rbutton_double_click) X(swp_on_mbutton_down) X(swp_on_mbutton_up)                          \
          X(swp_on_mbutton_double_click) X(swp_on_xbutton1_down) X(swp_on_xbutton1_up)                    \
              X(swp_on_xbutton1_double_click) X(swp_on_xbutton2_down) X(swp_on_xbutton2_up)               \
                  X(swp_on_xbutton2_double_click) X(swp_on_mouse_wheel_rotate) X(swp_on_mouse_wheel_tilt) \
                      X(swp_on_mouse_enter) X(swp_on_mouse_leave) X(swp_on_mouse_move)                    \
                          X(swo_on_viewport_border_changed) X(swo_on_post_viewport_border_changed)        \
                              X(swo_on_viewport_size) X(swo_on_post_viewport_size)

// Page selection has both forms. scenes_tab_procedure sends the consumable preview for a press on
// a tab, and the plain notification for a selection made through TCM_SETCURSEL.
#define ORVEN_SCENES_TAB_CALLBACKS(X)                                                             \
  X(swo_on_scenes_bar_filled)                                                                     \
  X(swo_on_post_scenes_bar_filled) X(swo_on_scenes_bar_emptied) X(swo_on_post_scenes_bar_emptied) \
      X(swo_on_page_selected) X(swp_on_page_selected)

#define ORVEN_STATUS_BAR_CALLBACKS(X) \
  X(swo_on_status_bar_visibility_changed) X(swo_on_post_status_bar_visibility_changed)

#define ORVEN_SCENES_BAR_CALLBACKS(X) \
  X(swo_on_scenes_bar_visibility_changed) X(swo_on_post_scenes_bar_visibility_changed)

// The toolbar containers' callbacks receive the container's number, counted from 1.
#define ORVEN_CONTAINER_CALLBACKS(X)                                                     \
  X(swo_on_toolbar_container_visibility_changed)                                         \
  X(swo_on_post_toolbar_container_visibility_changed) X(swo_on_toolbar_container_filled) \
      X(swo_on_post_toolbar_container_filled) X(swo_on_toolbar_container_emptied)        \
          X(swo_on_post_toolbar_container_emptied)

// Delivered whatever the interest flags say.
#define ORVEN_UNGROUPED_CALLBACKS(X) X(swo_activate) X(swo_deactivate) X(swo_error) X(swo_on_quit)

// The complete list, ungrouped names first. It fixes the order of CallbackIds' members and is the
// list that intern_callback_names interns.
#define ORVEN_OBSERVER_CALLBACKS(X)                                                                        \
  ORVEN_UNGROUPED_CALLBACKS(X)                                                                             \
  ORVEN_MAIN_CALLBACKS(X) ORVEN_KEY_CALLBACKS(X) ORVEN_VIEWPORT_CALLBACKS(X) ORVEN_SCENES_TAB_CALLBACKS(X) \
      ORVEN_STATUS_BAR_CALLBACKS(X) ORVEN_SCENES_BAR_CALLBACKS(X) ORVEN_CONTAINER_CALLBACKS(X)

// One ID per name and nothing else, which lets callback_names.cpp check the member count through
// the struct's size.
struct CallbackIds {
#define ORVEN_DECLARE_CALLBACK(name) ID name;
  ORVEN_OBSERVER_CALLBACKS(ORVEN_DECLARE_CALLBACK)
#undef ORVEN_DECLARE_CALLBACK
};

// Filled by intern_callback_names, which must run before any callback is compared.
extern CallbackIds callbacks;

// Interns the callback names into `callbacks`.
void intern_callback_names();

// The groups of callbacks whose listeners decide what the library intercepts.
enum InterestGroup {
  // The order of these values must match kGroups in callback_names.cpp, which is indexed by them.
  kMainGroup,
  kKeyGroup,
  kViewportGroup,
  kScenesTabGroup,
  kStatusBarGroup,
  kScenesBarGroup,
  kContainerGroup,
  // The number of groups, which sizes kGroups.
  kInterestGroupCount
};

// A view of one group: members points at size pointers to members, and each is read as
// callbacks.*members[k] for k below size.
struct CallbackGroup {
  const ID CallbackIds::*const* members;
  std::size_t size;
};

// The group is used as an index without a range check, so kInterestGroupCount itself must not be
// passed.
CallbackGroup callback_group(InterestGroup group);

}  // namespace orven::host
