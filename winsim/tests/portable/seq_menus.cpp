// Menus (win32-semantics 9): items and their queries, the MENUITEMINFOW text protocol, and the messages
// of a shortcut menu's loop.
#include <vector>

#include "portable/recorder.hpp"

namespace {

// Every MENUITEMINFOW passed to the menu calls needs cbSize equal to the structure's size; the
// checks that set cbSize to 0 expect the calls to fail.
MENUITEMINFOW info_of(UINT mask) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = mask;
  return info;
}

// The text of an item read with a buffer of `capacity` units; `count` gets what cch says.
wstring read_text(HMENU menu, UINT position, UINT capacity, UINT mask, UINT& count) {
  // capacity + 1 units are filled with '#' while cch offers only capacity, and the returned text
  // is read up to the first zero unit.
  std::vector<WCHAR> buffer(capacity + 1, WCHAR('#'));
  MENUITEMINFOW info = info_of(mask);
  info.dwTypeData = buffer.data();
  info.cch = capacity;
  // A failed call stores a count that no check here expects, so a failure cannot pass for a real
  // length such as 0.
  count = GetMenuItemInfoW(menu, position, TRUE, &info) ? info.cch : 0xDEAD;
  return wstring(buffer.data());
}

// Both handles come from the member initializers; build_menus makes file the bar's popup, and
// destroying the bar destroys file as well, as check_menu_items shows.
struct Menus {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
};

// A bar with one popup: "&New\tCtrl+N" (100), a separator, "&Open" grayed (101), "Checked" (102), and
// "Both" with both disabled bits (103).
Menus build_menus() {
  Menus m;
  // Items land at positions 0..4 of file in this order, and the tests address them by these
  // positions and ids. The tab and the text after it count toward the length.
  AppendMenuW(m.file, MF_STRING, 100, W("&New\tCtrl+N").c_str());
  AppendMenuW(m.file, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(m.file, MF_STRING | MF_GRAYED, 101, W("&Open").c_str());
  AppendMenuW(m.file, MF_STRING | MF_CHECKED, 102, W("Checked").c_str());
  AppendMenuW(m.file, MF_STRING | MF_GRAYED | MF_DISABLED, 103, W("Both").c_str());
  // The popup's handle goes in the id argument; GetMenuItemID then reports -1 for this item.
  AppendMenuW(m.bar, MF_POPUP, reinterpret_cast<UINT_PTR>(m.file), W("&File").c_str());
  return m;
}

}  // namespace

