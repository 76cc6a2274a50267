// The menu table (win32-semantics 9). Menus are USER objects of the process: their handles come from the
// same counter as window handles, so a menu handle never names a window and the reverse. The table has
// a lock of its own, taken for one lookup or change at a time and never held while a message is sent.
#pragma once

#include "state.hpp"

namespace winsim::detail {

struct MenuItem {
  UINT type = MFT_STRING;  // MFT_* bits (MFT_SEPARATOR for an item without text, bitmap or owner draw)
  UINT state = 0;          // MFS_* bits as given: MF_GRAYED and MF_DISABLED are separate bits
  UINT id = 0;
  HMENU submenu = nullptr;
  HBITMAP checked = nullptr;
  HBITMAP unchecked = nullptr;
  ULONG_PTR data = 0;
  HBITMAP bitmap = nullptr;
  wstring text;  // empty: no text
};

struct Menu {
  HMENU handle = nullptr;
  bool popup = false;  // made by CreatePopupMenu
  std::vector<MenuItem> items;
};

struct MenuTable {
  std::mutex mutex;
  std::unordered_map<HMENU, Menu> menus;
};

MenuTable& menu_table();

// Caller holds the table's lock. The menu, or null with ERROR_INVALID_MENU_HANDLE.
Menu* menu_or_fail(MenuTable& t, HMENU handle);

// The item addressed by position, or by command id searched depth-first through submenus (an item
// that opens a submenu matches its id only when nothing inside does); null with
// ERROR_MENU_ITEM_NOT_FOUND. The menu that holds it and its position are returned through the rest.
MenuItem* find_item(MenuTable& t, HMENU handle, UINT item, bool by_position, Menu** holder = nullptr,
                    std::size_t* position = nullptr);

}  // namespace winsim::detail
