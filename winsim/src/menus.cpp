// Menus and their items (win32-semantics 9): creation, insertion, queries and the MENUITEMINFOW
// protocol, as user32 keeps them.
#include "menus.hpp"

#include <algorithm>

#include "text_util.hpp"

namespace winsim::detail {
namespace {

// The fType bits an item keeps (the popup bit is the submenu handle itself here).
constexpr UINT kTypeMask = MFT_BITMAP | MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_OWNERDRAW | MFT_RADIOCHECK |
                           MFT_SEPARATOR | MFT_RIGHTORDER | MFT_RIGHTJUSTIFY;
// The fState bits an item keeps; MIIM_STATE drops any others.
constexpr UINT kStateMask = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

// The handle comes from the window state under its own mutex, which is released before the menu
// table's mutex is taken, so this function never holds both locks. Indexing t.menus with the new
// handle creates the empty entry.
HMENU new_menu(bool popup) {
  HMENU handle;
  {
    State& s = state();
    Lock lock(s.mutex);
    handle = reinterpret_cast<HMENU>(new_handle(s));
  }
  MenuTable& t = menu_table();
  std::lock_guard<std::mutex> lock(t.mutex);
  Menu& menu = t.menus[handle];
  menu.handle = handle;
  menu.popup = popup;
  return handle;
}

// An item with neither text, bitmap nor owner drawing is a separator.
void settle_separator(MenuItem& item) {
  if (item.text.empty() && !(item.type & MFT_OWNERDRAW) && !item.bitmap) item.type |= MFT_SEPARATOR;
  // Text wins over a separator bit that fType set: an item given MFT_SEPARATOR together with the
  // text "Open" stays a text item.
  if (!item.text.empty()) item.type &= ~MFT_SEPARATOR;
}

// Would `submenu` below `menu` make the tree a cycle?
bool reaches(MenuTable& t, HMENU from, HMENU target) {
  // Depth-first from `from` through every submenu link, so attaching a menu below itself or below
  // any of its descendants is caught. A handle missing from the table ends that branch.
  if (from == target) return true;
  auto found = t.menus.find(from);
  if (found == t.menus.end()) return false;
  for (const MenuItem& item : found->second.items) {
    if (item.submenu && reaches(t, item.submenu, target)) return true;
  }
  return false;
}

// cbSize must equal the full structure. The legacy MIIM_TYPE may not be mixed with MIIM_STRING,
// MIIM_FTYPE or MIIM_BITMAP, which split up its meaning.
bool valid_info(const MENUITEMINFOW* info) {
  if (!info || info->cbSize != sizeof(MENUITEMINFOW)) return false;
  return !((info->fMask & MIIM_TYPE) && (info->fMask & (MIIM_STRING | MIIM_FTYPE | MIIM_BITMAP)));
}

// Applies the masked fields of `info` to `item`, which belongs to `owner` (SetMenuItemInfoW and
// InsertMenuItemW). MIIM_TYPE stands for MIIM_FTYPE and, for a text item, MIIM_STRING; for a bitmap
// item the bitmap travels in dwTypeData.
bool apply_info(MenuTable& t, HMENU owner, MenuItem& item, const MENUITEMINFOW& info) {
  UINT mask = info.fMask;
  if (mask & MIIM_TYPE) {
    mask |= MIIM_FTYPE;
    // With fType 0, MIIM_TYPE also sets the text. With MFT_SEPARATOR, MFT_BITMAP or MFT_OWNERDRAW,
    // dwTypeData is not read as text.
    if (!(info.fType & (MFT_BITMAP | MFT_OWNERDRAW | MFT_SEPARATOR))) mask |= MIIM_STRING;
  }
  if (mask & MIIM_SUBMENU) {
    // A null hSubMenu detaches the submenu. A non-null one must be in the table and must not lead
    // back to `owner`, since that would close a cycle.
    if (info.hSubMenu && (!t.menus.count(info.hSubMenu) || reaches(t, info.hSubMenu, owner))) {
      set_error(ERROR_INVALID_PARAMETER);
      return false;
    }
    item.submenu = info.hSubMenu;
  }
  if (mask & MIIM_FTYPE) item.type = (item.type & ~kTypeMask) | (info.fType & kTypeMask);
  // This tests the caller's fMask, not the widened `mask`, so dwTypeData is taken as a bitmap only
  // under the legacy MIIM_TYPE.
  if ((info.fMask & MIIM_TYPE) && (info.fType & MFT_BITMAP)) {
    item.bitmap = reinterpret_cast<HBITMAP>(info.dwTypeData);
    item.text.clear();
  }
  if (mask & MIIM_STRING) item.text = to_wstring(info.dwTypeData);
  if (mask & MIIM_STATE) item.state = info.fState & kStateMask;
  if (mask & MIIM_ID) item.id = info.wID;
  if (mask & MIIM_CHECKMARKS) {
    item.checked = info.hbmpChecked;
    item.unchecked = info.hbmpUnchecked;
  }
  if (mask & MIIM_DATA) item.data = info.dwItemData;
  if (mask & MIIM_BITMAP) item.bitmap = info.hbmpItem;
  // Runs last, so the final text, bitmap and owner-draw state decide whether the item is a
  // separator.
  settle_separator(item);
  return true;
}

// Searches depth-first, and an item inside a submenu wins over a popup item with the same id in an
// outer menu. For example, if a popup item has id 5 and its submenu holds a command with id 5, the
// inner item is returned. The first plain match returns at once; a matching popup item is only
// kept as a fallback. Past depth 64 the search stops. holder and position describe whichever item
// is returned.
MenuItem* find_by_command(MenuTable& t, HMENU handle, UINT id, Menu** holder, std::size_t* position,
                          int depth) {
  auto found = t.menus.find(handle);
  if (found == t.menus.end() || depth > 64) return nullptr;
  Menu& menu = found->second;
  MenuItem* fallback = nullptr;
  std::size_t fallback_position = 0;
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    MenuItem& item = menu.items[i];
    if (item.submenu) {
      if (MenuItem* inner = find_by_command(t, item.submenu, id, holder, position, depth + 1)) return inner;
      if (item.id == id && !fallback) {
        fallback = &item;
        fallback_position = i;
      }
    } else if (item.id == id) {
      if (holder) *holder = &menu;
      if (position) *position = i;
      return &item;
    }
  }
  if (fallback) {
    if (holder) *holder = &menu;
    if (position) *position = fallback_position;
  }
  return fallback;
}

}  // namespace