Mismatches check_menu_items() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  Menus m = build_menus();
  HWND window = r.create("window", 0, WS_POPUP, 0, 0, 10, 10, nullptr);
  expect(out, IsMenu(m.bar) && IsMenu(m.file), "new menus are menus");
  // A window handle cast to HMENU must not be taken for a menu.
  expect(out, !IsMenu(nullptr) && !IsMenu(reinterpret_cast<HMENU>(window)),
         "NULL and a window are not menus");

  expect(out, GetMenuItemCount(m.bar) == 1 && GetMenuItemCount(m.file) == 5, "item counts");
  expect(out, GetMenuItemCount(nullptr) == -1, "GetMenuItemCount of no menu is -1");
  expect(out, GetMenuItemID(m.bar, 0) == static_cast<UINT>(-1), "a popup item has no id");
  expect(out, GetMenuItemID(m.file, 0) == 100, "GetMenuItemID of a command");
  expect(out, GetMenuItemID(m.file, 1) == 0, "a separator appended with id 0 reports 0");
  // Position 5 is one past the last of the five items, and -1 converts to the largest UINT
  // position.
  expect(
      out,
      GetMenuItemID(m.file, 5) == static_cast<UINT>(-1) && GetMenuItemID(m.file, -1) == static_cast<UINT>(-1),
      "GetMenuItemID out of range is -1");
  expect(out, GetSubMenu(m.bar, 0) == m.file, "GetSubMenu of the popup item");
  expect(out, GetSubMenu(m.file, 0) == nullptr && GetSubMenu(m.bar, 1) == nullptr, "no submenu");

  struct StateCase {
    UINT position;
    UINT state;
  };
  // fState is compared whole: item 2, added with MF_GRAYED, reads as MF_GRAYED alone; item 4, with
  // MF_GRAYED | MF_DISABLED, reads as MFS_GRAYED, which holds both bits.
  for (StateCase c :
       {StateCase{0, 0}, StateCase{2, MF_GRAYED}, StateCase{3, MFS_CHECKED}, StateCase{4, MFS_GRAYED}}) {
    MENUITEMINFOW info = info_of(MIIM_STATE);
    expect(out, GetMenuItemInfoW(m.file, c.position, TRUE, &info) && info.fState == c.state,
           "MIIM_STATE of item " + std::to_string(c.position) + " is " + std::to_string(info.fState));
  }
  // hSubMenu is preset to a non-null value, so the check after the call shows that it is written
  // even though only MIIM_ID was asked for.
  MENUITEMINFOW info = info_of(MIIM_ID);
  info.hSubMenu = reinterpret_cast<HMENU>(m.bar);
  // FALSE makes 102 a command id. Item 102 sits in the file popup, not in the bar, so the call
  // finds it only by searching the submenu.
  expect(out, GetMenuItemInfoW(m.bar, 102, FALSE, &info) && info.wID == 102,
         "by command, the search goes into submenus");
  expect(out, info.hSubMenu == nullptr, "hSubMenu is cleared without MIIM_SUBMENU");
  info = info_of(MIIM_SUBMENU);
  expect(out, GetMenuItemInfoW(m.bar, 0, TRUE, &info) && info.hSubMenu == m.file, "MIIM_SUBMENU");
  info = info_of(MIIM_ID);
  SetLastError(0);
  expect(out, !GetMenuItemInfoW(m.file, 9, TRUE, &info) && GetLastError() == ERROR_MENU_ITEM_NOT_FOUND,
         "a missing item: ERROR_MENU_ITEM_NOT_FOUND");
  // The same query that would succeed on an existing item fails here only because cbSize is 0.
  info.cbSize = 0;
  expect(out, !GetMenuItemInfoW(m.file, 0, TRUE, &info), "a wrong cbSize fails");

  wstring first = W("First");
  // The buffer in first serves each insert below; MIIM_STRING reads the text through dwTypeData.
  MENUITEMINFOW insert = info_of(MIIM_STRING | MIIM_ID);
  insert.wID = 99;
  insert.dwTypeData = &first[0];
  expect(out, InsertMenuItemW(m.file, 0, TRUE, &insert) && GetMenuItemID(m.file, 0) == 99,
         "InsertMenuItemW at a position goes before it");
  insert.wID = 98;
  // 50 is beyond the six items now present, so the new item lands at position 6, the new end.
  expect(out, InsertMenuItemW(m.file, 50, TRUE, &insert) && GetMenuItemID(m.file, 6) == 98,
         "a position beyond the end appends");
  HMENU extra = CreatePopupMenu();
  MENUITEMINFOW popup = info_of(MIIM_STRING | MIIM_SUBMENU);
  popup.hSubMenu = extra;
  popup.dwTypeData = &first[0];
  expect(out,
         InsertMenuItemW(m.bar, 1, TRUE, &popup) && GetSubMenu(m.bar, 1) == extra &&
             GetMenuItemID(m.bar, 1) == static_cast<UINT>(-1),
         "an inserted popup item");
  insert.cbSize = 0;
  expect(out, !InsertMenuItemW(m.file, 0, TRUE, &insert), "InsertMenuItemW with a wrong cbSize fails");

  expect(out, DestroyMenu(m.bar), "DestroyMenu");
  // extra was only inserted as a popup of the bar, yet destroying the bar destroys it too.
  expect(out, !IsMenu(m.bar) && !IsMenu(m.file) && !IsMenu(extra), "DestroyMenu destroys the submenus");
  expect(out, !DestroyMenu(m.bar) && GetMenuItemCount(m.bar) == -1, "a destroyed menu is no menu");
  return out;
}

