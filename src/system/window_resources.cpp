// Records of the brushes and icons ORVEN::Window put in place, and their release when replaced. The
// records hold native handles only and are used on the interpreter's thread.
#include "system/window_resources.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

namespace orven::system::window {

namespace {

// A window class: its atom and the module that registered it (two modules may register one name).
using ClassKey = std::pair<ULONG_PTR, ULONG_PTR>;

// The background brush the library put in each class, while the class still holds it as far as the
// library knows.
std::map<ClassKey, HBRUSH>& class_brushes() {
  static std::map<ClassKey, HBRUSH> brushes;
  return brushes;
}

// The icon the library set on each window. Windows do not free their icons when destroyed; the record
// of a destroyed window is dropped (the icon is left alone, as somebody may have taken it over) when
// the table has doubled since it was last swept.
struct WindowIcons {
  std::map<HWND, HICON> icons;
  std::size_t sweep_at = 16;
};

WindowIcons& window_icons() {
  static WindowIcons table;
  return table;
}

void forget_destroyed_windows(WindowIcons& table) {
  if (table.icons.size() < table.sweep_at) return;
  for (auto it = table.icons.begin(); it != table.icons.end();) {
    it = IsWindow(it->first) ? std::next(it) : table.icons.erase(it);
  }
  table.sweep_at = std::max<std::size_t>(16, 2 * table.icons.size());
}

}  // namespace

bool replace_class_brush(HWND hwnd, HBRUSH brush) {
  ClassKey key{GetClassLongPtrW(hwnd, GCW_ATOM), GetClassLongPtrW(hwnd, GCLP_HMODULE)};
  SetLastError(0);
  auto previous =
      reinterpret_cast<HBRUSH>(SetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush)));
  // A class may have had no brush: 0 is a failure only with an error.
  if (previous == nullptr && GetLastError() != 0) return false;
  std::map<ClassKey, HBRUSH>& brushes = class_brushes();
  auto found = brushes.find(key);
  if (found != brushes.end() && found->second == previous) DeleteObject(previous);
  brushes[key] = brush;
  return true;
}

ReplacedIcons send_window_icons(HWND hwnd, HICON icon) {
  auto as_lparam = reinterpret_cast<LPARAM>(icon);
  ReplacedIcons replaced;
  replaced.small = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_SETICON, ICON_SMALL, as_lparam));
  replaced.big = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_SETICON, ICON_BIG, as_lparam));
  return replaced;
}

void record_window_icon(HWND hwnd, HICON icon, ReplacedIcons replaced) {
  WindowIcons& table = window_icons();
  forget_destroyed_windows(table);
  auto found = table.icons.find(hwnd);
  if (found == table.icons.end()) {
    table.icons.emplace(hwnd, icon);
    return;
  }
  if (found->second == replaced.small || found->second == replaced.big) DestroyIcon(found->second);
  found->second = icon;
}

}  // namespace orven::system::window