// The menu table has its own mutex, separate from the window state's.
MenuTable& menu_table() {
  static MenuTable* table = new MenuTable;  // never destroyed, like the rest of the state
  return *table;
}

// The caller must hold t.mutex. A miss also sets ERROR_INVALID_MENU_HANDLE.
Menu* menu_or_fail(MenuTable& t, HMENU handle) {
  auto found = t.menus.find(handle);
  if (found != t.menus.end()) return &found->second;
  set_error(ERROR_INVALID_MENU_HANDLE);
  return nullptr;
}

// By position, only this menu's own items are indexed. By command, nested submenus are searched
// too, so *holder may be a submenu. The returned pointer points into holder's items vector and is
// valid only until that vector changes.
MenuItem* find_item(MenuTable& t, HMENU handle, UINT item, bool by_position, Menu** holder,
                    std::size_t* position) {
  Menu* menu = menu_or_fail(t, handle);
  if (!menu) return nullptr;
  MenuItem* found = nullptr;
  if (by_position) {
    if (item < menu->items.size()) {
      found = &menu->items[item];
      if (holder) *holder = menu;
      if (position) *position = item;
    }
  } else {
    found = find_by_command(t, handle, item, holder, position, 0);
  }
  if (!found) set_error(ERROR_MENU_ITEM_NOT_FOUND);
  return found;
}

}  // namespace winsim::detail

using namespace winsim::detail;

