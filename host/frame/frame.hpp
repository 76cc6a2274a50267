// The host's main window and its parts, as the host application builds them for a major version.
#pragma once

#include <string>
#include <vector>

#include "platform.hpp"

namespace host {

struct Frame {
  HWND main = nullptr;
  HMENU menu_bar = nullptr;
  std::vector<std::string> shortcuts;  // what the host's Sketchup.get_shortcuts answers
  HWND viewport = nullptr;
  HWND status_bar = nullptr;
  HWND scenes_bar = nullptr;
  HWND tab_control = nullptr;
  std::vector<HWND> containers;  // top, bottom, left, right
  std::vector<HWND> tray_panes;  // host versions 13 and later
};

// Builds the frame on the calling thread, which becomes the host's user-interface thread.
Frame build_frame(int major_version);

}  // namespace host
