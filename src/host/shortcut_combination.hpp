// The host's menu shortcuts as key combinations, with no interpreter involved. The host lists each
// shortcut as a key combination and a menu path separated by one tab, the combination's parts joined
// with plus signs ("Ctrl+Shift+S\tFile/Save As..."); parts may be in the host's language, so the
// caller supplies the translation back to English.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/accelerator_key.hpp"
#include "input/key_names.hpp"
#include "platform.hpp"
#include "system/menu_walk.hpp"

namespace orven::host {

struct CombinationPart {
  const WCHAR* text;
  std::size_t length;
};

// The parts of a combination, in order: a part ends at each plus sign, which is left out, and at the
// last unit, which belongs to it even when it is a plus sign ("Ctrl++" gives "Ctrl" and "+"). Empty
// parts are skipped.
std::vector<CombinationPart> combination_parts(const WCHAR* text, std::size_t length);

// Applies one part, already in English, to `key`, comparing with its letters A to Z lower-cased: "ctrl",
// "alt" and "shift" set their flags, anything else names the key (a later key replaces an earlier one).
void apply_combination_part(AcceleratorKey& key, WString part, const input::VirtualKeyNames& names);

// Adds the shortcut entry `text` ("combination<tab>menu path") to `table` when `commands` holds its menu
// path exactly as a command; an entry without a tab, with another path or with the path of a submenu
// (which is no command to carry out) is left out. `translate(text, length)`
// gives the English text of a part (the part itself when it has no translation). An entry whose
// combination is already in the table replaces its value. Returns whether the entry was added.
template <typename Translate>
bool add_shortcut(AcceleratorTable& table, const WCHAR* text, std::size_t length,
                  const system::MenuWalkTable& commands, const input::VirtualKeyNames& names,
                  Translate&& translate) {
  const WCHAR* end = text + length;
  const WCHAR* tab = std::find(text, end, WCHAR('\t'));
  if (tab == end) return false;
  auto command = commands.find(WString(tab + 1, end));
  if (command == commands.end() || command->second.submenu) return false;
  AcceleratorKey key{0, 0, 0, 0};
  for (const CombinationPart& part : combination_parts(text, static_cast<std::size_t>(tab - text))) {
    apply_combination_part(key, translate(part.text, part.length), names);
  }
  table[key] = command->second.value;
  return true;
}

}  // namespace orven::host
