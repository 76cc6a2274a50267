/*
 * Splits a shortcut's key combination into its parts and folds each part, once translated to
 * English, into an AcceleratorKey; add_shortcut runs these two steps in turn.
 */
#include "host/shortcut_combination.hpp"

namespace orven::host {

std::vector<CombinationPart> combination_parts(const WCHAR* text, std::size_t length) {
  std::vector<CombinationPart> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < length; ++i) {
    std::size_t end;
    // The end is checked before the plus sign so that a final plus stays in the last part: for
    // "Ctrl++" the part at index 4 ends as "Ctrl", and the unit at index 5 becomes the part "+".
    if (i + 1 == length) {
      end = length;
    } else if (text[i] == WCHAR('+')) {
      end = i;
    } else {
      continue;
    }
    if (end > start) parts.push_back(CombinationPart{text + start, end - start});
    start = i + 1;
  }
  return parts;
}

void apply_combination_part(AcceleratorKey& key, WString part, const input::VirtualKeyNames& names) {
  input::lower_ascii_letters(&part[0]);
  if (part == ORVEN_WIDE("ctrl")) {
    key.control = 1;
  } else if (part == ORVEN_WIDE("alt")) {
    key.alt = 1;
  } else if (part == ORVEN_WIDE("shift")) {
    key.shift = 1;
  } else {
    key.virtual_key = names.code_of(part.c_str());
  }
}

}  // namespace orven::host
