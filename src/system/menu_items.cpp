// The Menu functions of one menu or one item: validity, counts, ids, submenus, texts and states.
#include <cstddef>
#include <memory>

#include "core/bridge.hpp"
#include "system/menu_module.hpp"

namespace orven::system::methods {
namespace {

MENUITEMINFOW item_info(UINT mask) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = mask;
  return info;
}

// An item addressed by position or by command id: the menu is checked before the item is converted.
struct ItemAddress {
  HMENU menu;
  UINT item;
  BOOL by_position;
};

ItemAddress address(VALUE menu, VALUE item, BOOL by_position) {
  HMENU handle = to_menu(menu);
  return ItemAddress{handle, static_cast<UINT>(to_i32(item)), by_position};
}

// The item's text as the menu holds it (mnemonic markers and shortcut text included): the length
// first, then the text into a buffer of that length; nil for a failure or an empty text.
VALUE item_string(const ItemAddress& at) {
  MENUITEMINFOW info = item_info(MIIM_TYPE);
  if (GetMenuItemInfoW(at.menu, at.item, at.by_position, &info) != TRUE) return Qnil;
  const std::size_t capacity = static_cast<std::size_t>(info.cch) + 1;
  std::unique_ptr<WCHAR[]> text(new WCHAR[capacity]());
  info.dwTypeData = text.get();
  info.cch = static_cast<UINT>(capacity);
  if (GetMenuItemInfoW(at.menu, at.item, at.by_position, &info) != TRUE) return Qnil;
  return from_wide_chars(text.get(), static_cast<int>(info.cch));
}

// Gives the item the text `value` as a plain text item (its other type flags are cleared).
VALUE set_item_string(const ItemAddress& at, VALUE value) {
  WideBuffer text = to_wide_string(value);
  UINT length = 0;
  while (text[length] != 0)
    ++length;
  MENUITEMINFOW info = item_info(MIIM_TYPE);
  info.fType = MFT_STRING;
  info.dwTypeData = text.get();
  info.cch = length;
  return from_bool(SetMenuItemInfoW(at.menu, at.item, at.by_position, &info) == TRUE);
}

// Whether every bit of `bits` is set in the item's state; false when the item cannot be read.
VALUE item_state_has(const ItemAddress& at, UINT bits) {
  MENUITEMINFOW info = item_info(MIIM_STATE);
  bool read = GetMenuItemInfoW(at.menu, at.item, at.by_position, &info) == TRUE;
  return from_bool(read && (info.fState & bits) == bits);
}

}  // namespace

VALUE is_valid_p(VALUE, VALUE menu) {
  return from_bool(IsMenu(reinterpret_cast<HMENU>(to_handle(menu))) == TRUE);
}

VALUE end(VALUE) {
  return from_bool(EndMenu() == TRUE);
}

VALUE get_item_count(VALUE, VALUE menu) {
  return from_i32(GetMenuItemCount(to_menu(menu)));
}

VALUE get_item_id(VALUE, VALUE menu, VALUE position) {
  HMENU handle = to_menu(menu);
  return from_i32(static_cast<std::int32_t>(GetMenuItemID(handle, to_i32(position))));
}

VALUE get_sub_menu(VALUE, VALUE menu, VALUE position) {
  HMENU handle = to_menu(menu);
  return from_handle_or_nil(GetSubMenu(handle, to_i32(position)));
}

VALUE get_item_string_by_pos(VALUE, VALUE menu, VALUE position) {
  return item_string(address(menu, position, TRUE));
}

VALUE get_item_string_by_id(VALUE, VALUE menu, VALUE id) {
  return item_string(address(menu, id, FALSE));
}

VALUE set_item_string_by_pos(VALUE, VALUE menu, VALUE position, VALUE text) {
  return set_item_string(address(menu, position, TRUE), text);
}

VALUE set_item_string_by_id(VALUE, VALUE menu, VALUE id, VALUE text) {
  return set_item_string(address(menu, id, FALSE), text);
}

VALUE is_item_checked_by_pos_p(VALUE, VALUE menu, VALUE position) {
  return item_state_has(address(menu, position, TRUE), MFS_CHECKED);
}

VALUE is_item_checked_by_id_p(VALUE, VALUE menu, VALUE id) {
  return item_state_has(address(menu, id, FALSE), MFS_CHECKED);
}

VALUE is_item_grayed_by_pos_p(VALUE, VALUE menu, VALUE position) {
  return item_state_has(address(menu, position, TRUE), MFS_GRAYED);
}

VALUE is_item_grayed_by_id_p(VALUE, VALUE menu, VALUE id) {
  return item_state_has(address(menu, id, FALSE), MFS_GRAYED);
}

}  // namespace orven::system::methods
