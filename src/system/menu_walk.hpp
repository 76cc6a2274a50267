// The menu walk: a menu tree flattened into a table from item paths to what the items do, with no
// interpreter involved. A path is the item texts from the start of the walk down to the item, each
// without its ampersands and cut before its first tab, joined with slashes.
#pragma once

#include <cstdint>
#include <map>

#include "platform.hpp"

namespace orven::system {

// What an item does: carries out a command, or opens a submenu.
struct MenuWalkItem {
  std::uint64_t value;  // the command id, or the submenu's handle
  bool submenu;
};

// Item path to what the item does. Paths are ordered unit by unit as unsigned 16-bit values, a prefix
// before what it begins.
using MenuWalkTable = std::map<WString, MenuWalkItem>;

// Longest item text the walk reads, in units; longer texts are cut.
constexpr int kMenuWalkTextLength = 255;

// Adds every command and submenu reachable from `menu` to `table`, their paths beginning with `prefix`
// and a slash when the prefix is not empty. Of items with the same path, the last one walked wins.
// Separators and items without text are left out.
void walk_menu(HMENU menu, const WString& prefix, MenuWalkTable& table);

}  // namespace orven::system