extern "C" {

HMENU WINAPI CreateMenu(void) {
  return new_menu(false);
}

HMENU WINAPI CreatePopupMenu(void) {
  return new_menu(true);
}

// Submenu handles are collected and the menu erased under the lock. The submenus are destroyed
// only after the lock is released, because the recursive call takes the same non-recursive mutex.
BOOL WINAPI DestroyMenu(HMENU hMenu) {
  MenuTable& t = menu_table();
  std::vector<HMENU> submenus;
  {
    std::lock_guard<std::mutex> lock(t.mutex);
    Menu* menu = menu_or_fail(t, hMenu);
    if (!menu) return FALSE;
    for (const MenuItem& item : menu->items) {
      if (item.submenu) submenus.push_back(item.submenu);
    }
    t.menus.erase(hMenu);
  }
  for (HMENU submenu : submenus)
    DestroyMenu(submenu);
  return TRUE;
}

// A false answer also sets ERROR_INVALID_MENU_HANDLE through menu_or_fail.
BOOL WINAPI IsMenu(HMENU hMenu) {
  MenuTable& t = menu_table();
  std::lock_guard<std::mutex> lock(t.mutex);
  return menu_or_fail(t, hMenu) != nullptr;
}

// With MF_POPUP, uIDNewItem is the submenu handle, and it must not lead back to hMenu. With
// MF_BITMAP, lpNewItem's value is the bitmap handle; with MF_OWNERDRAW it becomes the item data.
// Otherwise the text is copied.
BOOL WINAPI AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem) {
  MenuTable& t = menu_table();
  std::lock_guard<std::mutex> lock(t.mutex);
  Menu* menu = menu_or_fail(t, hMenu);
  if (!menu) return FALSE;
  MenuItem item;
  if (uFlags & MF_POPUP) {
    HMENU submenu = reinterpret_cast<HMENU>(uIDNewItem);
    if (!t.menus.count(submenu) || reaches(t, submenu, hMenu)) {
      set_error(ERROR_INVALID_MENU_HANDLE);
      return FALSE;
    }
    item.submenu = submenu;
  }
  // For a popup item this stores the handle's value, cut to UINT.
  item.id = static_cast<UINT>(uIDNewItem);
  item.type = uFlags & (MFT_MENUBARBREAK | MFT_MENUBREAK | MFT_RIGHTJUSTIFY | MFT_SEPARATOR);
  item.state = uFlags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT);
  if (uFlags & MF_BITMAP) {
    item.type |= MFT_BITMAP;
    item.bitmap = reinterpret_cast<HBITMAP>(const_cast<LPWSTR>(lpNewItem));
  } else if (uFlags & MF_OWNERDRAW) {
    item.type |= MFT_OWNERDRAW;
    item.data = reinterpret_cast<ULONG_PTR>(lpNewItem);
  } else if (!(uFlags & MF_SEPARATOR)) {
    item.text = to_wstring(lpNewItem);
  }
  settle_separator(item);
  menu->items.push_back(std::move(item));
  return TRUE;
}

// By position, an index past the end appends. By command, the item goes before the matching item,
// in whichever menu holds it, which may be a submenu; with no match it is appended to hmenu.
BOOL WINAPI InsertMenuItemW(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFOW lpmi) {
  if (!valid_info(lpmi)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  MenuTable& t = menu_table();
  std::lock_guard<std::mutex> lock(t.mutex);
  Menu* menu = menu_or_fail(t, hmenu);
  if (!menu) return FALSE;
  // Before the item of that position or command; at the end when there is none.
  std::size_t position = menu->items.size();
  Menu* holder = menu;
  if (fByPosition) {
    position = std::min<std::size_t>(item, menu->items.size());
  } else if (!find_item(t, hmenu, item, false, &holder, &position)) {
    holder = menu;
    position = menu->items.size();
  }
  MenuItem fresh;
  // The new item is built completely before it is inserted, so a rejected submenu leaves the menu
  // unchanged. The cycle check uses the menu that will hold the item.
  if (!apply_info(t, holder->handle, fresh, *lpmi)) return FALSE;
  holder->items.insert(holder->items.begin() + static_cast<std::ptrdiff_t>(position), std::move(fresh));
  return TRUE;
}

// Returns -1 for an unknown handle.
int WINAPI GetMenuItemCount(HMENU hMenu) {
  MenuTable& t = menu_table();
  std::lock_guard<std::mutex> lock(t.mutex);
  Menu* menu = menu_or_fail(t, hMenu);
  return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos) {
  MenuTable& t = menu_table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // A negative position, an index out of range or an item that opens a submenu all give -1, cast
  // to UINT.
  MenuItem* item = nPos < 0 ? nullptr : find_item(t, hMenu, static_cast<UINT>(nPos), true);
  return item && !item->submenu ? item->id : static_cast<UINT>(-1);
}

HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos) {
  MenuTable& t = menu_table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // Null both for a plain command item and for a position that is missing.
  MenuItem* item = nPos < 0 ? nullptr : find_item(t, hMenu, static_cast<UINT>(nPos), true);
  return item ? item->submenu : nullptr;
}

