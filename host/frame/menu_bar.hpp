// The host's menu bar: its menus, commands and shortcut texts for a major version, and the shortcut
// list the host reports for it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform.hpp"

namespace host {

struct MenuBar {
  HMENU menu = nullptr;
  // "combination<tab>menu path" (UTF-8) of every command whose item shows a shortcut, in menu order:
  // what Sketchup.get_shortcuts answers.
  std::vector<std::string> shortcuts;
  // The commands of the one-letter shortcuts (its tools'), by virtual key: the host's view carries these
  // out itself.
  std::map<UINT, UINT> letter_commands;
};

MenuBar build_menu_bar(int major_version);

}  // namespace host
