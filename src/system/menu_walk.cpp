#include "system/menu_walk.hpp"

namespace orven::system {

void walk_menu(HMENU menu, const WString& prefix, MenuWalkTable& table) {
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    WCHAR text[kMenuWalkTextLength + 1];
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_TYPE;
    info.dwTypeData = text;
    info.cch = kMenuWalkTextLength + 1;
    if (GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info) != TRUE || info.cch == 0) continue;

    WString path = prefix;
    if (!path.empty()) path += WCHAR('/');
    for (UINT i = 0; i < info.cch && text[i] != WCHAR('\t'); ++i) {
      if (text[i] != WCHAR('&')) path += text[i];
    }
    const UINT id = GetMenuItemID(menu, position);
    if (id != 0xFFFFFFFFu) {
      table[path] = MenuWalkItem{id, false};
      continue;
    }
    HMENU submenu = GetSubMenu(menu, position);
    if (IsMenu(submenu) != TRUE) continue;
    table[path] = MenuWalkItem{reinterpret_cast<std::uintptr_t>(submenu), true};
    walk_menu(submenu, path, table);
  }
}

}  // namespace orven::system
