// The key of the accelerator table: a combination of the host's menu shortcuts.
#pragma once

#include <cstdint>
#include <map>

namespace orven {

// A key combination of the host's menu shortcuts: three modifier flags (0 or 1) and the key's virtual
// code (0 for a key name nobody knows). Ordered field by field in that order.
struct AcceleratorKey {
  std::uint8_t control;
  std::uint8_t alt;
  std::uint8_t shift;
  std::int32_t virtual_key;

  bool operator<(const AcceleratorKey& other) const {
    if (control != other.control) return control < other.control;
    if (alt != other.alt) return alt < other.alt;
    if (shift != other.shift) return shift < other.shift;
    return virtual_key < other.virtual_key;
  }
  bool operator==(const AcceleratorKey& other) const {
    return control == other.control && alt == other.alt && shift == other.shift &&
           virtual_key == other.virtual_key;
  }
};

// Key combination to the command id of the menu item its shortcut names.
using AcceleratorTable = std::map<AcceleratorKey, std::uint64_t>;

}  // namespace orven
