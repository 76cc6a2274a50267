/*
 * Builds the host's menu bar from a static table, keeping only items whose version range covers
 * the major version, and collects the shortcut list and one-letter tool commands on the way. fill
 * walks the table recursively, making a popup menu for each submenu and passing down a
 * slash-joined path of item texts without ampersands. Each shown shortcut becomes
 * "combination<tab>path"; a single capital letter also maps its virtual key to the item's command.
 */
#include "menu_bar.hpp"

namespace host {

namespace {

// One item: its text (a mnemonic after '&', the shortcut after a tab; empty for a separator), its
// command id, the submenu it opens, the host versions that have it, and its state flags at start-up.
struct ItemSpec {
  std::string text;
  UINT id = 0;
  std::vector<ItemSpec> submenu = {};
  // The range is inclusive: Plugins, with until 16, is in host 16 and gone in 17.
  int since = 0;
  int until = 1000;
  // OR'd into MF_STRING for command items only; separators and submenus ignore it.
  UINT state = MF_ENABLED;
};

// fill recognises a separator by its empty text, not by its id.
ItemSpec separator() {
  return ItemSpec{"", 0};
}

// The menus, as the host's resources hold them (the command ids are the host's).
const std::vector<ItemSpec>& menus() {
  // Built once, on the first call, and shared by every build.
  static const std::vector<ItemSpec> bar = {
      {"&File",
       0,
       {{"&New\tCtrl+N", 57600},
        {"&Open...\tCtrl+O", 57601},
        {"&Save\tCtrl+S", 57603},
        {"Save &As...", 57604},
        separator(),
        {"&Import...", 21933},
        {"&Export", 0, {{"&3D Model...", 21935}, {"&2D Graphic...", 21936}}},
        separator(),
        {"&Print...\tCtrl+P", 57607},
        separator(),
        {"E&xit", 57665}}},
      {"&Edit",
       0,
       {{"&Undo\tCtrl+Z", 57643},
        {"&Redo\tCtrl+Y", 57644, {}, 0, 1000, MF_GRAYED},
        separator(),
        {"Cu&t\tCtrl+X", 57635},
        {"&Copy\tCtrl+C", 57634},
        {"&Paste\tCtrl+V", 57637, {}, 0, 1000, MF_GRAYED | MF_DISABLED},
        {"&Delete\tDelete", 21021},
        separator(),
        {"Select &All\tCtrl+A", 21100},
        {"Select &None\tCtrl+T", 21101},
        separator(),
        {"Make &Group", 21126},
        {"Make &Component...\tG", 21083}}},
      {"&View",
       0,
       {{"&Toolbars...", 21920, {}, 13},
        {"Scene &Tabs", 21238, {}, 0, 1000, MF_CHECKED},
        {"&Hidden Geometry", 21229},
        separator(),
        {"&Face Style",
         0,
         {{"&X-ray", 21426}, {"&Wireframe", 10502}, {"&Hidden Line", 10503}, {"&Shaded", 10504}}}}},
      {"&Camera",
       0,
       {{"&Previous", 10509},
        {"&Next", 10510},
        {"&Standard Views",
         0,
         {{"&Top\tF2", 10501}, {"&Bottom", 10505}, {"&Front\tF3", 10506}, {"&Iso\tF8", 10507}}},
        separator(),
        {"&Orbit\tO", 10508},
        {"&Pan\tH", 10511},
        {"&Zoom\tZ", 10512},
        {"Zoom E&xtents\tCtrl+Shift+E", 10527}}},
      {"&Draw",
       0,
       {{"&Line\tL", 21020},
        {"&Arc\tA", 21065},
        {"&Rectangle\tR", 21094},
        {"&Circle\tC", 21096},
        {"Pol&ygon", 21095}}},
      {"&Tools",
       0,
       {{"&Select\tSpace", 21022},
        {"&Eraser\tE", 21019},
        {"&Paint Bucket\tB", 21074},
        separator(),
        {"&Move\tM", 21048},
        {"&Rotate\tQ", 21129},
        {"&Scale\tS", 21236},
        {"&Push/Pull\tP", 21041},
        {"&Offset\tF", 21042},
        separator(),
        {"&Tape Measure\tT", 21024}}},
      {"&Window",
       0,
       {{"Model &Info", 21014},
        {"&Entity Info", 21015},
        {"&Materials", 21012},
        {"&Ruby Console", 21929},
        {"&Default Tray", 0, {{"&Show Tray", 22003}, {"&Hide Tray", 22004}}, 16}}},
      {"&Plugins", 0, {{"&Sandbox Tools", 23001}}, 0, 16},
      {"E&xtensions", 0, {{"&Sandbox", 0, {{"&From Contours", 23002}, {"From &Scratch", 23003}}}}, 17},
      {"&Help",
       0,
       {{"&Welcome to SketchUp...", 21914},
        {"&Help Center", 21915},
        separator(),
        {"&About SketchUp...", 57664}}},
  };
  return bar;
}

orven::WString widen(const std::string& ascii) {
  // Each byte becomes one WCHAR, so texts must be ASCII.
  return orven::WString(ascii.begin(), ascii.end());
}

// The item's text as a menu path step: without ampersands and without the shortcut.
std::string path_step(const std::string& text) {
  std::string step;
  // Without a tab, find gives npos and the whole text is kept: "Zoom E&xtents\tCtrl+Shift+E"
  // becomes "Zoom Extents".
  for (char c : text.substr(0, text.find('\t'))) {
    if (c != '&') step += c;
  }
  return step;
}

void fill(HMENU menu, const std::vector<ItemSpec>& items, const std::string& path, int version,
          MenuBar& bar) {
  for (const ItemSpec& item : items) {
    if (version < item.since || version > item.until) continue;
    if (item.text.empty()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    // "&Top\tF2" under "&Standard Views" under "&Camera" gets the path "Camera/Standard
    // Views/Top".
    const std::string item_path = path.empty() ? path_step(item.text) : path + "/" + path_step(item.text);
    if (!item.submenu.empty()) {
      HMENU submenu = CreatePopupMenu();
      // The submenu is filled before it is appended; a submenu item's own id is never used.
      fill(submenu, item.submenu, item_path, version, bar);
      AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), widen(item.text).c_str());
      continue;
    }
    AppendMenuW(menu, MF_STRING | item.state, item.id, widen(item.text).c_str());
    const std::size_t tab = item.text.find('\t');
    if (tab == std::string::npos) continue;
    const std::string combination = item.text.substr(tab + 1);
    // "&Orbit\tO" adds "O", a tab, then "Camera/Orbit".
    bar.shortcuts.push_back(combination + "\t" + item_path);
    // Letters A to Z have virtual key codes equal to their capital ASCII codes; "F2", "Space" and
    // "Ctrl+N" are left out, and a later item with the same letter would replace an earlier one.
    if (combination.size() == 1 && combination[0] >= 'A' && combination[0] <= 'Z')
      bar.letter_commands[static_cast<UINT>(combination[0])] = item.id;
  }
}

}  // namespace

MenuBar build_menu_bar(int major_version) {
  MenuBar bar;
  bar.menu = CreateMenu();
  fill(bar.menu, menus(), "", major_version, bar);
  return bar;
}

}  // namespace host