BOOL WINAPI GetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFOW lpmii) {
  if (!valid_info(lpmii)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  MenuTable& t = menu_table();
  std::lock_guard<std::mutex> lock(t.mutex);
  const MenuItem* found = find_item(t, hmenu, item, fByPosition != FALSE);
  if (!found) return FALSE;
  MENUITEMINFOW& info = *lpmii;
  const UINT mask = info.fMask;
  if (mask & (MIIM_TYPE | MIIM_FTYPE)) info.fType = found->type;
  // The legacy MIIM_TYPE reports a bitmap item's handle in dwTypeData with cch 0, and clears both
  // fields for owner-drawn items and separators. Those items hold no text, so the length step
  // below reports 0.
  if ((mask & MIIM_TYPE) && (found->type & MFT_BITMAP)) {
    info.dwTypeData = reinterpret_cast<LPWSTR>(found->bitmap);
    info.cch = 0;
  } else if ((mask & MIIM_TYPE) && (found->type & (MFT_OWNERDRAW | MFT_SEPARATOR))) {
    info.dwTypeData = nullptr;
    info.cch = 0;
  }
  if (mask & (MIIM_TYPE | MIIM_STRING)) {
    // A null buffer or a zero length asks for the length; otherwise as much as fits is copied and the
    // count copied is returned, never counting the terminator.
    if (!info.dwTypeData || info.cch == 0) {
      info.cch = static_cast<UINT>(found->text.size());
    } else {
      info.cch = static_cast<UINT>(copy_truncated(found->text, info.dwTypeData, static_cast<int>(info.cch)));
    }
  }
  if (mask & MIIM_STATE) info.fState = found->state;
  if (mask & MIIM_ID) info.wID = found->id;
  // Written on every call: null unless MIIM_SUBMENU was asked for.
  info.hSubMenu = (mask & MIIM_SUBMENU) ? found->submenu : nullptr;
  if (mask & MIIM_CHECKMARKS) {
    info.hbmpChecked = found->checked;
    info.hbmpUnchecked = found->unchecked;
  }
  if (mask & MIIM_DATA) info.dwItemData = found->data;
  if (mask & MIIM_BITMAP) info.hbmpItem = found->bitmap;
  return TRUE;
}

BOOL WINAPI SetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPositon, LPCMENUITEMINFOW lpmii) {
  if (!valid_info(lpmii)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  MenuTable& t = menu_table();
  std::lock_guard<std::mutex> lock(t.mutex);
  Menu* holder = nullptr;
  // holder is the menu that actually holds the item, which by command may be a submenu. The cycle
  // check in apply_info is made against that menu.
  MenuItem* found = find_item(t, hmenu, item, fByPositon != FALSE, &holder);
  if (!found) return FALSE;
  // The changes go to a copy, which is stored only if apply_info succeeds, so a failed call leaves
  // the item as it was.
  MenuItem changed = *found;
  if (!apply_info(t, holder->handle, changed, *lpmii)) return FALSE;
  *found = std::move(changed);
  return TRUE;
}
}