Mismatches check_menu_item_text() {
  Recorder::fresh();
  Mismatches out;
  Menus m = build_menus();
  const wstring text = W("&New\tCtrl+N");  // 11 units

  // dwTypeData is null from info_of, so the call writes no text and only reports the length
  // through cch.
  MENUITEMINFOW query = info_of(MIIM_TYPE);
  expect(out, GetMenuItemInfoW(m.file, 0, TRUE, &query) && query.cch == 11 && query.fType == MFT_STRING,
         "a length query gives the length without the terminator: " + std::to_string(query.cch));
  UINT count = 0;
  // Capacity 12 is the 11 units plus the terminator, so the whole text fits and cch reports 11.
  expect(out, read_text(m.file, 0, 12, MIIM_TYPE, count) == text && count == 11, "a buffer of length + 1");
  // Capacity 5 leaves room for four units and the terminator: the text is cut to "&New" and cch
  // becomes 4.
  expect(out, read_text(m.file, 0, 5, MIIM_TYPE, count) == W("&New") && count == 4,
         "a short buffer: the text is cut and cch is the count copied");
  // cch stays 0 from info_of while dwTypeData points at this buffer; the '#' left at index 0 shows
  // that nothing was written.
  std::vector<WCHAR> untouched(4, WCHAR('#'));
  query = info_of(MIIM_STRING);
  query.dwTypeData = untouched.data();
  expect(out, GetMenuItemInfoW(m.file, 0, TRUE, &query) && query.cch == 11 && untouched[0] == WCHAR('#'),
         "a buffer with cch 0 is a length query");

  // Item 1 is the separator; MIIM_TYPE must clear both cch and dwTypeData for it, even with a
  // buffer offered.
  query = info_of(MIIM_TYPE);
  query.dwTypeData = untouched.data();
  query.cch = 4;
  expect(out,
         GetMenuItemInfoW(m.file, 1, TRUE, &query) && query.cch == 0 && query.dwTypeData == nullptr &&
             (query.fType & MFT_SEPARATOR),
         "MIIM_TYPE of a separator: no text, no buffer");
  // An empty result with count 0 means a terminator was written over the first '#'.
  expect(out, read_text(m.file, 1, 4, MIIM_STRING, count).empty() && count == 0,
         "MIIM_STRING of a separator writes an empty text");
  query = info_of(MIIM_TYPE | MIIM_STRING);
  SetLastError(0);
  expect(out, !GetMenuItemInfoW(m.file, 0, TRUE, &query) && GetLastError() == ERROR_INVALID_PARAMETER,
         "MIIM_TYPE with MIIM_STRING is refused");

  wstring redo = W("Redo");
  // The check below shows that setting the text through MIIM_TYPE keeps item 102's id and its
  // MFS_CHECKED state.
  MENUITEMINFOW set = info_of(MIIM_TYPE);
  set.fType = MFT_STRING;
  set.dwTypeData = &redo[0];
  set.cch = 4;
  expect(out, SetMenuItemInfoW(m.file, 3, TRUE, &set), "SetMenuItemInfoW");
  MENUITEMINFOW state = info_of(MIIM_STATE);
  expect(out,
         read_text(m.file, 3, 16, MIIM_TYPE, count) == redo && GetMenuItemID(m.file, 3) == 102 &&
             GetMenuItemInfoW(m.file, 3, TRUE, &state) && state.fState == MFS_CHECKED,
         "the new text; id and state stay");
  // set is reused on item 1, the separator; its MFT_STRING type turns the item into a text item.
  expect(out, SetMenuItemInfoW(m.file, 1, TRUE, &set) && read_text(m.file, 1, 16, MIIM_TYPE, count) == redo,
         "a separator given a text becomes a text item");
  expect(out, !SetMenuItemInfoW(m.file, 9, TRUE, &set), "SetMenuItemInfoW of a missing item fails");
  DestroyMenu(m.bar);
  return out;
}

