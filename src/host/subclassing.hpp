// Putting the library's procedure of each kind (window_procedures.hpp) in front of a host window, and
// giving the window its own procedure back. The host's procedure is kept in sketchup_state.saved; a
// window whose saved procedure is set is subclassed, and subclassing it again does nothing.
#pragma once

namespace orven::host {

void subclass_main_window();
void unsubclass_main_window();
// The viewport is subclassed only while it is a window.
void subclass_viewport();
void unsubclass_viewport();
void subclass_scenes_tab_control();
void unsubclass_scenes_tab_control();
void subclass_status_bar();
void unsubclass_status_bar();
void subclass_scenes_bar();
void unsubclass_scenes_bar();
// All four containers at once; their filled and visible states are read anew.
void subclass_containers();
void unsubclass_containers();

// Every window but the main window gets its own procedure back.
void unsubclass_parts();

}  // namespace orven::host