Mismatches check_menu_loop() {
  Recorder& r = Recorder::fresh();
  Mismatches out;
  HWND owner = r.create("owner", 0, WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr);
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 1001, W("&One").c_str());
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, 1002, W("&Two").c_str());
  AppendMenuW(menu, MF_STRING | MF_GRAYED, 1003, W("Gray").c_str());
  // The handle as a WPARAM, for matching the wParam of WM_INITMENU, WM_INITMENUPOPUP and
  // WM_UNINITMENUPOPUP.
  const WPARAM handle = reinterpret_cast<WPARAM>(menu);
  r.pump();
  r.clear();

  BOOL ended = FALSE;
  // The hook answers WM_ENTERIDLE, sent while the loop waits for input, by calling EndMenu from
  // inside the loop; ended keeps what EndMenu returned.
  r.set_hook([&](HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_ENTERIDLE) return false;
    ended = EndMenu();
    result = 0;
    return true;
  });
  // With TPM_RETURNCMD the return is the chosen command, so 0 means the loop ended with no choice.
  expect(out, TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr) == 0, "EndMenu: nothing chosen");
  expect(out, ended, "EndMenu inside the loop returns TRUE");
  // WM_ENTERMENULOOP's wParam TRUE marks a menu from TrackPopupMenu; WM_MENUSELECT with 0xFFFF in
  // the high word and lParam 0 reports that the menu closed.
  append(out, r.compare("EndMenu when the loop is idle",
                        {
                            {"owner", WM_ENTERMENULOOP, sent | wparam | lparam, TRUE, 0},
                            {"owner", WM_SETCURSOR, sent | optional},
                            {"owner", WM_INITMENU, sent | wparam, handle},
                            {"owner", WM_INITMENUPOPUP, sent | wparam | lparam, handle, 0},
                            {"owner", WM_ENTERIDLE, sent | wparam, MSGF_MENU},
                            {"owner", WM_CAPTURECHANGED, sent | optional},
                            {"owner", WM_UNINITMENUPOPUP, sent | wparam, handle},
                            {"owner", WM_MENUSELECT, sent | wparam | lparam, MAKEWPARAM(0, 0xFFFF), 0},
                            {"owner", WM_EXITMENULOOP, sent | wparam | lparam, TRUE, 0},
                        }));
  // The hook is removed so the following loops run on the posted keys alone, with no EndMenu.
  r.set_hook(nullptr);

  // Keys posted before the loop starts drive it: the arrows skip the separator and stop on a grayed
  // item too, Enter chooses the selection.
  for (WPARAM key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP})
    PostMessageW(owner, WM_KEYDOWN, key, 1);
  // Trace: the first Down selects 1001, the second skips the separator to 1002, the third stops on
  // the grayed 1003, Up returns to 1002, and the '\r' character chooses 1002.
  PostMessageW(owner, WM_CHAR, '\r', 1);
  expect(out, TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr) == 1002,
         "Enter returns the command");
  append(out, r.compare("moving and choosing with keys",
                        {
                            {"owner", WM_ENTERMENULOOP, sent | wparam, TRUE},
                            {"owner", WM_SETCURSOR, sent | optional},
                            {"owner", WM_INITMENU, sent | wparam, handle},
                            {"owner", WM_INITMENUPOPUP, sent | wparam, handle},
                            {"owner", WM_MENUSELECT, sent | wparam | lparam, MAKEWPARAM(1001, MF_HILITE),
                             static_cast<LPARAM>(handle)},
                            {"owner", WM_MENUSELECT, sent | wparam, MAKEWPARAM(1002, MF_HILITE)},
                            {"owner", WM_MENUSELECT, sent | wparam, MAKEWPARAM(1003, MF_HILITE | MF_GRAYED)},
                            {"owner", WM_MENUSELECT, sent | wparam, MAKEWPARAM(1002, MF_HILITE)},
                            {"owner", WM_CAPTURECHANGED, sent | optional},
                            {"owner", WM_UNINITMENUPOPUP, sent | wparam, handle},
                            {"owner", WM_MENUSELECT, sent | wparam | lparam, MAKEWPARAM(0, 0xFFFF), 0},
                            {"owner", WM_EXITMENULOOP, sent | wparam, TRUE},
                        }));

  // A mnemonic chooses its item; without TPM_RETURNCMD the command is posted to the owner.
  PostMessageW(owner, WM_CHAR, 't', 1);
  // Without TPM_RETURNCMD the return only shows success; the command comes as a posted WM_COMMAND,
  // so r.pump below is needed before it is recorded.
  expect(out, TrackPopupMenu(menu, 0, 0, 0, 0, owner, nullptr) != 0, "TrackPopupMenu succeeds");
  r.pump();
  append(out, r.compare("a mnemonic posts WM_COMMAND",
                        {
                            {"owner", WM_ENTERMENULOOP, sent},
                            {"owner", WM_SETCURSOR, sent | optional},
                            {"owner", WM_INITMENU, sent},
                            {"owner", WM_INITMENUPOPUP, sent},
                            {"owner", WM_MENUSELECT, sent | wparam, MAKEWPARAM(1002, MF_HILITE)},
                            {"owner", WM_CAPTURECHANGED, sent | optional},
                            {"owner", WM_UNINITMENUPOPUP, sent},
                            {"owner", WM_MENUSELECT, sent | wparam, MAKEWPARAM(0, 0xFFFF)},
                            {"owner", WM_EXITMENULOOP, sent},
                            {"owner", WM_COMMAND, posted | wparam | lparam, 1002, 0},
                        }));

  // Escape is posted as a key-down before the loop starts; with TPM_RETURNCMD the loop returns 0.
  PostMessageW(owner, WM_KEYDOWN, VK_ESCAPE, 1);
  expect(out, TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr) == 0, "Escape chooses nothing");
  expect(out, !TrackPopupMenu(reinterpret_cast<HMENU>(owner), 0, 0, 0, 0, owner, nullptr),
         "TrackPopupMenu of no menu fails");
  // The pump takes whatever the loops left queued before the menu is destroyed.
  r.pump();
  DestroyMenu(menu);
  return out;
}
